/*
 * Runs posted closures on a few threads that take them from one queue, oldest first, under one
 * mutex. An Offer posts a closure that shares a State with the caller; whichever of the two sets
 * `taken` first runs the work, and the other leaves it alone or waits for it. Destroying the pool
 * runs what is still queued, then joins the threads.
 */
#include "pagecheck/ThreadPool.h"

#include <algorithm>
#include <system_error>

namespace adpage {

ThreadPool& ThreadPool::shared()
{
    // hardware_concurrency() may be 0, and the subtraction is unsigned, so it is raised to 1
    // first: 0 gives 0 and is clamped to 1 thread; 8 gives 7 and is clamped to 3.
    static ThreadPool threads(std::clamp<std::size_t>(
        std::max(std::thread::hardware_concurrency(), 1u) - 1, 1, MostThreads));
    return threads;
}

ThreadPool::ThreadPool(std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        try {
            threads_.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            break; // no more threads to be had: those started do the work
        }
    }
}

ThreadPool::~ThreadPool()
{
    {
        // Set under the mutex, so that a thread between testing its condition and falling asleep
        // cannot miss the wake-up.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void ThreadPool::post(std::function<void()> task)
{
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void ThreadPool::work()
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
        // The mutex is free here, so other threads go on taking tasks and a task may post. An
        // exception leaving a task would end the program; State::run() catches its own.
        task();
    }
}

struct ThreadPool::Offer::State
{
    std::mutex mutex;
    std::condition_variable done;
    std::function<void()> work;
    bool taken = false;
    bool finished = false;
    std::exception_ptr error;

    // Runs the work unless someone took it; true when this call ran it.
    bool run()
    {
        {
            const std::lock_guard lock(mutex);
            if (taken)
                return false;
            taken = true;
        }
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex);
            // Set after `error` is stored and under the lock, so whoever sees `finished` can read
            // `error`. The closure's captures are gone too before a waiter goes on.
            finished = true;
            work = nullptr;
        }
        done.notify_all();
        return true;
    }

    void waitUntilFinished()
    {
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return finished; });
    }
};

ThreadPool::Offer::Offer(ThreadPool& pool, std::function<void()> work)
    : state_(std::make_shared<State>())
{
    state_->work = std::move(work);
    // The queued closure owns the State as well, so it may come up after the Offer is gone and
    // then just finds the work taken.
    pool.post([state = state_] { state->run(); });
}

ThreadPool::Offer::~Offer()
{
    if (!state_)
        return;
    {
        const std::lock_guard lock(state_->mutex);
        if (!state_->taken) {
            state_->taken = true; // no thread will start it now
            state_->work = nullptr;
            return;
        }
    }
    state_->waitUntilFinished();
}

void ThreadPool::Offer::wait()
{
    if (!state_->run())
        state_->waitUntilFinished();
    const std::exception_ptr error = state_->error;
    // The destructor then has nothing to wait for, even when the rethrow unwinds through it.
    // wait() can be called once, as it needs the State.
    state_.reset();
    if (error)
        std::rethrow_exception(error);
}

} // namespace adpage
