// The namespace that goes into the xsi:type of the value being written. Each thread has its own.
#pragma once

#include <string_view>

namespace vq::soap {

// Keeps the first 511 units. A thread that cannot be given a buffer keeps nothing.
void SetCurrentTypeNamespace(std::u16string_view nameSpace);
// Good until this thread sets another.
std::u16string_view GetCurrentTypeNamespace();

}  // namespace vq::soap
