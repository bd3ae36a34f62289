#pragma once
// Plays a parsed script against a host, one frame at a time. Before each frame the
// runner executes the lines that take no time (checks, screenshots) and sets the
// pointer for the coming frame; the caller then steps the frame. Every pointer line
// ends with the frame that delivers its last edge, so the line after it sees the result.
#include "platform/app/expectations.h"
#include "platform/app/script.h"
#include "platform/app/script_host.h"
#include <string>
#include <vector>

namespace qv {

class ScriptRunner {
public:
    ScriptRunner(Script script, const Expectations& expectations, ScriptHost& host);

    /// Runs what comes before the next frame of `dt` seconds. True when the caller should
    /// now step that frame; false once the script has ended or failed.
    bool beforeFrame(float dt);
    /// Ends the run from outside (the game quit): a failure when lines were still to run, not
    /// when the quit came in the last frame of the last line.
    void stop(const std::string& why);

    bool finished() const { return finished_; }
    bool failed() const { return !error_.empty(); }
    /// "file:line: what went wrong", empty while all is well.
    const std::string& error() const { return error_; }
    /// Frames this script has asked for so far.
    long framesRun() const { return framesRun_; }

private:
    struct Step {
        enum Kind { Press, Release, MoveTo, Glide, Frames, Seconds, Back } kind;
        Vec2 from, to;
        long frames = 0;
        double seconds = 0;
    };
    void startLine(const ScriptLine& line, float dt);
    void fail(const ScriptLine& line, const std::string& message);
    bool resolve(const ScriptLine& line, size_t i, Vec2& out);
    long framesFor(double seconds, float dt) const;

    Script script_;
    const Expectations& expectations_;
    ScriptHost& host_;
    size_t next_ = 0;           // next line to start
    const ScriptLine* line_ = nullptr;
    std::vector<Step> steps_;   // what the current line still has to do
    size_t step_ = 0;
    bool stepActive_ = false;   // steps_[step_ - 1] is spending frames
    long done_ = 0;             // frames spent in the active step
    double elapsed_ = 0;        // seconds spent in an active wait
    float lastDt_ = 0;          // the frame time of the frame last asked for
    long framesRun_ = 0;
    bool finished_ = false;
    std::string error_;
};

} // namespace qv
