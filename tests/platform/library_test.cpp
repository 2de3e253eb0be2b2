/*
 * Loads a small library by path and by name to show that the module stays until its last owner
 * lets go, and that a missing file gives an empty object whose lookups return null.
 */
#include "platform/library.h"

#include <gtest/gtest.h>

#include "platform/abi.h"

namespace vq::platform {
namespace {

using Twice = int VQ_CALL(int);

TEST(Library, StaysLoadedUntilItsLastOwnerLetsGo) {
    EXPECT_EQ(FindLoadedModule("sample_library.dll"), nullptr);

    Library byPath("samples/sample_library.dll");
    ASSERT_TRUE(byPath);
    EXPECT_EQ(FindLoadedModule("sample_library.dll"), byPath.Handle());

    // A second owner of the same module, which keeps it loaded through the Unload below.
    Library byName("sample_library.dll");
    byPath.Unload();
    EXPECT_EQ(byName.Find<Twice>("Twice")(21), 42);
    EXPECT_EQ(byName.Find<Twice>("Thrice"), nullptr);

    byName = Library();
    EXPECT_EQ(FindLoadedModule("sample_library.dll"), nullptr);
}

TEST(Library, IsEmptyWhenTheFileIsMissing) {
    const Library missing("no_such_library.dll");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.Find<Twice>("malloc"), nullptr);
}

}  // namespace
}  // namespace vq::platform
