/*
 * Tests MemoryHunk, the buffer allocator, under its three strategies, along with HunkStrategyOf
 * and HunkReservationFor. Heap blocks may move when they grow. Global blocks must grow at the same
 * address, which needs free pages after them, so RoomAfterBlock arranges the address space first.
 * Under Virtual, the first Hunk_Realloc of a null pointer reserves a region, and later calls hand
 * out consecutive pieces of it through a cursor pointer. Failures set ErrorFlag, show a box
 * through the notifier and log the same text to the RecordingObserver. The mmap probes use
 * MAP_FIXED_NOREPLACE, a Linux flag.
 */
#include "builder/build_observer.h"
#include "builder/memory_hunk.h"
#include "model/bz_stream.h"
#include "model/notifier.h"
#include "never_asked_notifier.h"
#include "recording_observer.h"
#include "texts/messages.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

// Read once during static initialisation. Block sizes, probe offsets and plug lengths in the
// Global and Virtual tests are counted in these pages.
const std::size_t kPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));

class MemoryHunkTest : public ::testing::Test {
protected:
    // Selects the English catalogue so failure texts can be compared word for word.
    void SetUp() override {
        Language = 1;
        AssignMessages();
    }
    NeverAskedNotifier notifier;
    RecordingObserver log;
};

// Writes seed + 7 * i truncated to a byte, e.g. seed 3 gives 3, 10, 17, ..., so neighbouring
// pieces filled with different seeds can be told apart.
void Fill(std::uint8_t* p, std::size_t n, std::uint8_t seed) {
    for (std::size_t i = 0; i < n; ++i)
        p[i] = static_cast<std::uint8_t>(seed + i * 7);
}

// Recomputes Fill's pattern and stops at the first byte that differs.
bool Holds(const std::uint8_t* p, std::size_t n, std::uint8_t seed) {
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] != static_cast<std::uint8_t>(seed + i * 7))
            return false;
    return true;
}

