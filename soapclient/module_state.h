// What the module keeps from its load to its unload. DllAttachDetach, which the system's loader serialises,
// is the only writer of the handle and the slot; everything here may be called from any thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/library.h"

namespace vq::soap {

platform::ModuleHandle GetOwnModule();

// The number of the thread slot that holds the buffers below; none while the module is not attached.
std::optional<std::uint32_t> GetTlsIndex();

// The XML Schema namespace of the value that a thread is writing, ended by a zero unit.
using TypeNamespaceBuffer = std::array<char16_t, 512>;

// The calling thread's buffer; null when it has none, as for a thread that is older than the module.
TypeNamespaceBuffer* FindTypeNamespaceBuffer();
// The same, but a thread without a buffer is given a zero-filled one. Null only when that fails.
TypeNamespaceBuffer* EnsureTypeNamespaceBuffer();

}  // namespace vq::soap
