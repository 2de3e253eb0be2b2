#include "soaplib/url.h"

#include <algorithm>

#include "platform/text.h"
#include "soaplib/binary_text.h"
#include "soaplib/characters.h"

namespace soaplib {
namespace {

constexpr std::string_view kHttpPrefix = "http://";
constexpr std::string_view kHttpsPrefix = "https://";
constexpr std::uint16_t kHttpPort = 80;
constexpr std::uint16_t kHttpsPort = 443;
constexpr std::size_t kEscapeDigits = 2;

// Removes from the text, and returns, what stands before `end`; all of it for npos.
std::string_view TakeUpTo(std::string_view& text, std::size_t end) {
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(taken.size());
    return taken;
}

// A "%" that opens no escape stands for itself.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool mayBeEscape = text[at] == '%' && at + kEscapeDigits < text.size();
        const auto byte =
            mayBeEscape ? ParseWhole<unsigned char>(text.substr(at + 1, kEscapeDigits), kHexadecimalBase)
                        : std::nullopt;
        plain += byte ? static_cast<char>(*byte) : text[at];
        if (byte) at += kEscapeDigits;
    }
    return plain;
}

std::string Escape(std::string_view text, bool (*staysAsItIs)(char)) {
    std::string escaped;
    SOAPString digits;
    for (const char c : text) {
        if (staysAsItIs(c)) {
            escaped += c;
        } else {
            SOAPHexBase::Encode(&c, 1, digits);
            escaped.append("%").append(digits);
        }
    }
    return escaped;
}

Credentials ParseUserInformation(std::string_view text) {
    const std::string_view user = TakeUpTo(text, text.find(':'));
    return {Unescape(user), text.empty() ? "" : Unescape(text.substr(1))};
}

bool HasPrefix(std::string_view text, std::string_view prefix) {
    return AsciiLowered(text.substr(0, prefix.size())) == prefix;
}

}  // namespace

std::string Credentials::BasicToken() const {
    const std::string pair = user + ':' + password;
    SOAPString token;
    SOAPBase64Base::Encode(pair.data(), pair.size(), token);
    return std::string(token);
}

Url Url::Parse(std::string_view text, const char* role) {
    const auto refuse = [role](const char* reason) {
        throw SOAPException::Format("The %s URL %s", role, reason);
    };
    text = TrimXmlSpace(text);
    if (text.empty()) refuse("is empty");
    if (std::ranges::any_of(text, IsAsciiControl)) refuse("holds a control character");

    Url url;
    url.isSecure = HasPrefix(text, kHttpsPrefix);
    if (!url.isSecure && !HasPrefix(text, kHttpPrefix)) refuse("begins with neither http:// nor https://");
    text.remove_prefix((url.isSecure ? kHttpsPrefix : kHttpPrefix).size());

    std::string_view authority = TakeUpTo(text, text.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        url.credentials = ParseUserInformation(authority.substr(0, at));
        authority.remove_prefix(at + 1);
    }

    const std::size_t portSearchStart = authority.starts_with('[') ? authority.find(']') : 0;
    url.host = TakeUpTo(authority, authority.find(':', portSearchStart));
    if (url.host.empty() || url.host.find_first_of(" \\;=") != std::string::npos) refuse("has no valid host");

    const std::uint16_t defaultPort = url.isSecure ? kHttpsPort : kHttpPort;
    url.port =
        authority.size() > 1 ? ParseWhole<std::uint16_t>(authority.substr(1)).value_or(0) : defaultPort;
    if (url.port == 0) refuse("has no valid port");

    url.target = (text.starts_with('/') ? "" : "/") + EscapeUri(text.substr(0, text.find('#')));
    return url;
}

std::string Url::HostAndPort() const {
    return host + ':' + std::to_string(port);
}

std::string Url::WithoutCredentials() const {
    return std::string(isSecure ? kHttpsPrefix : kHttpPrefix) + HostAndPort() + target;
}

std::string EscapeUri(std::string_view text) {
    return Escape(text, [](char c) { return IsAscii(c) && c != ' ' && c != '"'; });
}

std::string EscapeUriPart(std::string_view text) {
    return Escape(text, [](char c) {
        return vq::platform::IsAsciiLetter(c) || vq::platform::IsAsciiDigit(c) ||
               std::string_view("-._~").find(c) != std::string_view::npos;
    });
}

}  // namespace soaplib
