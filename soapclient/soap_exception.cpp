/*
 * Carries a failed call to the script as a host exception object. RaiseSoapException creates the
 * object, fills its text field, hands over the detail by calling the object's setdetails method,
 * and raises it last. On the native side SetDetails stores the message whole, and the getters cut
 * their part out of it anew at each call.
 */
#include "soapclient/soap_exception.h"

#include "soapclient/prepared_call.h"
#include "soapclient/text_conversion.h"
#include "soaplib/exception.h"

namespace vq::soap {
namespace {

// Dispatch compares these values, 0 to 3, with the ids it receives, so the order matters.
enum Method : HostMethodId { kGetFaultCode, kGetFaultString, kGetDetailMessage, kSetDetails };

// The whole text when a tag is missing, and all after the opening tag when the closing one stands before it.
std::u16string TextBetween(const std::u16string& text, const soaplib::FaultTag& tag) {
    const std::u16string opening = Utf8ToWideString(tag.open);
    const std::size_t open = text.find(opening);
    const std::size_t close = text.find(Utf8ToWideString(tag.close));
    if (open == std::u16string::npos || close == std::u16string::npos) return text;

    // In "<a>xy</a>" with the tags "<a>" and "</a>", open is 0, start is 3 and close is 5, which
    // leaves the two characters "xy".
    const std::size_t start = open + opening.size();
    return close < start ? text.substr(start) : text.substr(start, close - start);
}

// An exception without its detail is still worth raising, so a failure here is ignored.
void PassDetail(HostSession& session, HostObject exception, const std::u16string& detail) {
    PreparedCall call(session, exception, u"setdetails", u"");
    if (call.GetState() != PreparedCall::State::Ready) return;
    // An argument that already holds null is left alone, and the method still runs.
    if (call.FirstArgument().HoldsNull() == 0) call.FirstArgument().WriteText(detail.c_str());
    call.Run();
}

}  // namespace

void VQSoapException::Dispatch(HostMethodId method, const MethodCall& call) {
    switch (method) {
    case kGetFaultCode: return call.ReturnText(TextBetween(faultText_, soaplib::kFaultCodeTag));
    case kGetFaultString: return call.ReturnText(TextBetween(faultText_, soaplib::kFaultStringTag));
    case kGetDetailMessage: return call.ReturnText(TextBetween(faultText_, soaplib::kFaultDetailTag));
    case kSetDetails: return SetDetails(call);
    default: return;
    }
}

void VQSoapException::SetDetails(const MethodCall& call) {
    // Without a text the old message stays, and nothing is reported.
    if (std::optional<std::u16string> details = call.Text(0)) {
        faultText_ = std::move(*details);
        call.Report(ResultCode::Success);
    }
}

CallFailure CallFailure::FromFault(std::string_view faultMessage) {
    const std::u16string message = Utf8ToWideString(faultMessage);
    // When the message lacks the tags, TextBetween returns all of it, so text and detail are then
    // equal.
    return {TextBetween(message, soaplib::kFaultStringTag), message};
}

bool RaiseSoapException(HostSession& session, const CallFailure& failure) {
    HostGroup group = session.LookupGroup(kExceptionClassName, HostGroupKind::Object);
    HostClass exceptionClass = session.LookupClass(group, kExceptionClassName);
    HostObject exception = session.CreateObject(exceptionClass);
    if (exception == nullptr) return false;

    const HostFieldId text = session.LookupField(exceptionClass, u"text");
    // A class without the field still has its exception raised, only without the text.
    if (text != kNoField) session.WriteFieldText(exception, text, failure.text.c_str());
    if (!failure.detail.empty()) PassDetail(session, exception, failure.detail);
    session.RaiseException(exception);
    return true;
}

}  // namespace vq::soap
