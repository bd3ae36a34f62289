#pragma once
// The trace: one JSON line per observable event, stamped with frame and game time.
#include <nlohmann/json.hpp>
#include <fstream>
#include <functional>
#include <string>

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

private:
    const Clock& clock_;
    std::ofstream out_;
};

} // namespace qv
