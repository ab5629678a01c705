#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace adpage {

// A few threads kept for the life of the program, for work a caller shares out (the check of a
// large page): starting a thread for each check costs about a tenth of a megabyte's check.
class KeptThreads
{
public:
    // The program's kept threads: one fewer than the machine's cores, at least one, at most
    // `MostThreads` (none where the system gives no thread). They start when first asked for.
    static KeptThreads& shared();

    static constexpr std::size_t MostThreads = 3;

    std::size_t size() const { return threads_.size(); }

    // Runs `task` on the first kept thread that is free. A task must not wait for another task
    // posted here: it may be the one waiting behind it.
    void post(std::function<void()> task);

    KeptThreads(const KeptThreads&) = delete;
    KeptThreads& operator=(const KeptThreads&) = delete;
    ~KeptThreads();

private:
    explicit KeptThreads(std::size_t count);
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace adpage
