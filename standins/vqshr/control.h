// What tests and examples can do with the vqshr stand-in beyond its interface. Any thread may call these.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "sdk/shared_services.h"

namespace vq::standin {

// A pool, as the runtime makes one for a request. Blocks that are left in it at the end are a fault.
class VQ_VISIBLE MemoryPool {
public:
    MemoryPool();
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;
    ~MemoryPool();

    HostPool* Handle() const { return pool_; }

    // Lists, sorted tables and statement buffers count as one block each.
    std::size_t LiveBlocks() const;

private:
    HostPool* pool_;
};

// Blocks of the global allocator that have not been freed. Collections count among them.
VQ_VISIBLE std::size_t LiveHeapBlocks();

// The misuse seen since the last call: double frees, wrong pools, stale handles, pools left with blocks.
VQ_VISIBLE std::vector<std::string> TakeFaults();

// Lets `successes` more allocations succeed, of any kind, and fails the one after them.
VQ_VISIBLE void FailAllocationAfter(std::size_t successes);

// Withdraws that order, and answers whether the allocation was reached.
VQ_VISIBLE bool StopFailingAllocations();

// The description under which a database interface is registered.
VQ_VISIBLE std::optional<std::u16string> RegisteredDbInterface(const std::u16string& name);

// What HostSetOuterJoinSyntax was last given, if anything since the last call.
VQ_VISIBLE std::optional<OuterJoinSyntax> TakeOuterJoinSyntax();

// Writes a line as the runtime does. False when no text-line callback is set.
VQ_VISIBLE bool WriteTextLine(const char* line);

// The kinds of the service slots whose providers were swapped since the last call, in the order of the swaps.
VQ_VISIBLE std::vector<HostServiceKind> TakeServiceSwaps();

}  // namespace vq::standin
