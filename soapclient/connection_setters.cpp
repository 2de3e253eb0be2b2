#include "soapclient/connection_setters.h"

#include "platform/text.h"
#include "soapclient/connection_options.h"
#include "soapclient/proxy_address.h"
#include "soapclient/soap_log.h"

namespace vq::soap {
namespace {

using enum ResultCode;

struct Login {
    std::u16string realm;  // a domain, or the address of an HTTP proxy
    std::u16string userId;
    std::u16string password;
};

// The realm is the first argument; the user id and the password are the last two.
std::optional<Login> ReadLogin(const MethodCall& call, std::int32_t argumentCount) {
    if (call.ArgumentCount() != argumentCount) return std::nullopt;
    const auto realm = call.Text(0);
    const auto userId = call.Text(argumentCount - 2);
    const auto password = call.Text(argumentCount - 1);
    if (!realm || !userId || !password) return std::nullopt;
    return Login{*realm, *userId, *password};
}

std::optional<std::u16string> OnlyText(const MethodCall& call) {
    return call.ArgumentCount() == 1 ? call.Text(0) : std::nullopt;
}

ResultCode SetFlag(bool& field, const MethodCall& call) {
    if (call.ArgumentCount() != 1) return BadArgument;
    field = call.Boolean(0) != 0;
    return Success;
}

ResultCode SetNumber(std::int32_t& field, std::int32_t least, const MethodCall& call) {
    const std::optional<std::int32_t> number = call.ArgumentCount() == 1 ? call.Long(0) : std::nullopt;
    if (!number || *number < least) return BadArgument;
    field = *number;
    return Success;
}

void StoreAuthentication(ConnectionSettings& settings, std::u16string_view mode, Login login) {
    settings.authenticationMode = mode;
    settings.domain = std::move(login.realm);
    settings.userId = std::move(login.userId);
    settings.password = std::move(login.password);
}

ResultCode SetAuthentication(ConnectionSettings& settings, std::u16string_view mode, const MethodCall& call) {
    std::optional<Login> login = ReadLogin(call, 3);
    if (!login) return BadArgument;
    StoreAuthentication(settings, mode, std::move(*login));
    return Success;
}

ResultCode SetProxyServer(ConnectionSettings& settings, std::optional<Login> login) {
    if (!login || !ReadProxyAddressArgument(settings, login->realm)) return BadArgument;
    settings.proxyUserId = std::move(login->userId);
    settings.proxyPassword = std::move(login->password);
    return Success;
}

}  // namespace

ResultCode SetOptions(ConnectionSettings& settings, const MethodCall& call) {
    const auto options = call.Text(0);
    return options ? ParseConnectionOptions(settings, *options) : BadArgument;
}

ResultCode SetProxyServerOptions(ConnectionSettings& settings, const MethodCall& call) {
    const auto options = call.Text(0);
    return options ? ParseProxyServerOptions(settings, *options) : BadArgument;
}

ResultCode SetSoapLogFile(ConnectionSettings& /*settings*/, const MethodCall& call) {
    const auto fileName = OnlyText(call);
    if (!fileName) return BadArgument;
    OpenSoapLog(fileName->c_str());
    return Success;
}

ResultCode SetTimeout(ConnectionSettings& settings, const MethodCall& call) {
    return SetNumber(settings.timeout, 0, call);
}

ResultCode SetBasicAuthentication(ConnectionSettings& settings, const MethodCall& call) {
    return SetAuthentication(settings, u"BASIC", call);
}

ResultCode SetProxyServerByHost(ConnectionSettings& settings, const MethodCall& call) {
    const ResultCode result = SetProxyServer(settings, ReadLogin(call, 4));
    if (result == Success) settings.proxyPort = platform::NumberText(call.Long(1).value_or(0));
    return result;
}

ResultCode SetProxyServerByAddress(ConnectionSettings& settings, const MethodCall& call) {
    return SetProxyServer(settings, ReadLogin(call, 3));
}

ResultCode RemoveAuthentication(ConnectionSettings& settings, const MethodCall& call) {
    if (call.ArgumentCount() != 0) return BadArgument;
    StoreAuthentication(settings, u"", {});
    settings.useWindowsAuthentication = false;
    return Success;
}

ResultCode UseConnectionCache(ConnectionSettings& settings, const MethodCall& call) {
    return SetFlag(settings.connectionCache, call);
}

ResultCode SetDigestAuthentication(ConnectionSettings& settings, const MethodCall& call) {
    return SetAuthentication(settings, u"Digest", call);
}

ResultCode UseWindowsAuthentication(ConnectionSettings& settings, const MethodCall& call) {
    return SetFlag(settings.useWindowsAuthentication, call);
}

ResultCode SetCertificateFile(ConnectionSettings& settings, const MethodCall& call) {
    auto fileName = OnlyText(call);
    if (!fileName) return BadArgument;
    settings.certificateFile = std::move(*fileName);
    return Success;
}

ResultCode SetSpareFlag1(ConnectionSettings& settings, const MethodCall& call) {
    return SetFlag(settings.spareFlag1, call);
}

ResultCode SetSpareFlag2(ConnectionSettings& settings, const MethodCall& call) {
    return SetFlag(settings.spareFlag2, call);
}

ResultCode SetSpareSwitch(ConnectionSettings& settings, const MethodCall& call) {
    return SetFlag(settings.spareSwitch, call);
}

ResultCode SetSpareCount(ConnectionSettings& settings, const MethodCall& call) {
    return SetNumber(settings.spareCount, 1, call);
}

ResultCode SetSpareLimit(ConnectionSettings& settings, const MethodCall& call) {
    return SetNumber(settings.spareLimit, -1, call);
}

ResultCode SetSpareMarker(ConnectionSettings& settings, const MethodCall& /*call*/) {
    settings.spareMarker = true;
    return Success;
}

ResultCode AppendToSpareList(ConnectionSettings& settings, const MethodCall& call) {
    if (const auto entry = call.Text(0))
        settings.spareList += settings.spareList.empty() ? *entry : u";" + *entry;
    return Success;
}

ResultCode ClearSpareList(ConnectionSettings& settings, const MethodCall& /*call*/) {
    settings.spareList.clear();
    return Success;
}

void ReturnFirstOfTwoArguments(const MethodCall& call) {
    HostValue* first = call.ArgumentCount() == 2 ? call.Argument(0) : nullptr;
    const bool copied = first != nullptr && first->HoldsNull() == 0 &&
                        call.Session().CopyValue(&call.Result(), first) == HostResult::Ok;
    if (!copied) call.Result().MakeNull();
}

}  // namespace vq::soap
