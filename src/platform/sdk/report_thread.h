#pragma once
// The thread a desktop backend raises its reports on, as a phone SDK raises its callbacks
// on a thread of its own. The worker touches nothing but the MainThreadQueue: it takes each
// report it is handed and posts it there, in the order handed.
#include "platform/sdk/main_thread_queue.h"
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace qv {

class ReportThread {
public:
    /// Starts the worker; `queue` must outlive this object.
    explicit ReportThread(MainThreadQueue& queue);
    /// Posts what is still waiting, then stops and joins the worker.
    ~ReportThread();
    ReportThread(const ReportThread&) = delete;
    ReportThread& operator=(const ReportThread&) = delete;

    /// Hands `report` to the worker, which posts it to the queue. Any thread.
    void raise(std::function<void()> report);
    /// Waits until every report raised so far is on the queue, for at most `timeout`.
    /// False when the worker did not get there in time (the rest follows later).
    bool settle(std::chrono::milliseconds timeout);

private:
    void run();

    MainThreadQueue& queue_;
    std::mutex mutex_;
    std::condition_variable work_, posted_;
    std::deque<std::function<void()>> waiting_;
    unsigned long raisedCount_ = 0, postedCount_ = 0;
    bool stopping_ = false;
    std::thread worker_;  // last, so it starts once everything it uses exists
};

} // namespace qv
