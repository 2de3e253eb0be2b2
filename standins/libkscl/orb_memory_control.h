// What a test can ask of the ORB's memory, and do to it.
#pragma once

#include <cstddef>

namespace vq::standin {

extern "C" {

// Blocks and texts that have been handed out and not yet freed.
std::size_t OrbLiveBlocks();

// The size in bytes of the largest block that was asked for since the last call.
std::size_t OrbTakeLargestRequest();

// Makes the `ordinal`th allocation from now fail, counting from 1; 0 makes none fail. Answers whether the
// failure that was ordered before has yet to happen.
bool OrbFailAllocation(int ordinal);

}  // extern "C"

}  // namespace vq::standin
