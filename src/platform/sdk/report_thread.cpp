#include "platform/sdk/report_thread.h"

namespace qv {

ReportThread::ReportThread(MainThreadQueue& queue) : queue_(queue), worker_([this] { run(); }) {}

ReportThread::~ReportThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_one();
    worker_.join();
}

void ReportThread::raise(std::function<void()> report) {
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(report));
        ++raisedCount_;
    }
    work_.notify_one();
}

bool ReportThread::settle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return posted_.wait_for(lock, timeout, [this] { return postedCount_ == raisedCount_; });
}

void ReportThread::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // stopping, and nothing is left to post
        auto report = std::move(waiting_.front());
        waiting_.pop_front();
        // Posting takes the queue's own lock; ours is not held meanwhile, so the main
        // thread can raise more while this one is on its way.
        lock.unlock();
        queue_.post(std::move(report));
        lock.lock();
        ++postedCount_;
        posted_.notify_all();
    }
}

} // namespace qv
