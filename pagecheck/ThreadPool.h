#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace adpage {

// A few threads kept for the life of the program, for work a caller shares out (the check of a
// large page): starting a thread for each check costs more than a small page's check.
class ThreadPool
{
public:
    // The program's pool: one thread fewer than the machine's cores, at least one, at most
    // `MostThreads` (none where the system gives no thread). The threads start when first asked
    // for.
    static ThreadPool& shared();

    static constexpr std::size_t MostThreads = 3;

    std::size_t size() const { return threads_.size(); }

    // Runs `task` on the first thread that is free. A task must not wait for another task posted
    // here: it may be the one waiting behind it.
    void post(std::function<void()> task);

    // Work the caller needs done before it goes on, offered to the pool: a free thread takes it,
    // or else the caller does it in wait(). It runs once. Leaving the scope without wait() waits
    // for work a thread has begun, and drops work no thread has taken.
    class Offer
    {
    public:
        Offer(ThreadPool& pool, std::function<void()> work);
        Offer(const Offer&) = delete;
        Offer& operator=(const Offer&) = delete;
        ~Offer();

        // Runs the work here unless a thread took it, else waits for that thread; throws what the
        // work threw.
        void wait();

    private:
        struct State;
        std::shared_ptr<State> state_;
    };

    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;
    ~ThreadPool();

private:
    explicit ThreadPool(std::size_t count);
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace adpage
