// The thread pool of the page check runs every task posted to it, and work offered to it runs
// exactly once, on a free thread or else on the caller.
#include "pagecheck/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

namespace {

using adpage::ThreadPool;

TEST(ThreadPool, RunsEveryTaskPosted)
{
    ThreadPool& pool = ThreadPool::shared();
    ASSERT_GE(pool.size(), 1u);
    constexpr int Tasks = 1000;
    std::atomic<int> ran{0};
    std::promise<void> allRan;
    for (int i = 0; i < Tasks; ++i) {
        pool.post([&] {
            if (++ran == Tasks)
                allRan.set_value();
        });
    }
    ASSERT_EQ(allRan.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready)
        << ran << " of " << Tasks << " tasks ran";
}

// Blocks every thread of the pool until the returned promise is kept.
std::promise<void> occupyPool(ThreadPool& pool)
{
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    for (std::size_t t = 0; t < pool.size(); ++t)
        pool.post([released] { released.wait(); });
    return release;
}

TEST(ThreadPool, OfferedWorkRunsOnTheCallerWhenNoThreadIsFree)
{
    ThreadPool& pool = ThreadPool::shared();
    std::promise<void> release = occupyPool(pool);
    int runs = 0;
    std::thread::id ranOn;
    {
        ThreadPool::Offer offer(pool, [&] {
            ++runs;
            ranOn = std::this_thread::get_id();
        });
        offer.wait();
    }
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    release.set_value();

    // The pool's thread that comes to the offer later finds it taken.
    std::promise<void> drained;
    pool.post([&] { drained.set_value(); });
    ASSERT_EQ(drained.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_EQ(runs, 1);
}

TEST(ThreadPool, OfferedWorkRunsOnAFreeThreadAndWaitWaitsForIt)
{
    ThreadPool& pool = ThreadPool::shared();
    std::promise<void> started;
    std::promise<void> proceed;
    std::atomic<int> runs{0};
    std::thread::id ranOn;
    ThreadPool::Offer offer(pool, [&] {
        ranOn = std::this_thread::get_id();
        started.set_value();
        proceed.get_future().wait();
        ++runs;
    });
    ASSERT_EQ(started.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        proceed.set_value();
    });
    offer.wait();
    letGo.join();
    EXPECT_EQ(runs, 1);
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST(ThreadPool, WaitThrowsWhatTheOfferedWorkThrew)
{
    ThreadPool::Offer offer(ThreadPool::shared(), [] { throw std::runtime_error("no words"); });
    EXPECT_THROW(offer.wait(), std::runtime_error);
}

// An offer left without wait() (the caller threw) never runs its work afterwards: what the work
// refers to is gone by then.
TEST(ThreadPool, AnOfferLeftUnwaitedNeverRunsLater)
{
    ThreadPool& pool = ThreadPool::shared();
    std::promise<void> release = occupyPool(pool);
    auto runs = std::make_shared<std::atomic<int>>(0);
    {
        ThreadPool::Offer offer(pool, [runs] { ++*runs; });
    }
    release.set_value();
    std::promise<void> drained;
    pool.post([&] { drained.set_value(); });
    ASSERT_EQ(drained.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_EQ(*runs, 0);
}

} // namespace
