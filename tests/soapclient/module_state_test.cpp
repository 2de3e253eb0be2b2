#include "soapclient/module_state.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/module_entry.h"

namespace vq::soap {
namespace {

using platform::DllAttachDetach;
using enum platform::ModuleEvent;

TEST(ModuleState, EachThreadHasItsOwnBufferFromAttachToDetach) {
    int module = 0;
    ASSERT_TRUE(DllAttachDetach(&module, ProcessAttach));
    EXPECT_EQ(GetOwnModule(), &module);
    EXPECT_TRUE(GetTlsIndex());
    ASSERT_NE(FindTypeNamespaceBuffer(), nullptr);
    EXPECT_EQ(*FindTypeNamespaceBuffer(), TypeNamespaceBuffer{});
    FindTypeNamespaceBuffer()->front() = u'x';

    std::thread([&] {
        EXPECT_EQ(FindTypeNamespaceBuffer(), nullptr);
        DllAttachDetach(&module, ThreadAttach);
        ASSERT_NE(FindTypeNamespaceBuffer(), nullptr);
        EXPECT_EQ(*FindTypeNamespaceBuffer(), TypeNamespaceBuffer{});
        DllAttachDetach(&module, ThreadDetach);
        EXPECT_EQ(FindTypeNamespaceBuffer(), nullptr);
    }).join();
    EXPECT_EQ(EnsureTypeNamespaceBuffer()->front(), u'x');

    DllAttachDetach(&module, ProcessDetach);
    EXPECT_FALSE(GetTlsIndex());
    EXPECT_EQ(EnsureTypeNamespaceBuffer(), nullptr);
}

}  // namespace
}  // namespace vq::soap
