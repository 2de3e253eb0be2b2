#include "soapclient/service_urls.h"

#include <string_view>

#include "soapclient/proxy_address.h"
#include "soapclient/text_conversion.h"
#include "soaplib/url.h"

namespace vq::soap {
namespace {

bool IsBlank(std::u16string_view text) {
    return text.find_first_not_of(u' ') == std::u16string_view::npos;
}

std::string TextOr(std::u16string_view text, std::u16string_view fallback) {
    return WideToUtf8String(IsBlank(text) ? fallback : text);
}

std::string PercentEncoded(std::u16string_view text) {
    return soaplib::EscapeUriPart(WideToUtf8String(text));
}

std::string UserInformation(std::u16string_view userId, std::u16string_view password) {
    return PercentEncoded(userId) + (password.empty() ? "" : ":") + PercentEncoded(password) + "@";
}

}  // namespace

std::string AddCredentialsToUrl(std::string url, const ConnectionSettings& settings,
                                ExistingCredentials existing) {
    constexpr std::string_view kBeforeAuthority = "//";
    const std::size_t slashes = url.find(kBeforeAuthority);
    if (settings.userId.empty() || slashes == std::string::npos) return url;

    const std::size_t start = slashes + kBeforeAuthority.size();
    const std::string_view rest = std::string_view(url).substr(start);
    const std::size_t at = rest.substr(0, rest.find_first_of("/?#")).rfind('@');
    const std::size_t existingLength = at == std::string_view::npos ? 0 : at + 1;
    if (existingLength == 0 || existing == ExistingCredentials::Replace)
        url.replace(start, existingLength, UserInformation(settings.userId, settings.password));
    return url;
}

std::optional<std::string> BuildHttpProxyUrl(const ConnectionSettings& settings) {
    if (IsBlank(settings.proxyHost)) return std::nullopt;

    std::string url = TextOr(settings.proxyScheme, kDefaultProxyScheme) + "://";
    if (!IsBlank(settings.proxyUserId)) url += UserInformation(settings.proxyUserId, settings.proxyPassword);
    url += WideToUtf8String(settings.proxyHost) + ":" + TextOr(settings.proxyPort, kDefaultProxyPort);
    if (!IsBlank(settings.proxyPath)) url += "/" + WideToUtf8String(settings.proxyPath);
    return url;
}

}  // namespace vq::soap
