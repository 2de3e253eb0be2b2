#pragma once

#include <atomic>
#include <cstdint>

namespace vq::kst {

using InstanceId = std::uint32_t;      // The machine's name for a component instance.
using WatchId = std::int32_t;          // The IDE's name for a watchpoint.
using DebuggerHandle = std::uint32_t;  // Our name for a debugger.
using ValueId = std::uint32_t;         // Our name for an object or an array of a stopped instance.

// A name to give to the IDE in place of an address. It is never 0, and all names come from one series, so
// that a stale or misplaced one designates nothing.
inline std::uint32_t NextIdentifier() {
    static std::atomic<std::uint32_t> last = 0;
    std::uint32_t next = 0;
    while (next == 0) next = last.fetch_add(1, std::memory_order_relaxed) + 1;
    return next;
}

}  // namespace vq::kst
