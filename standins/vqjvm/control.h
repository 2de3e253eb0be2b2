// What a test can see of the vqjvm stand-in, and make it do.
#pragma once

#include <atomic>

#include "platform/abi.h"

namespace vq::standin {

enum class JavaStep { None, CreateVm, GetEnvironment, FindClass, NewInstance };

struct JavaAccounts {
    std::atomic<JavaStep> failingStep = JavaStep::None;

    // Handed out and not yet given back.
    std::atomic<int> interfaces = 0;
    std::atomic<int> localReferences = 0;
    std::atomic<int> globalReferences = 0;
};

VQ_VISIBLE JavaAccounts& TheJavaAccounts();

}  // namespace vq::standin
