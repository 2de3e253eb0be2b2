// The two things that a module asks of the Windows desktop, under a test's control on every system.
#pragma once

#include <functional>
#include <string>

namespace vq::test {

// Closes each warning box that this thread shows during `action`, and answers them as "caption: text\n".
std::string WarningBoxesDuring(const std::function<void()>& action);

// HKEY_LOCAL_MACHINE has no keys during `action`.
void WithEmptyMachineRegistry(const std::function<void()>& action);

}  // namespace vq::test
