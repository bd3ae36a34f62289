// The monkey's command line: runs cases of random input on the real program and checks each
// run (monkey.h). See docs/fuzzing.md.
#include "monkey.h"
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves it to the program to declare this. runProgram copies the list and gives the child
// the copy, so the defaults it adds do not change this process, which the other worker threads
// share.
extern char** environ;

namespace fs = std::filesystem;
using nlohmann::json;
using namespace monkey;

namespace {

// The services' clock is fixed so that a case repeats exactly, reminders included.
constexpr const char* kNow = "2026-12-22T10:00:00";

// What the command line set. `one` is the case to play when no round is asked for; in a round it
// only carries overrides, and the three `Given` flags tell a value the user typed from a default,
// so that roundCases can pick its own events, seed and pace. `work` stays empty until main chooses
// a temporary folder. `shard` counts from 0 although the flag counts from 1.
struct Options {
    std::string exe = QV_EXE;
    std::string levels = QV_LEVELS;
    std::string self;
    fs::path work;
    bool keep = false;
    std::string round;  // "short" or "long"; empty for one case
    int shard = 0, shards = 1;
    int jobs = 1;
    long segment = 400;  // counted events per run of the program
    double timeout = 300;
    bool shrink = false;
    Case one;
    bool eventsGiven = false, seedGiven = false, paceGiven = false;
    std::string replayScript, replayData;
};

// Exits with 2, also for --help, which passes an empty reason. The same code means that the
// program could not be started or the levels list not read; 1 is kept for runs that failed their
// check.
[[noreturn]] void usage(const std::string& why) {
    if (!why.empty()) std::cerr << "monkey: " << why << "\n";
    std::cerr <<
        "usage: monkey [--round short|long [--shard I/N] [--jobs J]]\n"
        "              [--start fresh|open|level [--level N]] [--seed S] [--size WxH] [--ad-fill F] [--ad-delay S]\n"
        "              [--events N] [--pace P] [--segment N] [--timeout S] [--shrink]\n"
        "              [--replay SCRIPT --data DIR [--seed S] [--size WxH] [--ad-fill F] [--ad-delay S] [--shrink]]\n"
        "              [--exe QUORVEL] [--levels levels.json] [--work DIR] [--keep]\n";
    std::exit(2);
}

// A file that can't be opened reads as an empty string, not as an error. runProgram relies on
// this: a program that died before it opened its trace simply leaves no events.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Header lines take up lines of the file, so they shift the script line numbers the program
// reports. runCase allows for its one header line; playOnce writes none.
void writeLines(const fs::path& p, const std::vector<std::string>& header, const std::vector<std::string>& lines) {
    std::ofstream out(p);
    for (auto& h : header) out << "# " << h << "\n";
    for (auto& l : lines) out << l << "\n";
}

// Comments go to `header` and blank lines are dropped, so an index into the result is not a line
// number of the file. After replay has written the lines out again without a header, a fault of a
// script with one header line names a line one lower than in the first run.
std::vector<std::string> readScript(const fs::path& p, std::vector<std::string>* header) {
    std::vector<std::string> lines;
    std::istringstream in(readFile(p));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '#') {
            // Strips the mark and at most one space: "# abc" and "#abc" both give "abc", and a
            // lone "#" gives an empty string because the size is tested before the second
            // character is read.
            if (header) header->push_back(line.substr(line.size() > 1 && line[1] == ' ' ? 2 : 1));
        } else if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

/// One run of the program, its output to `dir`.
struct Launch {
    std::vector<std::string> args;  // after the program
    fs::path dir, data, script;
};

// Builds the arguments for the real run and also for the command line printed in a failure report,
// so the two can't drift apart. `runSeed` is the seed of this one run, not the case's seed.
std::vector<std::string> programArgs(const Case& c, uint64_t runSeed, const fs::path& data, const fs::path& script,
                                     const fs::path& trace) {
    std::vector<std::string> args = {"--headless", "--data-dir", data.string(), "--script", script.string(), "--trace",
                                     trace.string(), "--seed", std::to_string(runSeed), "--width", std::to_string(c.width),
                                     "--height", std::to_string(c.height), "--ad-fill", std::to_string(c.adFill), "--now", kNow};
    // A negative delay means that the settings decide, so the flag has to be left out; 0 is a real
    // value and is passed on.
    if (c.adDelay >= 0) args.insert(args.end(), {"--ad-delay", std::to_string(c.adDelay)});
    return args;
}

// Starts the program, waits for it with a time limit and gathers what it left: how it ended, its
// output, its trace and its save. It judges nothing; check does that. The caller must have removed
// an old trace, or a run that dies early would be credited with the events of the run before.
RunResult runProgram(const Options& o, const std::vector<std::string>& args, const fs::path& output, const fs::path& trace,
                     const fs::path& data) {
    RunResult r;
    std::vector<std::string> argv = {o.exe};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    // The pointers refer into the strings of `argv`, so they are taken only once that vector is
    // complete: a later push_back could move the strings and leave the pointers dangling. The null
    // at the end is how the child finds the end of the list. The environment below follows the
    // same order.
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    // Adds a variable only when the caller's environment does not have it, so a developer can
    // still choose a real video driver from the shell. The comparison includes the "=", so that a
    // longer name with the same beginning does not count as a match.
    auto setDefault = [&](const std::string& key, const std::string& value) {
        for (auto& e : env)
            if (e.compare(0, key.size() + 1, key + "=") == 0) return;
        env.push_back(key + "=" + value);
    };
    setDefault("SDL_VIDEODRIVER", "dummy");
    setDefault("SDL_AUDIODRIVER", "dummy");
    setDefault("UBSAN_OPTIONS", "print_stacktrace=1");
    std::vector<char*> cenv;
    for (auto& e : env) cenv.push_back(e.data());
    cenv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Standard error shares the descriptor opened for standard output, so both write at one common
    // file position and their lines stay in the order they were written instead of overwriting
    // each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    // posix_spawn takes a path and does not search PATH. It returns the error number instead of
    // setting errno, which is why `rc` goes to strerror.
    int rc = posix_spawn(&pid, o.exe.c_str(), &actions, nullptr, cargv.data(), cenv.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        std::cerr << "monkey: can't start " << o.exe << ": " << std::strerror(rc) << "\n";
        std::exit(2);
    }
    int status = 0;
    auto begin = std::chrono::steady_clock::now();
    // Polls every 5 ms, since waitpid has no time limit of its own. The clock is a steady one, so
    // a change of the system time can't trigger the limit.
    while (true) {
        pid_t w = ::waitpid(pid, &status, WNOHANG);
        if (w == pid) break;
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() > o.timeout) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            // After the kill the blocking waitpid collects the child, so no zombie stays behind
            // and nothing writes to the files while they are read. With timedOut set, `exited`
            // stays false even if the child managed to end by itself just before the signal.
            r.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!r.timedOut && WIFEXITED(status)) {
        r.exited = true;
        r.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        r.signal = WTERMSIG(status);
    }
    r.output = readFile(output);
    std::istringstream in(readFile(trace));
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        json j = json::parse(line, nullptr, false);
        // A line cut off in the middle of a write marks the trace as unreadable, but the events
        // that did parse are kept, so the checker can still say how far the run came.
        if (j.is_discarded()) r.traceReadable = false;
        else r.trace.push_back(std::move(j));
    }
    fs::path prefs = data / "prefs.json";
    // Keeps two cases apart: with no file endSaveMissing is set, while a file that is not a JSON
    // object leaves both endSaveMissing false and endSave empty.
    if (!fs::exists(prefs)) {
        r.endSaveMissing = true;
    } else {
        json j = json::parse(readFile(prefs), nullptr, false);
        if (j.is_object()) r.endSave = std::move(j);
    }
    return r;
}

