#include "tests/support/desktop.h"

#include <gtest/gtest.h>

#include "tests/support/environment.h"
#include "tests/support/scoped_variable.h"

namespace vq::test {

std::string WarningBoxesDuring(const std::function<void()>& action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

void WithEmptyMachineRegistry(const std::function<void()>& action) {
    const ScratchFolder root;
    const ScopedVariable variable("VQ_REGISTRY_ROOT", root.PathOf(".").c_str());
    action();
}

}  // namespace vq::test
