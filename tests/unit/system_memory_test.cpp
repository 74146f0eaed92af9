/*
 * Tests MeminfoBytes, which reads one key from meminfo-style text and turns kB values into bytes.
 * It also tests the live available-memory and page-file readers, including the 32-bit form, which
 * caps at INT32_MAX.
 */
#include "model/system_memory.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

const char* const kSample = "MemTotal:       24576000 kB\n"
                            "MemFree:          100000 kB\n"
                            "MemAvailable:   20000000 kB\n"
                            "SwapTotal:             0 kB\n"
                            "SwapFree:              0 kB\n"
                            "HugePages_Total:       7\n"
                            "Broken:            12x34 kB\n";

// Only an exact key with a kB value counts, multiplied by 1024. Prefixes, absent keys, unitless
// counts, malformed numbers and values too large to parse all yield nothing.
TEST(SystemMemory, ReadsKibibyteLinesAsBytes) {
    EXPECT_EQ(MeminfoBytes(kSample, "MemAvailable"), 20000000LL * 1024);
    EXPECT_EQ(MeminfoBytes(kSample, "MemFree"), 100000LL * 1024);
    EXPECT_EQ(MeminfoBytes(kSample, "SwapFree"), 0);
    // "Mem" is a prefix of several keys but not a key itself.
    EXPECT_FALSE(MeminfoBytes(kSample, "Mem"));
    EXPECT_FALSE(MeminfoBytes(kSample, "Missing"));
    EXPECT_FALSE(MeminfoBytes(kSample, "HugePages_Total")) << "a count, not a size";
    EXPECT_FALSE(MeminfoBytes(kSample, "Broken"));
    EXPECT_FALSE(MeminfoBytes("Huge: 99999999999999999999 kB\n", "Huge"));
}

// A 64-bit value above INT32_MAX must come back as INT32_MAX from the 32-bit form rather than wrap
// negative.
TEST(SystemMemory, ThirtyTwoBitFormSaturatesInsteadOfWrapping) {
    const std::int64_t full = AvailPhysMem64();
    ASSERT_GT(full, 0) << "every Linux kernel in use reports MemAvailable";
    const std::int64_t narrow = AvailPhysMem();
    EXPECT_GT(narrow, 0);
    if (full > std::numeric_limits<std::int32_t>::max()) {
        EXPECT_EQ(narrow, std::numeric_limits<std::int32_t>::max());
    }
    EXPECT_GE(AvailPageFile(), 0);
    EXPECT_GE(AvailPageFile64(), AvailPageFile());
}

} // namespace
