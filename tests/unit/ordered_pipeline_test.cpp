/*
 * Checks OrderedPipeline, which runs a worker function for each item index on a set of threads and
 * hands the results out through Take in index order. The tests delay early items longer than later
 * ones. They count how many items are alive at once against a window of threads plus one. They let
 * one item throw, and they stop a long run after two results.
 */
#include "ordered_pipeline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

// Later items finish first, so any ordering fault shows.
void ReverseDelay(std::size_t index, std::size_t count) {
    // With count 7, index 0 sleeps 7 × 200 = 1400 µs and index 6 sleeps 200 µs. Index 7 wraps back
    // to 1400 µs, so each run of seven indices finishes back to front.
    std::this_thread::sleep_for(std::chrono::microseconds(200 * (count - index % count)));
}

TEST(OrderedPipelineTest, HandsResultsOutInItemOrderForAnyThreadCount) {
    constexpr std::size_t kCount = 40;
    for (unsigned threads : {1u, 2u, 3u, 8u}) {
        OrderedPipeline<std::size_t> pipeline(kCount, threads, [](std::size_t i) {
            ReverseDelay(i, 7);
            return i * i;
        });
        for (std::size_t i = 0; i < kCount; ++i)
            ASSERT_EQ(pipeline.Take(), i * i) << "threads " << threads;
    }
}

TEST(OrderedPipelineTest, HoldsAtMostThreadsPlusOneItemsAtOnce) {
    constexpr std::size_t kCount = 60;
    for (unsigned threads : {1u, 2u, 4u}) {
        std::atomic<int> alive{0};
        std::atomic<int> peak{0};
        OrderedPipeline<int> pipeline(kCount, threads, [&](std::size_t i) {
            const int now = ++alive;
            int seen = peak.load();
            // Raises peak to now unless another call already stored a higher value. A failed
            // exchange reloads seen, and the loop checks again.
            while (now > seen && !peak.compare_exchange_weak(seen, now)) {
            }
            ReverseDelay(i, 5);
            return static_cast<int>(i);
        });
        for (std::size_t i = 0; i < kCount; ++i) {
            pipeline.Take();
            // The consumer is slow: producers would run ahead if they could.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            --alive; // finished with the item
        }
        EXPECT_LE(peak.load(), static_cast<int>(threads) + 1) << "threads " << threads;
        // Two items alive at once shows that a worker ran ahead of the slow consumer.
        EXPECT_GE(peak.load(), std::min(2, static_cast<int>(threads) + 1)) << "threads " << threads;
        EXPECT_EQ(pipeline.Window(), threads + 1u);
    }
}

TEST(OrderedPipelineTest, ErrorComesOutAtItsOwnTurn) {
    OrderedPipeline<int> pipeline(10, 3, [](std::size_t i) {
        if (i == 4)
            throw std::runtime_error("item 4 failed");
        ReverseDelay(i, 10);
        return static_cast<int>(i);
    });
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pipeline.Take(), i);
    EXPECT_THROW(pipeline.Take(), std::runtime_error);
    // The throwing item does not end the pipeline: the item after it still comes out in turn.
    EXPECT_EQ(pipeline.Take(), 5);
}

TEST(OrderedPipelineTest, StoppingEarlyStartsNoFurtherItems) {
    std::atomic<int> started{0};
    {
        OrderedPipeline<int> pipeline(1000, 2, [&](std::size_t i) {
            ++started;
            return static_cast<int>(i);
        });
        EXPECT_EQ(pipeline.Take(), 0);
        EXPECT_EQ(pipeline.Take(), 1);
        pipeline.Stop();
    }
    // Two taken plus at most the window of three.
    EXPECT_LE(started.load(), 5);
}

} // namespace
