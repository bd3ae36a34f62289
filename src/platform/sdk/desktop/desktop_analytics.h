#pragma once
// The desktop analytics client: every event becomes one JSON line,
//   {"event":"LEVELS","param":"LEVEL","time":"2026-12-22T10:00:00+01:00","value":7}
// appended to a file in the data folder and flushed at once, so several runs (and several
// clients) add to one file. A file that can't be written is logged once; the game goes on.
// The dependency check runs on a thread of its own and reports through the MainThreadQueue.
#include "platform/sdk/analytics_client.h"
#include "platform/sdk/main_thread_queue.h"
#include "platform/sdk/service_pump.h"
#include "platform/sdk/wall_clock.h"
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv {

class Trace;

class DesktopAnalytics final : public AnalyticsClient, public ServicePump {
public:
    /// `filePath` is opened for appending on the first event. `trace` may be null; it,
    /// `queue` and `clock` must outlive the client. The check reports `checkResult`.
    DesktopAnalytics(std::string filePath, MainThreadQueue& queue, const WallClock& clock, Trace* trace,
                     DependencyStatus checkResult = DependencyStatus::Available);
    /// Waits for any check still running.
    ~DesktopAnalytics() override;

    void setCollectionEnabled(bool enabled) override;
    void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void defaultInstance() override;
    /// Traced as "analytics_event" {"name", "param", "value", "collected"}; written only
    /// while collection is on.
    void logEvent(const std::string& name, const std::string& parameter, int value) override;

    /// Waits, at most `timeout`, until every check started so far has finished, and posts
    /// their completions to the queue in the order they finished.
    bool settle(std::chrono::milliseconds timeout);
    /// A check's completion reaches the main thread in the first frame after it was asked for.
    void raiseDue(float unscaledDt) override;

    bool collectionEnabled() const { return collecting_; }
    const std::string& filePath() const { return path_; }

private:
    std::string path_;
    MainThreadQueue& queue_;
    const WallClock& clock_;
    Trace* trace_;
    DependencyStatus checkResult_;
    bool collecting_ = true;
    std::FILE* file_ = nullptr;
    bool failed_ = false;  // the failure was logged; it is not logged again

    std::mutex mutex_;
    std::condition_variable finished_;
    unsigned started_ = 0, handedOver_ = 0;
    std::vector<std::function<void()>> finishedChecks_;
    std::vector<std::thread> checks_;
};

} // namespace qv
