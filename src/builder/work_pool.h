// Runs one job per item, starting the items in order, and hands each
// result back to the calling thread as soon as it is done, with its item
// index. The caller puts results back in item order itself, so a slow item
// does not hold up the others.
//
// The calling thread is one of the `threads`: when no result is ready it
// runs the next item itself instead of sleeping, and `threads - 1` helper
// threads run the others. With one thread no helper exists and no item is
// handed between threads: on many small files each hand-off (a wake-up and
// a context switch) costs as much as compressing the file.
//
// What stays in memory is bounded by the window: an item is only started
// while fewer than `window` items are started and not yet finished with by
// the caller (a result counts until the caller asks for the next one).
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

template <class Result> class WorkPool {
public:
    using Job = std::function<Result(std::size_t index)>;

    struct Done {
        std::size_t index = 0;
        std::optional<Result> result; // empty when the job threw
        std::exception_ptr error;
    };

    // `window` is at least one more than `threads`, so that every thread
    // has work while the caller holds one result.
    WorkPool(std::size_t count, unsigned threads, std::size_t window, Job job)
        : job_(std::move(job)), count_(count),
          window_(std::max<std::size_t>(window, std::max(1u, threads) + std::size_t{1})) {
        const std::size_t helpers = std::min<std::size_t>(std::max(1u, threads) - 1, count);
        helpers_.reserve(helpers);
        for (std::size_t i = 0; i < helpers; ++i)
            helpers_.emplace_back([this] { Help(); });
    }

    ~WorkPool() { Stop(); }

    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    // The next item to finish: one a helper finished, else the next item
    // run right here, else (every item of the window under way) the first
    // a helper finishes. Calling it again declares the previous result
    // finished with. Must not be called more often than there are items.
    Done Take() {
        std::unique_lock lock(mutex_);
        // Finishing with one result lets exactly one more item start.
        if (finished_ != taken_) {
            finished_ = taken_;
            if (idleHelpers_ > 0)
                started_.notify_one();
        }
        for (;;) {
            if (!done_.empty()) {
                Done done = std::move(done_.front());
                done_.pop_front();
                ++taken_;
                return done;
            }
            if (MayStart()) {
                const std::size_t index = next_++;
                ++taken_;
                lock.unlock();
                return Run(index);
            }
            callerWaiting_ = true;
            ready_.wait(lock);
            callerWaiting_ = false;
        }
    }

    // Starts no further item and waits for the items under way, whose
    // results are dropped. Safe to call more than once.
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        started_.notify_all();
        for (std::thread& helper : helpers_)
            if (helper.joinable())
                helper.join();
    }

    // Most results that can exist at once.
    std::size_t Window() const { return window_; }

private:
    bool MayStart() const { return next_ < count_ && next_ < finished_ + window_; }

    Done Run(std::size_t index) {
        Done done;
        done.index = index;
        try {
            done.result.emplace(job_(index));
        } catch (...) {
            done.error = std::current_exception();
        }
        return done;
    }

    void Help() {
        for (;;) {
            std::unique_lock lock(mutex_);
            ++idleHelpers_;
            started_.wait(lock, [this] { return stopping_ || next_ >= count_ || MayStart(); });
            --idleHelpers_;
            if (stopping_ || next_ >= count_)
                return;
            const std::size_t index = next_++;
            lock.unlock();

            Done done = Run(index);

            lock.lock();
            done_.push_back(std::move(done));
            // Waking the caller costs a context switch; only do it when it waits.
            const bool wake = callerWaiting_;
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
    std::size_t taken_ = 0;    // results handed to the caller
    std::size_t finished_ = 0; // results the caller is done with
    bool stopping_ = false;
    bool callerWaiting_ = false;
    unsigned idleHelpers_ = 0;
    std::deque<Done> done_; // finished by helpers, not yet taken
    std::vector<std::thread> helpers_;
};
