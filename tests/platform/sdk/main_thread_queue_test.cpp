/*
 * Checks that work handed to a MainThreadQueue from other threads runs later, inside drain(), on
 * the thread that calls it. The first case posts straight from several producers, the second posts
 * from inside a running task, and the third puts a ReportThread in front, so a report travels
 * through raise(), the worker's post and then drain(). The recorded vectors and counters carry no
 * lock, because the tasks that touch them are expected to run on the test's own thread.
 */
#include "platform/sdk/main_thread_queue.h"
#include "platform/sdk/report_thread.h"
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace qv;

TEST(MainThreadQueue, KeepsEachThreadsOrderAndRunsEverythingOnTheDrainingThread) {
    MainThreadQueue queue;
    constexpr int kThreads = 4, kEach = 2000;
    std::vector<std::vector<int>> seen(kThreads);
    int offMain = 0;
    const auto main = std::this_thread::get_id();
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                queue.post([&, t, i] {
                    seen[t].push_back(i);
                    offMain += std::this_thread::get_id() != main;
                });
        });
    // Drains while the producers are still posting, as the frame loop does.
    while (!producers.empty()) {
        queue.drain();
        if (producers.back().joinable()) producers.back().join();
        producers.pop_back();
    }
    // A producer can still post between the loop's last drain() and its join(), so the queue is
    // sure to be emptied only by a drain after every join.
    queue.drain();
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(offMain, 0);
    for (const auto& s : seen) {
        ASSERT_EQ(s.size(), size_t(kEach));
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(s[i], i);
    }
}

TEST(MainThreadQueue, AReportPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.post([&] {
        ran.push_back(1);
        queue.post([&] { ran.push_back(2); });
    });
    queue.drain();
    EXPECT_EQ(ran, (std::vector<int>{1}));
    queue.drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(MainThreadQueue, TheReportThreadPostsInTheOrderRaisedAndSettleWaitsForIt) {
    MainThreadQueue queue;
    std::vector<int> ran;
    {
        ReportThread worker(queue);
        for (int round = 0; round < 50; ++round) {
            for (int i = 0; i < 20; ++i) worker.raise([&ran, n = round * 20 + i] { ran.push_back(n); });
            ASSERT_TRUE(worker.settle(std::chrono::seconds(5)));
            queue.drain();
            // Everything raised before settle() is on the main thread in this same round.
            ASSERT_EQ(ran.size(), size_t(round * 20 + 20));
        }
        worker.raise([&] { ran.push_back(-1); });
    }  // stopping posts what was still waiting
    queue.drain();
    // 50 rounds of 20 reports make 1000, plus the -1 raised after the last settle().
    ASSERT_EQ(ran.size(), 1001u);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(ran[i], i);
    EXPECT_EQ(ran.back(), -1);
}
