#include <array>
#include <atomic>

#include "platform/text.h"
#include "standins/vqshr/control.h"

namespace vq {
namespace {

std::array<std::atomic<HostService*>, 5> providers;
std::atomic<TextLineSink> textLineSink;

std::atomic<HostService*>& SlotOf(HostServiceKind kind) {
    return providers.at(static_cast<std::size_t>(kind) - 1);
}

}  // namespace

VQ_EXPORT HostService* VQ_CALL HostSwapServiceProvider(HostServiceKind kind, HostService* provider) {
    return SlotOf(kind).exchange(provider);
}

VQ_EXPORT HostService* VQ_CALL HostGetServiceProvider(HostServiceKind kind) {
    return SlotOf(kind);
}

VQ_EXPORT void VQ_CALL HostSetCallback(HostCallback index, TextLineSink function) {
    if (index == HostCallback::TextLine) textLineSink = function;
}

VQ_EXPORT void* VQ_CALL HostGetProcAddress(const char16_t* name, platform::ModuleHandle module) {
    return platform::FindSymbol(module, platform::Utf16ToAnsi(name).c_str());
}

bool standin::WriteTextLine(const char* line) {
    const TextLineSink sink = textLineSink;
    if (sink) sink(line);
    return sink != nullptr;
}

}  // namespace vq
