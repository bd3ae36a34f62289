/*
 * Plays a parsed script one frame at a time. The caller asks beforeFrame ahead of each frame; it
 * starts lines, expands each into small steps and returns true once a step needs a frame to pass.
 * Pointer and back-key steps take no time, while waits and glides use up frames. The first failure
 * ends the run with a message naming the file and line, and stop covers a run that is cut short
 * from outside.
 */
#include "platform/app/script_runner.h"
#include <cmath>

namespace qv {

ScriptRunner::ScriptRunner(Script script, const Expectations& expectations, ScriptHost& host)
    : script_(std::move(script)), expectations_(expectations), host_(host) {}

// Setting the finished flag also ends the loop in beforeFrame, so no later line starts.
void ScriptRunner::fail(const ScriptLine& line, const std::string& message) {
    error_ = script_.file + ":" + std::to_string(line.number) + ": " + message;
    finished_ = true;
}

void ScriptRunner::stop(const std::string& why) {
    // Keeps a late stop from turning a completed script into a failure or replacing the first
    // error.
    if (finished_) return;
    // A quit in the last frame of the last line ends the script as it meant to end.
    const Step* active = stepActive_ ? &steps_[step_ - 1] : nullptr;
    // Uses the same tests as beforeFrame, because a step stays active until the next call notices
    // that it is done. A one-frame step with done_ at 1 therefore counts as finished.
    bool stepUnfinished = active && (active->kind == Step::Seconds ? elapsed_ + lastDt_ * 0.5 < active->seconds
                                                                    : done_ < active->frames);
    bool linesLeft = next_ < script_.lines.size() || step_ < steps_.size() || stepUnfinished;
    if (linesLeft && line_) fail(*line_, why + " before the script ended");
    finished_ = true;
}

bool ScriptRunner::resolve(const ScriptLine& line, size_t i, Vec2& out) {
    std::string err;
    auto p = resolveTarget(host_, line.targets[i], &err);
    if (!p) {
        fail(line, err);
        return false;
    }
    out = *p;
    return true;
}

long ScriptRunner::framesFor(double seconds, float dt) const {
    // At least one frame, because the glide divides by this count. A time of 0.3 s at 60 frames a
    // second gives 18.
    return std::max(1L, std::lround(seconds / double(dt)));
}

void ScriptRunner::startLine(const ScriptLine& line, float dt) {
    // Points into script_.lines, so that list must not change while the script runs.
    line_ = &line;
    steps_.clear();
    step_ = 0;
    host_.world().trace().emit("script_line", {{"line", line.number}, {"command", line.text}});
    const bool held = host_.pointer().held();
    auto needFree = [&](const char* what) {
        if (held) fail(line, std::string(what) + " while the pointer is already held (add a release)");
        return !held;
    };
    Vec2 a, b;
    switch (line.op) {
    case ScriptOp::Wait:
        // The values of a step are its kind, start point, end point, frame count and seconds.
        steps_.push_back({Step::Seconds, {}, {}, 0, line.seconds});
        break;
    case ScriptOp::Frames:
        steps_.push_back({Step::Frames, {}, {}, line.frames, 0});
        break;
    case ScriptOp::Tap:
        if (!needFree("tap") || !resolve(line, 0, a)) return;
        // The frame between press and release lets the game see the pointer held; the last one
        // lets it react to the release before the next line starts.
        steps_ = {{Step::Press, {}, a}, {Step::Frames, {}, {}, 1}, {Step::Release, {}, a}, {Step::Frames, {}, {}, 1}};
        break;
    case ScriptOp::Press:
        if (!needFree("press") || !resolve(line, 0, a)) return;
        steps_ = {{Step::Press, {}, a}, {Step::Frames, {}, {}, 1}};
        break;
    case ScriptOp::Move:
        if (!resolve(line, 0, b)) return;
        // The glide starts from wherever the pointer is now, and its frame count is fixed from the
        // current dt.
        if (line.seconds > 0) steps_ = {{Step::Glide, host_.pointer().position(), b, framesFor(line.seconds, dt)}};
        else steps_ = {{Step::MoveTo, {}, b}, {Step::Frames, {}, {}, 1}};
        break;
    case ScriptOp::Release:
        if (!held) return fail(line, "release while the pointer is not held");
        steps_ = {{Step::Release, {}, host_.pointer().position()}, {Step::Frames, {}, {}, 1}};
        break;
    case ScriptOp::Drag:
        // Both ends are resolved before the press, so the drag still goes to the original spot if
        // its target object moves meanwhile.
        if (!needFree("drag") || !resolve(line, 0, a) || !resolve(line, 1, b)) return;
        steps_ = {{Step::Press, {}, a}, {Step::Frames, {}, {}, 1}};
        if (line.seconds > 0) steps_.push_back({Step::Glide, a, b, framesFor(line.seconds, dt)});
        else steps_.insert(steps_.end(), {{Step::MoveTo, {}, b}, {Step::Frames, {}, {}, 1}});
        steps_.insert(steps_.end(), {{Step::Release, {}, b}, {Step::Frames, {}, {}, 1}});
        break;
    case ScriptOp::Key:
        steps_ = {{Step::Back, {}, {}}, {Step::Frames, {}, {}, 1}};
        break;
    case ScriptOp::Screenshot: {
        std::string err;
        // Like a check, this adds no steps, so the next line starts before the same frame.
        if (!host_.screenshot(line.file, &err)) fail(line, "screenshot failed: " + err);
        break;
    }
    case ScriptOp::Expect: {
        const ExpectForm* form = expectations_.find(line.expectName);
        std::string found = form ? form->check(host_, line.args) : "unknown expectation";
        if (!found.empty()) fail(line, "failed '" + line.text + "': " + found);
        break;
    }
    case ScriptOp::Command: {
        const ScriptCommand* command = expectations_.findCommand(line.expectName);
        std::string error = command ? command->run(host_, line.args) : "unknown command";
        if (!error.empty()) return fail(line, error);
        // Gives the game one frame to act on the command before the next line.
        steps_ = {{Step::Frames, {}, {}, 1}};
        break;
    }
    }
}

bool ScriptRunner::beforeFrame(float dt) {
    lastDt_ = dt;
    // Goes round until a step claims a frame, so several instant steps and lines can run in one
    // call. False means the script has finished, well or not.
    while (!finished_) {
        if (stepActive_) {
            Step& s = steps_[step_ - 1];
            if (s.kind == Step::Glide && done_ < s.frames) {
                // Counted before the move, so the first frame already travels 1/frames of the way
                // and the last lands on the end point.
                ++done_;
                host_.pointer().moveTo(Vec2::lerp(s.from, s.to, float(done_) / float(s.frames)));
                ++framesRun_;
                return true;
            }
            if (s.kind == Step::Frames && done_ < s.frames) {
                ++done_;
                ++framesRun_;
                return true;
            }
            // Half a frame of slack so that a wait of n frames' worth ends after n frames.
            if (s.kind == Step::Seconds && elapsed_ + dt * 0.5 < s.seconds) {
                // At 60 frames a second a wait of 0.1 s gets here six times: after five frames
                // 5.5/60 is still below 0.1, after six 6.5/60 is not.
                elapsed_ += dt;
                ++framesRun_;
                return true;
            }
            stepActive_ = false;
            continue;
        }
        if (step_ < steps_.size()) {
            // step_ moves on at once, which is why the active step is found at step_ - 1.
            Step& s = steps_[step_++];
            switch (s.kind) {
            case Step::Press: host_.pointer().press(s.to); break;
            case Step::Release: host_.pointer().release(s.to); break;
            case Step::MoveTo: host_.pointer().moveTo(s.to); break;
            case Step::Back: host_.pressBack(); break;
            case Step::Glide: case Step::Frames: case Step::Seconds:
                stepActive_ = true;
                done_ = 0;
                elapsed_ = 0;
                break;
            }
            continue;
        }
        if (next_ >= script_.lines.size()) {
            finished_ = true;
            break;
        }
        startLine(script_.lines[next_++], dt);
    }
    return false;
}

} // namespace qv
