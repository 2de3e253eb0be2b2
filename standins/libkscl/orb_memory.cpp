#include "sdk/orb_memory.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "standins/libkscl/orb_memory_control.h"

namespace vq::standin {
namespace {

constexpr std::uint32_t kLiveMark = 0x4B53544D;
constexpr std::uint64_t kGranule = 16;

struct alignas(std::max_align_t) BlockHeader {
    std::uint32_t mark;
    std::uint32_t size;
};

// Relaxed counters and no lock: the allocator must not hide its callers' races from ThreadSanitizer.
constexpr auto kRelaxed = std::memory_order_relaxed;
std::atomic<std::size_t> liveBlocks;
std::atomic<std::size_t> largestRequest;
std::atomic<int> untilFailure;

void* Allocate(std::uint64_t wanted) {
    const std::uint64_t size = (wanted + kGranule - 1) / kGranule * kGranule;
    if (wanted > largestRequest.load(kRelaxed))
        largestRequest.store(static_cast<std::size_t>(wanted), kRelaxed);
    if (untilFailure.load(kRelaxed) > 0 && untilFailure.fetch_sub(1, kRelaxed) == 1) return nullptr;
    if (size > std::numeric_limits<std::int32_t>::max()) return nullptr;

    auto* header =
        static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + static_cast<std::size_t>(size)));
    if (!header) return nullptr;
    *header = {kLiveMark, static_cast<std::uint32_t>(size)};
    liveBlocks.fetch_add(1, kRelaxed);
    return header + 1;
}

BlockHeader& HeaderOf(const void* block) {
    BlockHeader& header = static_cast<BlockHeader*>(const_cast<void*>(block))[-1];
    if (header.mark != kLiveMark) {
        std::fputs("libkscl: not a live block of ORB memory\n", stderr);
        std::abort();
    }
    return header;
}

}  // namespace

VQ_EXPORT std::size_t OrbLiveBlocks() {
    return liveBlocks;
}

VQ_EXPORT std::size_t OrbTakeLargestRequest() {
    return largestRequest.exchange(0);
}

VQ_EXPORT bool OrbFailAllocation(int ordinal) {
    return untilFailure.exchange(ordinal) > 0;
}

}  // namespace vq::standin

namespace vq {

VQ_EXPORT void* VQ_CDECL KstMemory__alloc(const KstTypeDescriptor* type, std::uint32_t count) {
    return standin::Allocate(std::uint64_t{type->elementSize} * count);
}

VQ_EXPORT std::uint32_t VQ_CDECL KstMemory_size(const void* block) {
    return standin::HeaderOf(block).size;
}

VQ_EXPORT void VQ_CDECL KstMemory__free(void* block) {
    if (!block) return;
    standin::BlockHeader& header = standin::HeaderOf(block);
    header.mark = 0;
    standin::liveBlocks.fetch_sub(1, standin::kRelaxed);
    std::free(&header);
}

VQ_EXPORT char* VQ_CDECL KstString_dup(const char* text) {
    const std::size_t size = std::strlen(text) + 1;
    void* copy = standin::Allocate(size);
    return copy ? static_cast<char*>(std::memcpy(copy, text, size)) : nullptr;
}

}  // namespace vq
