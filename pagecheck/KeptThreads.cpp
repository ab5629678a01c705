/*
 * Runs posted tasks on a fixed set of threads that share one queue, first in, first out, under
 * mutex_.
 */
#include "pagecheck/KeptThreads.h"

#include <algorithm>
#include <system_error>

namespace adpage {

KeptThreads& KeptThreads::shared()
{
    // An unknown core count (0) is taken as 1 and still gives one thread; 8 cores give 7, cut to
    // 3.
    static KeptThreads threads(std::clamp<std::size_t>(
        std::max(std::thread::hardware_concurrency(), 1u) - 1, 1, MostThreads));
    return threads;
}

KeptThreads::KeptThreads(std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        try {
            threads_.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            break; // no more threads to be had: those started do the work
        }
    }
}

KeptThreads::~KeptThreads()
{
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, or a worker about to sleep could miss the wake-up.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void KeptThreads::post(std::function<void()> task)
{
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void KeptThreads::work()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (tasks_.empty())
                return; // stopping, and nothing left to do
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        // Runs without the lock, so that other workers can take tasks meanwhile.
        task();
    }
}

} // namespace adpage
