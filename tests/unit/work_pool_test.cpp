/*
 * Checks WorkPool, which runs a function over item indexes 0 to count − 1 on the calling thread
 * plus helper threads and hands each outcome back through Take with its index, its result or a
 * captured exception. The window bounds how many items may be started but not yet taken, and is
 * raised to threads + 1 when given smaller. Stop ends the run early, and the tests take fewer
 * results than items to check that no more are started.
 */
#include "builder/work_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

// Later items finish first, so results come back out of order.
void ReverseDelay(std::size_t index, std::size_t count) {
    // Items wait less the later they come within each group of count: with count 7, index 0 sleeps
    // 1400 µs and index 6 sleeps 200 µs, and index 7 starts the next group at 1400 µs again.
    std::this_thread::sleep_for(std::chrono::microseconds(200 * (count - index % count)));
}

// Each index must come back exactly once and carry its own square, whatever the thread count.
TEST(WorkPoolTest, DeliversEveryItemOnceWithItsIndex) {
    constexpr std::size_t kCount = 40;
    for (unsigned threads : {1u, 2u, 3u, 8u}) {
        WorkPool<std::size_t> pool(kCount, threads, threads + 1, [](std::size_t i) {
            ReverseDelay(i, 7);
            return i * i;
        });
        std::vector<int> seen(kCount, 0);
        for (std::size_t n = 0; n < kCount; ++n) {
            // Take is called exactly once for each item.
            auto done = pool.Take();
            ASSERT_LT(done.index, kCount);
            ASSERT_TRUE(done.result.has_value());
            EXPECT_EQ(*done.result, done.index * done.index);
            ++seen[done.index];
        }
        EXPECT_EQ(seen, std::vector<int>(kCount, 1)) << "threads " << threads;
    }
}

// alive counts items started but not yet released by the consumer; its peak must stay within the
// window.
TEST(WorkPoolTest, HoldsAtMostTheWindowOfResultsAtOnce) {
    constexpr std::size_t kCount = 60;
    struct Case {
        unsigned threads;
        std::size_t window;
        std::size_t expectedWindow;
    };
    // A window below threads + 1 is raised to it.
    for (const Case& c :
         {Case{1, 2, 2}, Case{2, 3, 3}, Case{4, 5, 5}, Case{2, 8, 8}, Case{3, 1, 4}}) {
        std::atomic<int> alive{0};
        std::atomic<int> peak{0};
        WorkPool<int> pool(kCount, c.threads, c.window, [&](std::size_t i) {
            const int now = ++alive;
            int seen = peak.load();
            // compare_exchange_weak reloads seen when it fails, so the loop ends once peak is at
            // least now.
            while (now > seen && !peak.compare_exchange_weak(seen, now)) {
            }
            ReverseDelay(i, 5);
            return static_cast<int>(i);
        });
        for (std::size_t i = 0; i < kCount; ++i) {
            pool.Take();
            // A slow consumer: producers would run ahead if they could.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            // An item is released only after the slow consumer's pause, so the pool is held at its
            // window for as long as it can be.
            --alive;
        }
        EXPECT_LE(peak.load(), static_cast<int>(c.expectedWindow)) << "threads " << c.threads;
        // Window reports the raised value: three threads with a window of 1 give 4.
        EXPECT_EQ(pool.Window(), c.expectedWindow);
    }
}

// The calling thread is one of the threads: one thread means no hand-off
// at all, N threads mean N - 1 helpers beside the caller.
TEST(WorkPoolTest, CallerRunsItemsItselfBesideThreadsMinusOneHelpers) {
    // runners records the id of every thread that ran an item; there may be no more of them than
    // threads.
    constexpr std::size_t kCount = 30;
    for (unsigned threads : {1u, 2u, 3u}) {
        std::mutex mutex;
        std::set<std::thread::id> runners;
        WorkPool<int> pool(kCount, threads, threads + 1, [&](std::size_t i) {
            ReverseDelay(i, 3);
            const std::lock_guard lock(mutex);
            runners.insert(std::this_thread::get_id());
            return static_cast<int>(i);
        });
        for (std::size_t n = 0; n < kCount; ++n)
            pool.Take();
        pool.Stop();
        EXPECT_LE(runners.size(), threads) << "threads " << threads;
        if (threads == 1) {
            EXPECT_EQ(runners, std::set{std::this_thread::get_id()});
        }
    }
}

// An exception thrown for item 4 comes back from Take with index 4, no result and the exception
// itself, while the other nine items still deliver values.
TEST(WorkPoolTest, ErrorComesBackWithItsItem) {
    WorkPool<int> pool(10, 3, 4, [](std::size_t i) {
        if (i == 4)
            throw std::runtime_error("item 4 failed");
        return static_cast<int>(i);
    });
    int errors = 0;
    for (int n = 0; n < 10; ++n) {
        auto done = pool.Take();
        if (done.error) {
            ++errors;
            EXPECT_EQ(done.index, 4u);
            EXPECT_FALSE(done.result.has_value());
            EXPECT_THROW(std::rethrow_exception(done.error), std::runtime_error);
        }
    }
    EXPECT_EQ(errors, 1);
}

TEST(WorkPoolTest, StoppingEarlyStartsNoFurtherItems) {
    std::atomic<int> started{0};
    {
        // Only two results are taken from a thousand items before Stop; the pool is destroyed at
        // the end of the block, before started is read.
        WorkPool<int> pool(1000, 2, 3, [&](std::size_t i) {
            ++started;
            return static_cast<int>(i);
        });
        pool.Take();
        pool.Take();
        pool.Stop();
    }
    // Two taken plus at most the window of three.
    EXPECT_LE(started.load(), 5);
}

} // namespace
