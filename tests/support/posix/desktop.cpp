#include "tests/support/desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/environment.h"

namespace vq::test {

std::string WarningBoxesDuring(const std::function<void()>& action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

void WithEmptyMachineRegistry(const std::function<void()>& action) {
    const ScratchFolder root;
    setenv("VQ_REGISTRY_ROOT", root.PathOf(".").c_str(), 1);
    action();
    unsetenv("VQ_REGISTRY_ROOT");
}

}  // namespace vq::test