// Makes `to` an exact copy: it is removed first, so nothing from an earlier run survives in it. A
// missing source gives an empty folder. The two paths must not be the same or lie inside each
// other, as the target is deleted before the copy.
void copyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    if (fs::exists(from)) fs::copy(from, to, fs::copy_options::recursive);
}

// Gives null both for a missing file and for one that does not parse; check takes null as a fresh
// install.
json readSave(const fs::path& data) {
    fs::path p = data / "prefs.json";
    if (!fs::exists(p)) return json();
    json j = json::parse(readFile(p), nullptr, false);
    return j.is_discarded() ? json() : j;
}

// Exits when the list can't be read, because without it the checker could not tell a broken level
// from one that is not made yet.
std::vector<int> builtLevels(const Options& o) {
    std::string err;
    auto levels = readLevels(o.levels, &err);
    if (!err.empty()) {
        std::cerr << "monkey: " << err << "\n";
        std::exit(2);
    }
    std::vector<int> out;
    for (auto& l : levels)
        if (l.built) out.push_back(l.level);
    return out;
}

// The totals of one case. `events` holds the counted events that were reached, not all that were
// written, so the summary does not claim input that a quit cut off.
struct CaseResult {
    Case c;
    long events = 0, runs = 0, quits = 0, guarded = 0;
    bool failed = false;
    std::string report;
};

