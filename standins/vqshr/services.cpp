#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "standins/vqshr/control.h"
#include "standins/vqshr/ledger.h"

namespace vq {
namespace {

constexpr auto kServiceKinds = static_cast<std::size_t>(HostServiceKind::ConnectionCache);

std::array<std::atomic<HostService*>, kServiceKinds> providers;
std::atomic<TextLineSink> textLineSink;

std::mutex swapsLock;
std::vector<HostServiceKind> swaps;

// Null, and a fault, for a kind that has no slot.
std::atomic<HostService*>* SlotOf(HostServiceKind kind) {
    const auto slot = static_cast<std::size_t>(kind) - 1;
    if (slot < providers.size()) return &providers[slot];
    standin::ledger::ReportFault("a service provider of unknown kind " + std::to_string(slot + 1));
    return nullptr;
}

}  // namespace

VQ_EXPORT HostService* VQ_CALL HostSwapServiceProvider(HostServiceKind kind, HostService* provider) {
    std::atomic<HostService*>* slot = SlotOf(kind);
    if (!slot) return nullptr;
    const std::lock_guard lock(swapsLock);
    swaps.push_back(kind);
    return slot->exchange(provider);
}

VQ_EXPORT HostService* VQ_CALL HostGetServiceProvider(HostServiceKind kind) {
    const std::atomic<HostService*>* slot = SlotOf(kind);
    return slot ? slot->load() : nullptr;
}

VQ_EXPORT void VQ_CALL HostSetCallback(HostCallback index, TextLineSink function) {
    if (index == HostCallback::TextLine) textLineSink = function;
}

VQ_EXPORT void* VQ_CALL HostGetProcAddress(const char16_t* name, platform::ModuleHandle module) {
    return platform::FindSymbol(module, platform::Utf16ToAnsi(name).c_str());
}

std::vector<HostServiceKind> standin::TakeServiceSwaps() {
    const std::lock_guard lock(swapsLock);
    return std::exchange(swaps, {});
}

bool standin::WriteTextLine(const char* line) {
    const TextLineSink sink = textLineSink;
    if (sink) sink(line);
    return sink != nullptr;
}

}  // namespace vq
