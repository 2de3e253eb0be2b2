#include "component/server_log_provider.h"

#include "platform/text.h"

namespace vq::kst {
namespace {

using KstLog = std::int32_t VQ_CDECL(std::int32_t level, const char* text);

constexpr std::int32_t kLogLevel = 1;
constexpr std::int32_t kWritten = 1000;

constexpr std::int32_t kMostCharacters = 32767;
constexpr std::int32_t kMostBytes = 49151;

}  // namespace

std::int32_t VQ_CALL ServerLogProvider::Log(const char16_t* text) {
    platform::ModuleHandle dispatch = FindDispatchLibrary();
    auto* log = dispatch ? reinterpret_cast<KstLog*>(HostGetProcAddress(u"KstLog", dispatch)) : nullptr;
    if (!log) return 0;

    // On the stack, so that a component can still report that memory has run out.
    char16_t wide[kMostCharacters + 1];
    char narrow[kMostBytes + 1] = {};
    platform::CopyTruncated(wide, platform::ViewOf(text));
    const std::int32_t length = HostWideToMultiByte(narrow, wide, kMostBytes);
    return log(kLogLevel, narrow) == kWritten ? length : 0;
}

}  // namespace vq::kst
