#include "platform/sdk/desktop/desktop_analytics.h"
#include "platform/engine/log.h"
#include "platform/engine/trace.h"
#include "platform/store/durable_file.h"
#include <nlohmann/json.hpp>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qv {

namespace {

// Events are written on the main thread: a named pipe (or any other file that is not a
// regular one) in the file's place must fail the open, never wait for a reader.
std::FILE* openForAppending(const std::string& path, std::string& why) {
    int fd = openRegularFile(path, O_WRONLY | O_APPEND | O_CREAT, why);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, "ab");
    if (!f) {
        why = std::strerror(errno);
        ::close(fd);
    }
    return f;
}

} // namespace

DesktopAnalytics::DesktopAnalytics(std::string filePath, MainThreadQueue& queue, const WallClock& clock, Trace* trace,
                                   DependencyStatus checkResult)
    : path_(std::move(filePath)), queue_(queue), clock_(clock), trace_(trace), checkResult_(checkResult) {}

DesktopAnalytics::~DesktopAnalytics() {
    for (auto& t : checks_) t.join();
    if (file_) std::fclose(file_);
}

void DesktopAnalytics::setCollectionEnabled(bool enabled) {
    collecting_ = enabled;
    if (trace_) trace_->emit("analytics_collection", {{"enabled", enabled}});
}

void DesktopAnalytics::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    {
        std::lock_guard lock(mutex_);
        ++started_;
    }
    // The thread owns copies of what it needs and touches only the finished list.
    checks_.emplace_back([this, result = checkResult_, done = std::move(done)]() mutable {
        {
            std::lock_guard lock(mutex_);
            finishedChecks_.push_back([result, done = std::move(done)] {
                if (done) done(result);
            });
        }
        finished_.notify_all();
    });
}

bool DesktopAnalytics::settle(std::chrono::milliseconds timeout) {
    std::vector<std::function<void()>> ready;
    bool all;
    {
        std::unique_lock lock(mutex_);
        all = finished_.wait_for(lock, timeout, [this] { return handedOver_ + finishedChecks_.size() == started_; });
        ready.swap(finishedChecks_);
        handedOver_ += unsigned(ready.size());
    }
    // Handed to the queue from here rather than from the check's thread, so that they take
    // the same place among the other services' reports in every run.
    for (auto& r : ready) queue_.post(std::move(r));
    return all;
}

void DesktopAnalytics::raiseDue(float) {
    if (!settle(std::chrono::milliseconds(2000)))
        log::once(log::Level::Warn, "analytics-settle", "analytics: the dependency check is late; it reports later");
}

// The desktop client has no app instance to make: the file is opened on the first event.
void DesktopAnalytics::defaultInstance() {}

void DesktopAnalytics::logEvent(const std::string& name, const std::string& parameter, int value) {
    if (trace_)
        trace_->emit("analytics_event", {{"name", name}, {"param", parameter}, {"value", value}, {"collected", collecting_}});
    if (!collecting_) return;
    std::string line;
    try {
        line = nlohmann::json{{"time", isoLocal(clock_.now())}, {"event", name}, {"param", parameter}, {"value", value}}
                   .dump() + "\n";
    } catch (const nlohmann::json::exception&) {
        log::error("analytics: an event whose name is not valid UTF-8 was not written");
        return;
    }
    std::string why;
    if (!file_) file_ = openForAppending(path_, why);
    bool ok = file_ && std::fwrite(line.data(), 1, line.size(), file_) == line.size() && std::fflush(file_) == 0;
    if (ok) return;
    if (why.empty()) why = std::strerror(errno);
    if (!failed_)
        log::error("analytics: can't write '" + path_ + "' (" + why +
                   "); events are not kept while it fails");
    failed_ = true;
    // The next event tries again from a fresh open, in case the folder comes back.
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

} // namespace qv
