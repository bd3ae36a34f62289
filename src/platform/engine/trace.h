#pragma once
// The trace: one JSON line per observable event, stamped with frame and game time.
#include <nlohmann/json.hpp>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace qv {

class Clock;

class Trace {
public:
    explicit Trace(const Clock& clock) : clock_(clock) {}
    /// Starts writing to `path` (truncated). Returns false if it can't be opened.
    bool open(const std::string& path);
    /// Records an event of `kind` with extra fields.
    void emit(const std::string& kind, nlohmann::json fields = nlohmann::json::object());
    /// Tests can watch events as they are emitted.
    std::function<void(const nlohmann::json&)> listener;
    /// Keeps every event from now on in memory, so a script can check what has happened so far.
    void keepHistory() { keepHistory_ = true; }
    bool keepsHistory() const { return keepHistory_; }
    /// The events kept since `keepHistory`, in the order they were emitted.
    const std::vector<nlohmann::json>& history() const { return history_; }

private:
    const Clock& clock_;
    std::ofstream out_;
    bool keepHistory_ = false;
    std::vector<nlohmann::json> history_;
};

} // namespace qv