// Keeps the lines of parallel cases from mixing on standard output. It is not recursive: shrink
// locks it for its progress lines, so runCase must not be called with it held. The workers lock it
// only after runCase has returned.
std::mutex printLock;

std::string quoteArgs(const std::string& exe, const std::vector<std::string>& args) {
    std::string s = exe;
    for (auto& a : args) s += " " + a;
    return s;
}

/// Plays one script over a copy of a start folder and checks the run.
Verdict playOnce(const Options& o, const Case& c, uint64_t runSeed, const std::vector<std::string>& lines,
                 const fs::path& startData, const fs::path& dir, const std::vector<int>& built, RunResult* out = nullptr) {
    // The run works on a copy of `startData`, which stays as it was, so shrink can call this
    // hundreds of times from the same state. The old trace is removed in case the new run dies
    // before it writes one, and the save to compare with is read from the start folder because the
    // run changes its own copy.
    fs::create_directories(dir);
    fs::path data = dir / "data", script = dir / "run.script", trace = dir / "trace.jsonl", output = dir / "output.txt";
    copyFolder(startData, data);
    writeLines(script, {}, lines);
    fs::remove(trace);
    RunResult r = runProgram(o, programArgs(c, runSeed, data, script, trace), output, trace, data);
    Verdict v = check(r, readSave(startData), built);
    if (out) *out = std::move(r);
    return v;
}

/// Cuts a failing script down: deletes ever smaller chunks of its events while the run still
/// fails the same way. Returns the shortest script found.
std::vector<std::string> shrink(const Options& o, const Case& c, uint64_t runSeed, std::vector<std::string> lines,
                                size_t preamble, const fs::path& startData, const fs::path& dir,
                                const std::vector<int>& built, const std::string& signature) {
    // The head is kept out of the cutting, since without the way into the level the rest would
    // play somewhere else. repairScript must leave these lines as they are, because the body is
    // later taken from the repaired script by skipping `preamble` lines.
    std::vector<std::string> head(lines.begin(), lines.begin() + long(preamble));
    std::vector<std::string> body(lines.begin() + long(preamble), lines.end());
    int tries = 0;
    // With 400 events the chunks are 200, 100, 50, 25, 12, 6, 3 and 1. Each try is a full run of
    // the program, so the number of tries is capped at 400 over all chunk sizes.
    for (size_t chunk = std::max<size_t>(1, body.size() / 2); chunk >= 1 && tries < 400; chunk /= 2) {
        for (size_t i = 0; i < body.size() && tries < 400;) {
            std::vector<std::string> cut = body;
            cut.erase(cut.begin() + long(i), cut.begin() + long(std::min(body.size(), i + chunk)));
            std::vector<std::string> whole = head;
            whole.insert(whole.end(), cut.begin(), cut.end());
            whole = repairScript(whole);
            ++tries;
            Verdict v = playOnce(o, c, runSeed, whole, startData, dir / "try", built);
            // The signature must match too; otherwise a cut that uncovers some other fault would
            // be taken, and the result would no longer show the one being looked for.
            if (!v.ok() && v.signature() == signature) {
                // Takes the repaired lines, not the plain cut, because those are the ones that
                // were seen to fail. `i` stays where it is: the lines after the deleted chunk have
                // moved up to it and are tried next.
                body = std::vector<std::string>(whole.begin() + long(preamble), whole.end());
                std::lock_guard<std::mutex> lock(printLock);
                std::cout << "  shrink: " << body.size() << " events still fail (" << v.faults.front() << ")\n";
            } else {
                i += chunk;
            }
        }
        if (chunk == 1) break;
    }
    std::vector<std::string> whole = head;
    whole.insert(whole.end(), body.begin(), body.end());
    return whole;
}