// Asks for a mapping exactly at the address. MAP_FIXED_NOREPLACE fails if any page there is taken,
// and a kernel that ignores the flag may place it elsewhere, hence the check that probe equals at.
// Any probe that was made is unmapped.
bool PageIsFree(std::uint8_t* at) {
    void* probe =
        mmap(at, kPage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (probe == MAP_FAILED)
        return false;
    munmap(probe, kPage);
    return probe == at;
}

// Anonymous mappings go to the top of the highest free gap that fits, right
// under the mapping above it, so a fresh block has no room to grow. Carve a
// hole under a guard mapping, plug any higher gap the block lands in until
// it lands at the top of the hole, then drop the guard: the pages after the
// block are free.
class RoomAfterBlock {
public:
    RoomAfterBlock(MemoryHunk& hunk, std::size_t n) {
        // Rounds up to whole pages, e.g. 256 * kPage + 100 bytes become 257 pages.
        const std::size_t length = (n + kPage - 1) / kPage * kPage;
        const std::size_t hole = 4 * length;
        const std::size_t guard = 4 * length;
        auto* area = static_cast<std::uint8_t*>(
            mmap(nullptr, hole + guard, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        if (area == MAP_FAILED)
            return;
        // Unmapping the lower part leaves the guard just above the hole, so a block placed at the
        // top of the hole ends right under the guard.
        munmap(area, hole);
        // Gaps above the hole are smaller than the whole area, so a few plugs
        // of the block's size fill any the block could land in.
        for (int attempt = 0; attempt < 64; ++attempt) {
            std::uint8_t* p = nullptr;
            hunk.Hunk_Realloc(p, n);
            // Success means the block ends exactly where the guard starts; a null block also stops
            // the loop, and the calling test then fails on it.
            if (p == nullptr || p == area + hole - length) {
                block = p;
                break;
            }
            std::uint8_t* spot = p;
            hunk.Hunk_Free(p);
            // The freed spot is mapped PROT_NONE, so the next allocation cannot land there and
            // must look lower down.
            plugs_.push_back(mmap(spot, length, PROT_NONE,
                                  MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0));
            plugLength_ = length;
        }
        // Removing the guard frees the pages right after the block, which is what lets a Global
        // block grow in place. If none of the 64 attempts succeeds, block stays null.
        munmap(area + hole, guard);
    }
    // Releases only the plugs that were actually mapped; all of them share the length stored in
    // plugLength_. The block itself is freed by the test through the hunk.
    ~RoomAfterBlock() {
        for (void* plug : plugs_)
            if (plug != MAP_FAILED)
                munmap(plug, plugLength_);
    }
    std::uint8_t* block = nullptr;

private:
    std::vector<void*> plugs_;
    std::size_t plugLength_ = 0;
};

TEST(HunkStrategy, SettingValuesMapToStrategies) {
    // The setting values 0, 1 and 2 pick the three strategies, and any other value, including 7
    // and -1, falls back to Heap.
    EXPECT_EQ(HunkStrategyOf(0), HunkStrategy::Heap);
    EXPECT_EQ(HunkStrategyOf(1), HunkStrategy::Global);
    EXPECT_EQ(HunkStrategyOf(2), HunkStrategy::Virtual);
    EXPECT_EQ(HunkStrategyOf(7), HunkStrategy::Heap);
    EXPECT_EQ(HunkStrategyOf(-1), HunkStrategy::Heap);
}

TEST(HunkReservation, CoversWorstCaseOfEveryStream) {
    EXPECT_EQ(HunkReservationFor({}), 2048u);
    // 1000 + 10 + 600 and 0 + 0 + 600 make 2210, next multiple above is 4096.
    EXPECT_EQ(HunkReservationFor({1000, 0}), 4096u);
    // Exactly on a multiple still gets a whole block more.
    EXPECT_EQ(HunkReservationFor({1448}), 4096u);

    // Incompressible data is the worst case; each stream must fit its bound.
    std::mt19937 random(12345);
    std::uint64_t packed = 0;
    std::vector<std::uint64_t> sizes;
    // Random bytes barely compress, so each packed stream has close to its largest possible size
    // and must still stay within CompressedBound.
    for (std::size_t size : {1u, 100u, 5000u, 300000u}) {
        Bytes data(size);
        for (auto& b : data)
            b = static_cast<std::uint8_t>(random());
        const Bytes stream = CompressBuffer(data.data(), data.size());
        EXPECT_LE(stream.size(), CompressedBound(size)) << "input of " << size << " bytes";
        packed += stream.size();
        sizes.push_back(size);
    }
    // The reservation for all the raw sizes must be larger than the total packed output, or a
    // build would run past its region.
    EXPECT_GT(HunkReservationFor(sizes), packed);
}

TEST_F(MemoryHunkTest, HeapBlockGrowsAndKeepsContent) {
    MemoryHunk hunk(HunkStrategy::Heap, notifier, &log);
    std::uint8_t* p = nullptr;
    hunk.Hunk_Realloc(p, 100);
    ASSERT_NE(p, nullptr);
    Fill(p, 100, 3);
    // The block may move at each step, but the first 100 bytes must follow it and ErrorFlag must
    // stay clear.
    for (std::size_t n : {1000u, 100000u, 3000000u}) {
        hunk.Hunk_Realloc(p, n);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(Holds(p, 100, 3)) << "after growing to " << n;
        EXPECT_FALSE(hunk.ErrorFlag());
    }
    hunk.Hunk_Free(p);
    EXPECT_EQ(p, nullptr);
    EXPECT_TRUE(notifier.boxes.empty());
}

TEST_F(MemoryHunkTest, GlobalBlockGrowsInPlaceAndKeepsContent) {
    MemoryHunk hunk(HunkStrategy::Global, notifier, &log);
    const std::size_t start = 256 * kPage + 100;
    RoomAfterBlock room(hunk, start);
    std::uint8_t* p = room.block;
    ASSERT_NE(p, nullptr);
    // The block covers 257 pages, so p + 257 * kPage is the first page after it. Growing to 300 *
    // kPage + 5 bytes needs 301 pages, but only the first page after the block is probed here.
    ASSERT_TRUE(PageIsFree(p + 257 * kPage)) << "no room after the block to test growth";
    // Sampling every 997 bytes checks the zero fill across all the pages without reading each
    // byte.
    for (std::size_t i = 0; i < start; i += 997)
        ASSERT_EQ(p[i], 0) << "blocks start zero-filled";
    Fill(p, start, 9);
    std::uint8_t* const first = p;
    const std::size_t grown = 300 * kPage + 5;
    hunk.Hunk_Realloc(p, grown);
    ASSERT_EQ(p, first) << "the block never moves";
    EXPECT_TRUE(Holds(p, start, 9));
    // The last byte of the newly added part reads as zero, so growth also hands out zero-filled
    // pages.
    EXPECT_EQ(p[grown - 1], 0);
    Fill(p, grown, 1);
    EXPECT_FALSE(hunk.ErrorFlag());
    EXPECT_TRUE(notifier.boxes.empty());
    hunk.Hunk_Free(p);
    EXPECT_EQ(p, nullptr);
}

TEST_F(MemoryHunkTest, GlobalGrowthBlockedByNextMappingIsReported) {
    MemoryHunk hunk(HunkStrategy::Global, notifier, &log);
    std::uint8_t* p = nullptr;
    hunk.Hunk_Realloc(p, 2 * kPage);
    ASSERT_NE(p, nullptr);
    Fill(p, 2 * kPage, 5);
    std::uint8_t* const block = p;
    // Occupy the page right after the block (it may already be taken, which
    // blocks the growth just the same).
    void* blocker = mmap(p + 2 * kPage, kPage, PROT_NONE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);

    // The page after the block is taken, so growing from two pages to three fails: p is set to
    // null instead of the block moving.
    hunk.Hunk_Realloc(p, 3 * kPage);
    EXPECT_EQ(p, nullptr);
    EXPECT_TRUE(hunk.ErrorFlag());
    ASSERT_EQ(notifier.boxes.size(), 1u);
    EXPECT_EQ(notifier.boxes[0].caption, "Error when allocating memory!!!");
    EXPECT_EQ(notifier.boxes[0].icon, MsgIcon::Error);
    EXPECT_EQ(notifier.boxes[0].text,
              "Hunk_Realloc: globalalloc/globalrealloc FAILED.\n\rTry to use another memory "
              "setting!\r\nfor size = " +
                  std::to_string(3 * kPage));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], notifier.boxes[0].text);
    // The failed growth leaves the old block intact and still releasable.
    EXPECT_TRUE(Holds(block, 2 * kPage, 5));
    std::uint8_t* old = block;
    // p was nulled by the failed call, so the block is released through a copy of its old address.
    hunk.Hunk_Free(old);
    if (blocker != MAP_FAILED)
        munmap(blocker, kPage);
    EXPECT_EQ(notifier.boxes.size(), 1u);
}

TEST_F(MemoryHunkTest, VirtualRegionHandsOutContiguousCommittedPieces) {
    MemoryHunk hunk(HunkStrategy::Virtual, notifier, &log);
    std::uint8_t* base = nullptr;
    // The first call on a null pointer reserves a rounded-up region: 1 byte gives 32, 64 stays 64,
    // and 100 gives 128 in the next test.
    hunk.Hunk_Realloc(base, 1);
    EXPECT_EQ(hunk.HunkSize(), 32u);
    hunk.Hunk_Free(base);
    hunk.Hunk_Realloc(base, 64);
    EXPECT_EQ(hunk.HunkSize(), 64u);
    hunk.Hunk_Free(base);

    hunk.Hunk_Realloc(base, 10 * kPage);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(hunk.HunkCurSize(), 0u);
    std::uint8_t* cursor = base;
    std::uint8_t* expected = base;
    const std::size_t pieces[] = {10, kPage, 3 * kPage + 17, 1};
    std::uint8_t seed = 0;
    for (std::size_t n : pieces) {
        // Each call returns the current end of the handed-out part and moves it forward by n. With
        // pieces 10, kPage, 3 * kPage + 17 and 1, the offsets are 0, 10, 10 + kPage and 4 * kPage
        // + 27, and HunkCurSize ends at 4 * kPage + 28.
        hunk.Hunk_Realloc(cursor, n);
        ASSERT_EQ(cursor, expected);
        Fill(cursor, n, ++seed);
        expected += n;
    }
    seed = 0;
    std::uint8_t* at = base;
    for (std::size_t n : pieces) {
        EXPECT_TRUE(Holds(at, n, ++seed));
        at += n;
    }
    EXPECT_EQ(hunk.HunkCurSize(), static_cast<std::size_t>(expected - base));
    EXPECT_FALSE(hunk.ErrorFlag());
    EXPECT_TRUE(notifier.boxes.empty());
    hunk.Hunk_Free(base);
}

TEST_F(MemoryHunkTest, VirtualOverrunIsReportedWithBothNumbers) {
    MemoryHunk hunk(HunkStrategy::Virtual, notifier, &log);
    std::uint8_t* base = nullptr;
    hunk.Hunk_Realloc(base, 100); // 128 reserved
    ASSERT_NE(base, nullptr);
    std::uint8_t* cursor = base;
    hunk.Hunk_Realloc(cursor, 128);
    ASSERT_NE(cursor, nullptr);
    EXPECT_FALSE(hunk.ErrorFlag()) << "exactly the reservation is no overrun";

    // A piece that passes the reservation (129 > 128) raises the error and the box, but inside the
    // mapped pages the test does not require a null result.
    hunk.Hunk_Realloc(cursor, 1);
    EXPECT_TRUE(hunk.ErrorFlag());
    ASSERT_FALSE(notifier.boxes.empty());
    EXPECT_EQ(notifier.boxes[0].text,
              "Hunk_Realloc: hunk_cursize[129] > hunk_size[128] !\n\rBad approximation of memory "
              "size...");

    // Past the mapping itself nothing is committed: the piece is refused.
    notifier.boxes.clear();
    // Two boxes are expected: the overrun message comes first and the commit failure second, which
    // is why index 1 is checked.
    hunk.Hunk_Realloc(cursor, 2 * kPage);
    EXPECT_EQ(cursor, nullptr);
    ASSERT_EQ(notifier.boxes.size(), 2u);
    EXPECT_EQ(notifier.boxes[1].text,
              "Hunk_Realloc: VirtualAlloc failed!\n\rTry another memory setting!\r\nfor size = " +
                  std::to_string(2 * kPage));
    hunk.Hunk_Free(base);
}

TEST_F(MemoryHunkTest, ReserveForLogsTheReservationActuallyMade) {
    MemoryHunk hunk(HunkStrategy::Virtual, notifier, &log);
    // ReserveFor sizes the region with HunkReservationFor and logs it in KB and MB, each with two
    // decimals.
    std::uint8_t* base = hunk.ReserveFor({100000, 2000000});
    ASSERT_NE(base, nullptr);
    const std::uint64_t bytes = HunkReservationFor({100000, 2000000});
    EXPECT_EQ(hunk.HunkSize(), bytes);
    ASSERT_EQ(log.lines.size(), 2u);
    char line[200];
    std::snprintf(line, sizeof line,
                  "Reserving %0.2f KB (%0.2f MB) of memory (VirtualAlloc) according to "
                  "approximated total files size.",
                  bytes / 1024.0, bytes / 1048576.0);
    EXPECT_EQ(log.lines[0], line);
    EXPECT_EQ(log.lines[1], "- Memory will be progressive commited during files compression!");
    hunk.Hunk_Free(base);
}

TEST_F(MemoryHunkTest, ImpossibleSizeFailsInsteadOfWrapping) {
    const std::pair<HunkStrategy, const char*> cases[] = {
        {HunkStrategy::Heap, "Hunk_Realloc: unable to reallocate memory.\n\rTry another memory "
                             "setting!\r\nsize = "},
        {HunkStrategy::Global, "Hunk_Realloc: globalalloc/globalrealloc FAILED.\n\rTry to use "
                               "another memory setting!\r\nfor size = "},
        {HunkStrategy::Virtual,
         "Hunk_Realloc: VirtualAlloc failed!\n\rTry another memory setting!\r\nfor size = "},
    };
    // Rounding a size this close to the maximum up to a page or block would overflow size_t. Each
    // strategy must fail with its own message that shows the exact requested size.
    const std::size_t huge = std::numeric_limits<std::size_t>::max() - 10;
    for (const auto& [strategy, text] : cases) {
        notifier.boxes.clear();
        MemoryHunk hunk(strategy, notifier, &log);
        std::uint8_t* p = nullptr;
        hunk.Hunk_Realloc(p, huge);
        EXPECT_EQ(p, nullptr);
        EXPECT_TRUE(hunk.ErrorFlag());
        ASSERT_EQ(notifier.boxes.size(), 1u);
        EXPECT_EQ(notifier.boxes[0].text, text + std::to_string(huge));
    }
}

TEST_F(MemoryHunkTest, FreeResetsAndNullFreeIsHarmless) {
    for (HunkStrategy strategy :
         {HunkStrategy::Heap, HunkStrategy::Global, HunkStrategy::Virtual}) {
        MemoryHunk hunk(strategy, notifier, &log);
        std::uint8_t* none = nullptr;
        // Freeing a null pointer leaves it null and, as the final box check shows, raises no box.
        hunk.Hunk_Free(none);
        EXPECT_EQ(none, nullptr);

        std::uint8_t* p = nullptr;
        hunk.Hunk_Realloc(p, 5000);
        ASSERT_NE(p, nullptr);
        if (strategy == HunkStrategy::Virtual) {
            std::uint8_t* cursor = p;
            hunk.Hunk_Realloc(cursor, 4000);
            EXPECT_EQ(hunk.HunkCurSize(), 4000u);
        }
        // Freeing resets both the reservation and the handed-out size to zero, for every strategy.
        hunk.Hunk_Free(p);
        EXPECT_EQ(p, nullptr);
        EXPECT_EQ(hunk.HunkSize(), 0u);
        EXPECT_EQ(hunk.HunkCurSize(), 0u);

        // A new hunk starts over.
        hunk.Hunk_Realloc(p, 64);
        ASSERT_NE(p, nullptr);
        if (strategy == HunkStrategy::Virtual) {
            EXPECT_EQ(hunk.HunkSize(), 64u);
            EXPECT_EQ(hunk.HunkCurSize(), 0u);
        }
        hunk.Hunk_Free(p);
        EXPECT_TRUE(notifier.boxes.empty());
    }
}

} // namespace
