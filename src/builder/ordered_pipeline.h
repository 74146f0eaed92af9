// Runs one job per item on worker threads and hands the results back to
// the calling thread strictly in item order, so that whatever the caller
// does with them (log lines, package bytes) is the same for any number of
// threads.
//
// Memory stays bounded by a window of threads + 1 items: an item is only
// started while fewer than threads + 1 items are started and not yet
// finished with by the caller. The item the caller is working on counts
// until it asks for the next one, so with N threads at most N items are
// being produced while one is consumed.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

template <class Result> class OrderedPipeline {
public:
    using Job = std::function<Result(std::size_t index)>;

    OrderedPipeline(std::size_t count, unsigned threads, Job job)
        : job_(std::move(job)), count_(count), window_(std::max(1u, threads) + std::size_t{1}) {
        const std::size_t workers = std::min<std::size_t>(std::max(1u, threads), count);
        workers_.reserve(workers);
        for (std::size_t i = 0; i < workers; ++i)
            workers_.emplace_back([this] { Work(); });
    }

    ~OrderedPipeline() { Stop(); }

    OrderedPipeline(const OrderedPipeline&) = delete;
    OrderedPipeline& operator=(const OrderedPipeline&) = delete;

    // The result of the next item in order, waiting for it when needed.
    // Calling it again declares the previous result finished with. An
    // exception thrown by the job comes out here, at that item's turn.
    Result Take() {
        std::unique_lock lock(mutex_);
        // Finishing with one item lets exactly one more start.
        finished_ = taken_;
        if (idleWorkers_ > 0)
            started_.notify_one();
        consumerWaiting_ = true;
        ready_.wait(lock, [this] { return !slots_.empty() && slots_.front().ready; });
        consumerWaiting_ = false;
        Slot slot = std::move(slots_.front());
        slots_.pop_front();
        ++taken_;
        lock.unlock();
        if (slot.error)
            std::rethrow_exception(slot.error);
        return std::move(*slot.value);
    }

    // Starts no further item and waits for the items under way, whose
    // results are dropped. Safe to call more than once.
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        started_.notify_all();
        for (std::thread& worker : workers_)
            if (worker.joinable())
                worker.join();
    }

    // Most items that can be in memory at once.
    std::size_t Window() const { return window_; }

private:
    struct Slot {
        std::optional<Result> value;
        std::exception_ptr error;
        bool ready = false;
    };

    void Work() {
        for (;;) {
            std::unique_lock lock(mutex_);
            ++idleWorkers_;
            started_.wait(lock, [this] {
                return stopping_ || next_ >= count_ || next_ < finished_ + window_;
            });
            --idleWorkers_;
            if (stopping_ || next_ >= count_)
                return;
            const std::size_t index = next_++;
            slots_.emplace_back();
            lock.unlock();

            Slot done;
            try {
                done.value.emplace(job_(index));
            } catch (...) {
                done.error = std::current_exception();
            }
            done.ready = true;

            lock.lock();
            slots_[index - taken_] = std::move(done);
            // Waking the caller costs a context switch; only the item it
            // waits for is worth one.
            const bool wake = consumerWaiting_ && index == taken_;
            lock.unlock();
            if (wake)
                ready_.notify_one();
        }
    }

    Job job_;
    const std::size_t count_;
    const std::size_t window_;
    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable ready_;
    std::size_t next_ = 0;     // next item to start
    std::size_t taken_ = 0;    // items handed to the caller
    std::size_t finished_ = 0; // items the caller is done with
    bool stopping_ = false;
    bool consumerWaiting_ = false;
    unsigned idleWorkers_ = 0;
    std::deque<Slot> slots_; // items [taken_, next_)
    std::vector<std::thread> workers_;
};