// Plays one case as a chain of runs. The data folder is carried over, so each run starts from the
// save the one before left, and the chain stops at the first failing run. The case's own folder is
// wiped first, so two cases played at the same time must not share a `dir`; main names it after
// the case.
CaseResult runCase(const Options& o, const Case& c, const fs::path& dir, const std::vector<int>& built) {
    CaseResult res;
    res.c = c;
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path data = dir / "data";
    fs::create_directories(data);
    // A fresh install gets no prefs.json at all, as on a first start.
    if (json save = startSave(c); !save.is_null()) std::ofstream(data / "prefs.json") << save.dump();

    Generator gen(c);
    // A quit or a guarded re-entry ends a run early, perhaps after very few events, so the event
    // count alone might not end the loop in reasonable time. For 2000 events in segments of 400
    // the limit is 5 * 4 + 200 = 220 runs.
    const long maxRuns = c.events / std::max(1L, o.segment) * 4 + 200;
    while (res.events < c.events && res.runs < maxRuns) {
        long want = std::min(o.segment, c.events - res.events);
        Generator::Segment seg = gen.next(want);
        // Gives every run its own seed that can be worked out again: case seed 7 and run 2 give 7
        // * 1000003 + 2 = 7000023.
        uint64_t runSeed = c.seed * 1000003ull + uint64_t(res.runs);
        fs::path start = dir / "start";
        // Saved before the run changes it: this copy is what the checker compares with and what a
        // replay starts from.
        copyFolder(data, start);
        const std::vector<std::string> header = {"monkey " + c.name() + ", run " + std::to_string(res.runs) +
                                                 " (program seed " + std::to_string(runSeed) + ")"};
        fs::path script = dir / "run.script", trace = dir / "trace.jsonl", output = dir / "output.txt";
        writeLines(script, header, seg.lines);
        fs::remove(trace);
        RunResult r = runProgram(o, programArgs(c, runSeed, data, script, trace), output, trace, data);
        Verdict v = check(r, readSave(start), built);
        ++res.runs;
        // Counted events that ran: every line up to the one the run ended in.
        const int first = int(header.size()) + 1;  // the file line of seg.lines[0]
        long ran = 0;
        for (size_t i = 0; i < seg.lines.size(); ++i)
            if (seg.counted[i] && (v.ending == Ending::Finished || int(i) + first <= v.lastLine)) ++ran;
        res.events += ran;
        res.quits += v.ending == Ending::Quit;
        res.guarded += v.ending == Ending::Guarded;
        if (v.ok()) continue;

        // Keep what reproduces it: the script, the folder it started from, the trace.
        res.failed = true;
        // `runs` has already been raised, so 1 is taken off to match the run number in the
        // script's header.
        fs::path keep = dir / ("failure-run" + std::to_string(res.runs - 1));
        fs::create_directories(keep);
        copyFolder(start, keep / "start");
        fs::copy_file(script, keep / "run.script", fs::copy_options::overwrite_existing);
        // The trace may not exist when the program died early. The output file needs no such test,
        // as starting the program creates it.
        if (fs::exists(trace)) fs::copy_file(trace, keep / "trace.jsonl", fs::copy_options::overwrite_existing);
        fs::copy_file(output, keep / "output.txt", fs::copy_options::overwrite_existing);
        std::ostringstream rep;
        rep << "FAILED " << c.name() << " in run " << res.runs - 1 << " after " << res.events << " events:\n";
        for (size_t i = 0; i < v.faults.size() && i < 12; ++i) rep << "  " << v.faults[i] << "\n";
        if (v.faults.size() > 12) rep << "  ... and " << v.faults.size() - 12 << " more\n";
        // These flags carry the seed of the run, not of the case, since --replay hands its seed
        // straight to the program. Pace and event count are missing on purpose: they only shape
        // how a script is written, and this one is already written.
        std::string sizeFlags = " --seed " + std::to_string(runSeed) + " --size " + std::to_string(c.width) + "x" +
                                std::to_string(c.height) + " --ad-fill " + std::to_string(c.adFill) +
                                (c.adDelay >= 0 ? " --ad-delay " + std::to_string(c.adDelay) : "");
        rep << "  replay the case:   " << o.self << " " << c.flags() << " --segment " << o.segment << " --exe " << o.exe << "\n";
        rep << "  replay the run:    " << o.self << " --replay " << (keep / "run.script").string() << " --data "
            << (keep / "start").string() << sizeFlags << " --exe " << o.exe << "\n";
        rep << "  cut it down:       (the same) --shrink\n";
        rep << "  the program alone: cp -r " << (keep / "start").string() << " /tmp/qv-replay && "
            << quoteArgs(o.exe, programArgs(c, runSeed, "/tmp/qv-replay", keep / "run.script", "/tmp/qv-replay.jsonl")) << "\n";
        if (o.shrink) {
            auto cut = shrink(o, c, runSeed, seg.lines, seg.preamble, keep / "start", keep, built, v.signature());
            writeLines(keep / "shrunk.script", {"cut down from run.script: still " + v.signature()}, cut);
            rep << "  cut down to " << cut.size() << " lines: " << (keep / "shrunk.script").string() << "\n";
        }
        res.report = rep.str();
        break;
    }
    return res;
}

