// This test program embeds the files of tests/fixtures/resources (see
// tests/unit/CMakeLists.txt), one of them compressed, and finds them again
// by name.
#include "model/resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// ASSERT macros need a void function, so EXPECT_TRUE is used here. An unreadable fixture gives
// empty Bytes, and the comparison that follows fails.
Bytes FixtureBytes(const std::string& name) {
    std::ifstream in(std::string(TB_SOURCE_DIR) + "/tests/fixtures/resources/" + name,
                     std::ios::binary);
    EXPECT_TRUE(in) << name;
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(Resources, RawResourceIsCopiedByteForByte) {
    const auto data = LoadRcData("TEST_PLAIN");
    ASSERT_TRUE(data);
    EXPECT_EQ(*data, FixtureBytes("plain.bin"));
    // FindRcData views the embedded bytes while LoadRcData copies them; both must hold the same
    // content.
    const auto view = FindRcData("TEST_PLAIN");
    ASSERT_TRUE(view);
    EXPECT_EQ(Bytes(view->begin(), view->end()), *data);
}

TEST(Resources, CompressedResourceIsStoredPackedAndReadBackWhole) {
    const Bytes original = FixtureBytes("packed.txt");
    const auto stored = LoadRcData("TEST_PACKED");
    ASSERT_TRUE(stored);
    // A stored form smaller than the original shows the resource is embedded compressed.
    EXPECT_LT(stored->size(), original.size());
    const auto unpacked = LoadPackedResource("TEST_PACKED");
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(*unpacked, original);
    // The caller's copy was unscrambled, never the embedded bytes.
    EXPECT_EQ(LoadPackedResource("TEST_PACKED"), unpacked);
}

TEST(Resources, MissingOrEmptyResourcesGiveNothing) {
    EXPECT_FALSE(LoadRcData("NO_SUCH_RESOURCE"));
    EXPECT_FALSE(FindRcData("NO_SUCH_RESOURCE"));
    EXPECT_FALSE(LoadPackedResource("NO_SUCH_RESOURCE"));
    EXPECT_FALSE(LoadRcData("test_plain")) << "names are matched exactly";

    // An empty resource is found as an empty view, yet both loaders report it as absent.
    const auto empty = FindRcData("TEST_EMPTY");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_FALSE(LoadRcData("TEST_EMPTY"));
    EXPECT_FALSE(LoadPackedResource("TEST_EMPTY"));
    EXPECT_FALSE(LoadPackedResource("TEST_EMPTY_PACKED")) << "decompresses to nothing";
}

TEST(Resources, ResourceThatIsNoStreamRaisesTheDecompressionError) {
    // Plain bytes are no compressed stream, so unpacking throws rather than returning nothing.
    EXPECT_THROW(LoadPackedResource("TEST_PLAIN"), EBZDecompressionError);
}

} // namespace
