// Runs one job per item on worker threads, starting the items in order,
// and hands each result back to the calling thread as soon as it is done,
// with its item index. The caller puts results back in item order itself
// (the build keeps only a few bytes per item for that, the data goes
// straight into the hunk), so a slow item does not hold up the others.
//
// Memory stays bounded: an item is only started while fewer than
// threads + 1 items are started and not yet finished with by the caller
// (a result counts until the caller asks for the next one), so at most
// threads + 1 results exist at once besides what the caller keeps.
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

    WorkPool(std::size_t count, unsigned threads, Job job)
        : job_(std::move(job)), count_(count), window_(std::max(1u, threads) + std::size_t{1}) {
        const std::size_t workers = std::min<std::size_t>(std::max(1u, threads), count);
        workers_.reserve(workers);
        for (std::size_t i = 0; i < workers; ++i)
            workers_.emplace_back([this] { Work(); });
    }

    ~WorkPool() { Stop(); }

    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    // The next item to finish, waiting for one when none is ready. Calling
    // it again declares the previous result finished with. Must not be
    // called more often than there are items.
    Done Take() {
        std::unique_lock lock(mutex_);
        // Finishing with one result lets exactly one more item start.
        if (finished_ != taken_) {
            finished_ = taken_;
            if (idleWorkers_ > 0)
                started_.notify_one();
        }
        consumerWaiting_ = true;
        ready_.wait(lock, [this] { return !done_.empty(); });
        consumerWaiting_ = false;
        Done done = std::move(done_.front());
        done_.pop_front();
        ++taken_;
        return done;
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

    // Most results that can exist at once.
    std::size_t Window() const { return window_; }

private:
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
            lock.unlock();

            Done done;
            done.index = index;
            try {
                done.result.emplace(job_(index));
            } catch (...) {
                done.error = std::current_exception();
            }

            lock.lock();
            done_.push_back(std::move(done));
            // Waking the caller costs a context switch; only do it when it waits.
            const bool wake = consumerWaiting_;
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
    bool consumerWaiting_ = false;
    unsigned idleWorkers_ = 0;
    std::deque<Done> done_; // finished, not yet taken
    std::vector<std::thread> workers_;
};