/// The cases of a round: the fresh install, the open save and every built level, each at one
/// of several window sizes and advert fill rates.
std::vector<Case> roundCases(const Options& o, const std::vector<int>& built) {
    struct Size {
        int w, h;
    };
    // Portrait like a phone, the reference size, landscape with bands, a tablet, tiny, tall.
    const Size sizes[] = {{540, 960}, {360, 640}, {960, 540}, {768, 1024}, {1080, 1920}, {120, 200}, {600, 1400}};
    const double fills[] = {1, 0, 0.5, 0.8};
    // The settings' load time, at once, and slow enough for a scene or two to pass meanwhile.
    const double delays[] = {-1, 0, 4};
    std::vector<Case> base;
    // The order of this list matters: a case's position decides its window size, fill rate, load
    // time and shard, so a new entry in the middle changes the settings of those after it.
    base.push_back({Start::Fresh});
    base.push_back({Start::Open});
    for (int l : built) {
        Case c;
        c.start = Start::Level;
        c.level = l;
        base.push_back(c);
    }
    const bool isLong = o.round == "long";
    // In a long round --events is the total shared by the cases, in a short one it is the number
    // for each case.
    const long perCase = o.eventsGiven ? (isLong ? std::max(1L, o.one.events / long(base.size())) : o.one.events) : 2000;
    // A long round plays every case once per seed, in chunks, until the events are spent.
    const long chunk = isLong ? std::min(perCase, 5000L) : perCase;
    // Rounds up. With 12000 events per case and chunks of 5000 there are 3 passes, and so 15000
    // events per case are asked for.
    const int passes = isLong ? int((perCase + chunk - 1) / chunk) : 1;
    std::vector<Case> out;
    const uint64_t seed0 = o.seedGiven ? o.one.seed : 1;
    size_t index = 0;
    for (int pass = 0; pass < passes; ++pass)
        for (const Case& b : base) {
            Case c = b;
            c.seed = seed0 + uint64_t(pass);
            // Fill rate and load time move on more slowly than the size, which gives many
            // combinations without playing them all. In pass 0, index 9 gets sizes[9 % 7 = 2],
            // 960x540, then fills[9 / 7 = 1], 0, and delays[9 / 3 % 3 = 0], the settings' own.
            c.width = sizes[(index + size_t(pass)) % std::size(sizes)].w;
            c.height = sizes[(index + size_t(pass)) % std::size(sizes)].h;
            c.adFill = fills[(index / std::size(sizes) + size_t(pass)) % std::size(fills)];
            c.adDelay = delays[(index / 3 + size_t(pass)) % std::size(delays)];
            c.events = chunk;
            c.pace = o.paceGiven ? o.one.pace : isLong ? 1 : 0.35;
            // `index` also counts the cases this shard leaves out, so a case has the same settings
            // however the round is split, and shards 1 to N together play each case once.
            if (int(index % size_t(o.shards)) == o.shard) out.push_back(c);
            ++index;
        }
    return out;
}

