// The threads kept for the page check run every task posted to them.
#include "pagecheck/KeptThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

namespace {

TEST(KeptThreads, RunEveryTaskPosted)
{
    adpage::KeptThreads& kept = adpage::KeptThreads::shared();
    ASSERT_GE(kept.size(), 1u);
    constexpr int Tasks = 1000;
    std::atomic<int> ran{0};
    std::promise<void> allRan;
    for (int i = 0; i < Tasks; ++i) {
        kept.post([&] {
            if (++ran == Tasks)
                allRan.set_value();
        });
    }
    ASSERT_EQ(allRan.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready)
        << ran << " of " << Tasks << " tasks ran";
}

} // namespace
