#pragma once
// Reports raised on other threads (an advert SDK's callbacks, an analytics check) wait
// here until the main thread takes them, one after another, in the order they were raised.
#include <deque>
#include <functional>
#include <mutex>

namespace qv {

class MainThreadQueue {
public:
    /// Queues `report` to run on the main thread; safe from any thread.
    void post(std::function<void()> report) {
        std::lock_guard lock(mutex_);
        reports_.push_back(std::move(report));
    }
    /// Runs, on the calling (main) thread, every report queued so far, oldest first. Reports
    /// queued while it runs wait for the next call.
    void drain() {
        std::deque<std::function<void()>> now;
        {
            std::lock_guard lock(mutex_);
            now.swap(reports_);
        }
        for (auto& report : now) report();
    }
    bool empty() const {
        std::lock_guard lock(mutex_);
        return reports_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> reports_;
};

} // namespace qv
