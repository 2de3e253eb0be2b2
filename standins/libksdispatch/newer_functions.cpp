#include "platform/text.h"
#include "sdk/server_contexts.h"
#include "standins/server_calls/call_record.h"

namespace vq::standin {
namespace {

int Note(const char* function, const auto&... arguments) {
    return TheCallRecord()->Note(function, arguments...);
}

class RecordingContext final : public ObjectContext {
public:
    HRESULT VQ_CALL QueryInterface(const Guid& /*id*/, void** /*object*/) override { return kNoInterface; }
    std::uint32_t VQ_CALL AddRef() override { return Note(__func__); }
    std::uint32_t VQ_CALL Release() override { return Note(__func__); }
    std::int32_t VQ_CALL IsSecurityEnabled() override { return Note(__func__); }

    // The caller is in every role, but the call fails when the record's answer is a failure.
    HRESULT VQ_CALL IsCallerInRole(platform::BstrView role, std::int32_t* isInRole) override {
        *isInRole = 1;
        return Note(__func__, platform::Utf16ToUtf8(role.Text().data()), role.Text().size());
    }
};

}  // namespace

VQ_EXPORT int VQ_CDECL KstRollbackWork() {
    return Note(__func__);
}
VQ_EXPORT int VQ_CDECL KstContinueWork() {
    return Note(__func__);
}
VQ_EXPORT int VQ_CDECL KstDisallowCommit() {
    return Note(__func__);
}
VQ_EXPORT std::int8_t VQ_CDECL KstInTransaction() {
    return static_cast<std::int8_t>(Note(__func__));
}
VQ_EXPORT std::int8_t VQ_CDECL KstIsRollbackOnly() {
    return static_cast<std::int8_t>(Note(__func__));
}
VQ_EXPORT int VQ_CDECL KstLog(std::int32_t level, const char* text) {
    return Note(__func__, level, text);
}

VQ_EXPORT HRESULT VQ_CDECL GetObjectContext(ObjectContext** context) {
    static RecordingContext theContext;
    *context = &theContext;
    return kOk;
}

}  // namespace vq::standin