// Plays a kept script once from a kept folder. The case's seed is used directly as the program's
// seed, so --seed must be the one from the report's replay line. Returns 1 for a fault even when
// it was cut down, so a script can be tested by its exit code.
int replay(const Options& o, const std::vector<int>& built) {
    std::vector<std::string> header;
    auto lines = readScript(o.replayScript, &header);
    fs::path dir = o.work / "replay";
    RunResult r;
    Case c = o.one;
    Verdict v = playOnce(o, c, c.seed, lines, o.replayData, dir, built, &r);
    if (v.ok()) {
        std::cout << "monkey: the script plays without a fault (" << lines.size() << " lines, ending "
                  << (v.ending == Ending::Finished ? "finished" : v.ending == Ending::Quit ? "by a quit" : "at a guarded re-entry")
                  << ")\n";
        return 0;
    }
    std::cout << "FAILED " << o.replayScript << ":\n";
    for (auto& f : v.faults) std::cout << "  " << f << "\n";
    if (o.shrink) {
        // The preamble is whatever comes before the first counted gesture of a level case.
        // A level case's scripts begin with their way into the level (wait, level N, wait).
        size_t preamble = lines.size() >= 3 && lines[1].rfind("level ", 0) == 0 ? 3 : 0;
        auto cut = shrink(o, c, c.seed, lines, preamble, o.replayData, dir, built, v.signature());
        // Written beside the script: run.script becomes run.shrunk.script, and the original is
        // kept.
        fs::path out = fs::path(o.replayScript).replace_extension(".shrunk.script");
        writeLines(out, {"cut down from " + o.replayScript + ": still " + v.signature()}, cut);
        std::cout << "  cut down to " << cut.size() << " lines: " << out.string() << "\n";
    }
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    o.self = argv[0];
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves `i` on to the value, so the loop does not take that value for the next flag.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage(a + " needs a value");
            return argv[++i];
        };
        auto whole = [&](const std::string& v, long lo, long hi) {
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            // strtol stops at the first character it can't use, so `*end` refuses input such as
            // "12x"; the empty string has to be tested separately because nothing is left over
            // there.
            if (v.empty() || *end || n < lo || n > hi) usage(a + ": '" + v + "' is not a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
            return n;
        };
        auto real = [&](const std::string& v, double lo, double hi) {
            char* end = nullptr;
            double n = std::strtod(v.c_str(), &end);
            // Written as a negated "inside the range" because strtod accepts "nan", for which
            // every comparison is false; "n < lo || n > hi" would let it through.
            if (v.empty() || *end || !(n >= lo && n <= hi)) usage(a + ": '" + v + "' is not a number from " + std::to_string(lo) + " to " + std::to_string(hi));
            return n;
        };
        if (a == "--exe") o.exe = value();
        else if (a == "--levels") o.levels = value();
        else if (a == "--work") o.work = value();
        else if (a == "--keep") o.keep = true;
        else if (a == "--round") {
            o.round = value();
            if (o.round != "short" && o.round != "long") usage("--round is short or long");
        } else if (a == "--shard") {
            std::string v = value();
            size_t slash = v.find('/');
            if (slash == std::string::npos) usage("--shard is I/N");
            // N is read first because it is the upper limit for I. "2/4" gives shards = 4 and
            // shard = 1.
            o.shards = int(whole(v.substr(slash + 1), 1, 1000));
            o.shard = int(whole(v.substr(0, slash), 1, o.shards)) - 1;
        } else if (a == "--jobs") o.jobs = int(whole(value(), 1, 64));
        else if (a == "--segment") o.segment = whole(value(), 1, 100000);
        else if (a == "--timeout") o.timeout = real(value(), 1, 86400);
        else if (a == "--shrink") o.shrink = true;
        else if (a == "--start") {
            std::string v = value();
            if (v == "fresh") o.one.start = Start::Fresh;
            else if (v == "open") o.one.start = Start::Open;
            else if (v == "level") o.one.start = Start::Level;
            else usage("--start is fresh, open or level");
        } else if (a == "--level") o.one.level = int(whole(value(), 1, 62));
        else if (a == "--seed") { o.one.seed = uint64_t(whole(value(), 0, 1L << 40)); o.seedGiven = true; }
        else if (a == "--size") {
            std::string v = value();
            size_t x = v.find('x');
            if (x == std::string::npos) usage("--size is WxH");
            o.one.width = int(whole(v.substr(0, x), 64, 8192));
            o.one.height = int(whole(v.substr(x + 1), 64, 8192));
        } else if (a == "--ad-fill") o.one.adFill = real(value(), 0, 1);
        else if (a == "--ad-delay") o.one.adDelay = real(value(), 0, 600);
        else if (a == "--events") { o.one.events = whole(value(), 1, 1L << 40); o.eventsGiven = true; }
        else if (a == "--pace") { o.one.pace = real(value(), 0, 10); o.paceGiven = true; }
        else if (a == "--replay") o.replayScript = value();
        else if (a == "--data") o.replayData = value();
        else if (a == "--help" || a == "-h") usage("");
        else usage("unknown flag " + a);
    }
    // A round takes its levels from the list and a replay finds the level in its script, so only a
    // single case needs --level.
    if (o.one.start == Start::Level && o.one.level == 0 && o.round.empty() && o.replayScript.empty())
        usage("--start level needs --level N");
    bool ownWork = o.work.empty();
    if (ownWork) o.work = fs::temp_directory_path() / ("qv-monkey-" + std::to_string(::getpid()));
    fs::create_directories(o.work);
    // Made absolute so that the folders in the printed replay commands still fit when the commands
    // are run from another directory.
    o.work = fs::absolute(o.work);
    const std::vector<int> built = builtLevels(o);

    if (!o.replayScript.empty()) {
        if (o.replayData.empty()) usage("--replay needs --data DIR (the folder the run started from)");
        return replay(o, built);
    }

    std::vector<Case> cases;
    if (o.round.empty()) {
        if (o.one.start == Start::Level && std::find(built.begin(), built.end(), o.one.level) == built.end())
            std::cerr << "monkey: level " << o.one.level << " is not built; played anyway\n";
        cases.push_back(o.one);
    } else {
        cases = roundCases(o, built);
    }

    auto began = std::chrono::steady_clock::now();
    std::vector<CaseResult> results(cases.size());
    // Shared by the workers: each increment hands out an index once, so no case is played twice
    // and a slow case does not hold up the others. `results` already has its full size and each
    // worker writes only the slots it drew, so the vector never grows under another thread.
    std::atomic<size_t> nextCase{0};
    auto worker = [&] {
        for (size_t i; (i = nextCase++) < cases.size();) {
            CaseResult r = runCase(o, cases[i], o.work / cases[i].name(), built);
            std::lock_guard<std::mutex> lock(printLock);
            std::cout << (r.failed ? "FAIL " : "ok   ") << cases[i].name() << ": " << r.events << " events in " << r.runs
                      << " runs (" << r.quits << " ended by a quit, " << r.guarded << " at a guarded re-entry)\n";
            if (r.failed) std::cout << r.report;
            std::cout.flush();
            results[i] = std::move(r);
        }
    };
    std::vector<std::thread> pool;
    // No more threads than cases. A shard may get no case at all; then no thread starts, and the
    // summary shows 0 cases.
    for (int j = 0; j < std::min<int>(o.jobs, int(cases.size())); ++j) pool.emplace_back(worker);
    for (auto& t : pool) t.join();

    long events = 0, runs = 0, failed = 0;
    std::set<uint64_t> seeds;
    for (auto& r : results) {
        events += r.events;
        runs += r.runs;
        failed += r.failed;
        seeds.insert(r.c.seed);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << "monkey: " << cases.size() << " cases, " << events << " events, " << runs << " runs of the program, seeds "
              << (seeds.empty() ? 0 : *seeds.begin()) << ".." << (seeds.empty() ? 0 : *seeds.rbegin()) << ", " << failed
              << " failed, " << long(seconds) << " s\n";
    // Only a folder that was made here is deleted, and only after a round or case without
    // failures; one given by --work may hold the user's own files.
    if (failed == 0 && ownWork && !o.keep) fs::remove_all(o.work);
    else std::cout << "monkey: files in " << o.work.string() << "\n";
    return failed == 0 ? 0 : 1;
}
