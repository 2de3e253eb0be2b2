// The entry points through which the runtime learns the module's classes and creates their objects.
#include <new>
#include <string_view>

#include "platform/text.h"
#include "soapclient/soap_connection.h"
#include "soapclient/soap_cookie.h"
#include "soapclient/soap_exception.h"

namespace vq::soap {
namespace {

// The order of a class's functions gives their method ids. The runtime declares soapvqcookie itself.
constexpr const char16_t* kDescription =
    u"class soapexception from runtimeerror\n"
    u"function string getFaultCode()\n"
    u"function string getFaultString()\n"
    u"function string getDetailMessage()\n"
    u"function string SetDetails(string details)\n"
    u"end class\n"
    u"class soapconnection from nonvisualobject\n"
    u"function string generateproxy(string wsdl, string servicename)\n"
    u"function long createinstance(ref vellobject obj, string proxyname, string portname)\n"
    u"function long createinstance(ref vellobject obj, string proxyname)\n"
    u"function long setoptions(string options)\n"
    u"function long setproxyserveroptions(string proxyoptions)\n"
    u"function long SetSoapLogFile(string Filename)\n"
    u"function long SetTimeout(long Seconds)\n"
    u"function long SetBasicAuthentication(string Domain, string userID, string Password)\n"
    u"function long SetProxyServer(string hostname, long port, string userID, string Password)\n"
    u"function long SetProxyServer(string Address, string userID, string Password)\n"
    u"function long RemoveAuthentication()\n"
    u"function long UseConnectionCache (boolean cache)\n"
    u"end class\n";

template <typename Object>
IVQX_NonVisualObject* Create() {
    static_assert(std::is_nothrow_default_constructible_v<Object>);
    return new (std::nothrow) Object();
}

struct HostClassEntry {
    std::u16string_view name;
    IVQX_NonVisualObject* (*create)();
};

constexpr HostClassEntry kHostClasses[] = {
    {kExceptionClassName, Create<VQSoapException>},
    {u"soapconnection", Create<SoapConnection>},
    {u"soapvqcookie", Create<VQSoapCookie>},
};

}  // namespace

VQ_EXPORT std::uint32_t VQ_CALL VQX_GetVersion() {
    return kNativeInterfaceVersion;
}

VQ_EXPORT const char16_t* VQ_CALL VQX_GetDescription() {
    return kDescription;
}

VQ_EXPORT HostResult VQ_CALL VQX_CreateNonVisualObject(HostSession* /*session*/, HostObject /*object*/,
                                                       const char16_t* className,
                                                       IVQX_NonVisualObject** created) {
    for (const HostClassEntry& hostClass : kHostClasses)
        if (hostClass.name == platform::ViewOf(className)) *created = hostClass.create();
    return HostResult::Ok;
}

}  // namespace vq::soap
