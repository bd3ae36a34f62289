/*
 * Tests PreferencesStore against real files in a temporary folder. A test prepares what is on
 * disk, opens a store on it (loading happens in the constructor), sets values, saves, and then
 * judges the result by the file's bytes, the captured log lines, the traced events or a second
 * store opened on the same path. The cases cover round trips, skipped saves, unreadable files
 * being set aside, failing saves and a process killed while saving. A LogCapture is created before
 * the action whose lines it should hold, and the first two files of a save are always prefs.json
 * and the prefs.json.tmp next to it.
 */
#include "platform/engine/clock.h"
#include "platform/engine/log.h"
#include "platform/engine/trace.h"
#include "platform/store/preferences.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qv;
using qv::test::LogCapture;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Reads in binary mode so that contents can be compared byte for byte. A file that can't be opened
// gives an empty string rather than an error.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// A fresh folder per test, removed afterwards.
class StoreTest : public ::testing::Test {
protected:
    // Directory iteration has no fixed order, so callers with more than one copy must not rely on
    // positions in the result.
    std::vector<fs::path> setAsideFiles() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().starts_with("prefs.json.broken-")) out.push_back(e.path());
        return out;
    }
    // Members are initialised in declaration order: the folder must exist before dir and file are
    // derived from it.
    qv::test::TempDir temp{"qv-store-"};
    fs::path dir = temp.path;
    std::string file = (dir / "prefs.json").string();
};

} // namespace

TEST_F(StoreTest, ValuesSurviveAcrossInstancesAndMissingKeysGiveTheDefault) {
    // The keys cover what JSON has to escape, an empty name, non-ASCII text and something that
    // looks like a path; the values include both ends of the int range.
    const std::vector<std::pair<std::string, int>> values = {
        {"n", 1}, {"", 0}, {"with space", -1}, {"ünïcode ключ", INT_MAX}, {"quote\"and\\slash", INT_MIN}, {"../../evil", 7}};
    {
        // The inner scope destroys the first store before the second one opens the file, so the
        // values can only come from disk.
        PreferencesStore s(file);
        EXPECT_EQ(s.size(), 0u);
        for (auto& [k, v] : values) s.setInt(k, v);
        s.setInt("n", 2);  // overwrites
        ASSERT_TRUE(s.save());
    }
    PreferencesStore again(file);
    EXPECT_EQ(again.size(), values.size());
    EXPECT_EQ(again.getInt("n", 0), 2);
    for (auto& [k, v] : values)
        if (k != "n") {
            EXPECT_TRUE(again.hasKey(k)) << k;
            // The default 12345 is not among the stored values, so a key that was lost can't pass
            // as found.
            EXPECT_EQ(again.getInt(k, 12345), v) << k;
        }
    EXPECT_FALSE(again.hasKey("missing"));
    EXPECT_EQ(again.getInt("missing", 42), 42);
    // A readable JSON object of the same keys, and nothing else in the folder: keys never make paths.
    json j = json::parse(slurp(file));
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j.size(), values.size());
    EXPECT_NE(slurp(file).find('\n'), std::string::npos);
    // One entry also means that the save left neither a temporary file nor a set-aside copy
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(StoreTest, AKeyThatIsNotUtf8IsRefusedWithALogLine) {
    LogCapture log;
    PreferencesStore s(file);
    // The byte 0xff never occurs in valid UTF-8, and JSON text can't carry it.
    s.setInt("bad\xff", 1);
    EXPECT_FALSE(s.hasKey("bad\xff"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(s.save()) << "one refused key must not block later saves";
}

TEST_F(StoreTest, EachSaveThatWritesIsTracedAndASaveOfWhatTheFileHoldsWritesNothing) {
    Clock clock;
    Trace trace(clock);
    std::vector<json> events;
    trace.listener = [&](const json& e) { events.push_back(e); };
    // Every write renames a new file over the old one, so the inode tells a write apart.
    auto inode = [&]() -> ino_t {
        struct stat st {};
        // 0 stands for a missing file. While a save renames its new file into place, the old one
        // still exists, so two successive versions can't share an inode number.
        return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    PreferencesStore s(file, &trace);
    ASSERT_TRUE(s.save()) << "a first run writes the file, even empty";
    EXPECT_NE(inode(), 0u);
    s.setInt("a", 1);
    s.setInt("b", 2);
    ASSERT_TRUE(s.save());
    ino_t written = inode();
    ASSERT_TRUE(s.save());
    s.setInt("a", 1);  // the same value again changes nothing
    ASSERT_TRUE(s.save());
    EXPECT_EQ(inode(), written) << "a save with nothing changed must not replace the file";
    // Four saves so far but two events: the empty first write and the one with a and b.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["event"], "store_saved");
    EXPECT_EQ(events[1]["keys"], 2);

    // A store that has just read the file has nothing to write either...
    PreferencesStore again(file, &trace);
    ASSERT_TRUE(again.save());
    EXPECT_EQ(inode(), written);
    EXPECT_EQ(events.size(), 2u);
    // ...until a value changes.
    again.setInt("b", 3);
    ASSERT_TRUE(again.save());
    EXPECT_NE(inode(), written);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(PreferencesStore(file).getInt("b", 0), 3);
}

struct BrokenFile {
    const char* label;
    // A std::string rather than a C string, because the contents may include a zero byte.
    std::string bytes;
    const char* why;  // what the log line must say
};

class BrokenFiles : public StoreTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenFiles, AreKeptAsideAndTheStoreStartsFromDefaults) {
    const BrokenFile& c = GetParam();
    { std::ofstream(file, std::ios::binary) << c.bytes; }
    LogCapture log;
    PreferencesStore s(file);

    EXPECT_EQ(s.size(), 0u);
    EXPECT_EQ(s.getInt("a", 7), 7);
    ASSERT_EQ(log.lines.size(), 1u);
    const std::string& line = log.lines[0];
    auto aside = setAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(s.setAsidePath(), aside[0].string());
    EXPECT_EQ(slurp(aside[0]), c.bytes) << "the unreadable file is kept byte for byte";
    // Setting aside moves the file away, which leaves the name free for the next save.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_NE(line.find(file), std::string::npos) << line;
    EXPECT_NE(line.find(aside[0].string()), std::string::npos) << line;
    EXPECT_NE(line.find(c.why), std::string::npos) << line;

    s.setInt("a", 3);
    ASSERT_TRUE(s.save());
    EXPECT_EQ(PreferencesStore(file).getInt("a", 0), 3);
    // Saving again under the original name must leave the copy untouched.
    EXPECT_EQ(slurp(aside[0]), c.bytes);
}

// The explicit length 11 keeps the zero byte and what follows it; without it the string would end
// after two bytes. The labels become part of the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, BrokenFiles, ::testing::Values(
    BrokenFile{"garbage", std::string("\xff\xfe\x00garbage\x01", 11), "not valid JSON"},
    BrokenFile{"empty", "", "empty"},
    BrokenFile{"array", "[1, 2, 3]", "not a JSON object"},
    BrokenFile{"truncated", R"({"a": 1, "b": )", "not valid JSON"}),
    [](const auto& info) { return std::string(info.param.label); });

struct BadValue {
    const char* label;
    const char* value;  // the JSON of the one bad value
};

class BadValues : public StoreTest, public ::testing::WithParamInterface<BadValue> {};

// One value that is not an integer costs only itself: the progress around it is kept, the
// original file is kept aside byte for byte, and the kept keys are on disk at once.
TEST_P(BadValues, AreDroppedOneByOneAndTheOtherKeysKept) {
    // The bad entry sits between good ones, so the check on lv2 shows that loading carries on
    // after it. For the "fraction" case the text is {"coin": 120, "lv1": 2, "bad": 1.5, "lv2":
    // -1}, which leaves three keys.
    const std::string bytes = std::string(R"({"coin": 120, "lv1": 2, "bad": )") + GetParam().value + R"(, "lv2": -1})";
    { std::ofstream(file, std::ios::binary) << bytes; }
    LogCapture log;
    PreferencesStore s(file);

    EXPECT_EQ(s.size(), 3u);
    EXPECT_EQ(s.getInt("coin", 0), 120);
    EXPECT_EQ(s.getInt("lv1", 0), 2);
    EXPECT_EQ(s.getInt("lv2", 0), -1);
    EXPECT_FALSE(s.hasKey("bad"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("'bad'"), std::string::npos) << log.lines[0];
    EXPECT_EQ(log.lines[0].find("'coin'"), std::string::npos) << log.lines[0];
    auto aside = setAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(slurp(aside[0]), bytes);
    EXPECT_NE(log.lines[0].find(aside[0].string()), std::string::npos) << log.lines[0];
    EXPECT_EQ(json::parse(slurp(file)), json({{"coin", 120}, {"lv1", 2}, {"lv2", -1}}));
}

// A plain conversion to int could hide several of these: 1.5 would become 1 and true would become
// 1. The last two are whole numbers just outside a 32-bit int: 4294967296 is 2^32, and -2147483649
// is one below INT_MIN.
INSTANTIATE_TEST_SUITE_P(Table, BadValues, ::testing::Values(
    BadValue{"string", R"("two")"}, BadValue{"fraction", "1.5"}, BadValue{"bool", "true"},
    BadValue{"null", "null"}, BadValue{"nested", R"({"b": 1})"}, BadValue{"too_big", "4294967296"},
    BadValue{"too_small", "-2147483649"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(StoreTest, ManyBadValuesMakeOneLogLine) {
    json j = {{"coin", 5}};
    for (int i = 0; i < 40; ++i) j["bad" + std::to_string(i)] = "x";
    { std::ofstream(file) << j.dump(); }
    LogCapture log;
    PreferencesStore s(file);
    EXPECT_EQ(s.size(), 1u);
    ASSERT_EQ(log.lines.size(), 1u);
    // Of the 40 bad keys 35 are only counted, which leaves five for the line to name.
    EXPECT_NE(log.lines[0].find("and 35 more"), std::string::npos) << log.lines[0];
}

// Opening a named pipe for reading waits for a writer; the start must not.
TEST_F(StoreTest, ANamedPipeInPlaceOfTheFileIsSetAsideWithoutBlocking) {
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    LogCapture log;
    PreferencesStore s(file);
    EXPECT_EQ(s.size(), 0u);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("not a regular file"), std::string::npos) << log.lines[0];
    auto aside = setAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // The pipe itself is moved, not read and copied, so the entry set aside is still a pipe.
    EXPECT_TRUE(fs::is_fifo(aside[0]));
    s.setInt("a", 1);
    EXPECT_TRUE(s.save());
    EXPECT_TRUE(fs::is_regular_file(file));
}

TEST_F(StoreTest, ANamedPipeInPlaceOfTheTemporaryFileFailsTheSaveWithoutBlocking) {
    // Opening a pipe for writing waits for a reader in the same way, and here none ever comes.
    ASSERT_EQ(::mkfifo((file + ".tmp").c_str(), 0600), 0);
    LogCapture log;
    PreferencesStore s(file);
    s.setInt("a", 1);
    EXPECT_FALSE(s.save());
    EXPECT_FALSE(fs::exists(file));
}

// A folder that refuses every write must not fill the log with one line per save.
TEST_F(StoreTest, RepeatedSaveFailuresAreLoggedOnceAndThenCounted) {
    // Declared outside the block so that it outlives the store, whose destruction writes the last
    // line checked below.
    LogCapture log;
    {
        PreferencesStore s(file);
        // A folder under the temporary file's name makes saves fail for root too, unlike
        // permission bits.
        fs::create_directory(file + ".tmp");
        for (int i = 0; i < 77; ++i) {
            s.setInt("a", i);
            EXPECT_FALSE(s.save());
        }
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("further failures are counted"), std::string::npos) << log.lines[0];
        fs::remove(file + ".tmp");
        EXPECT_TRUE(s.save());
        ASSERT_EQ(log.lines.size(), 2u);
        EXPECT_NE(log.lines[1].find("after 77 failed saves"), std::string::npos) << log.lines[1];
        fs::create_directory(file + ".tmp");
        s.setInt("a", 100);
        EXPECT_FALSE(s.save());
        // No value was set since the last attempt, yet this must not count as nothing to write: a
        // failed save leaves the change pending.
        EXPECT_FALSE(s.save()) << "the value is still not on disk";
        EXPECT_EQ(log.lines.size(), 3u) << "a new run of failures is told again";
    }
    // The second run of failures never ended in a good save, so its count of 2 is reported when
    // the store goes away.
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_NE(log.lines[3].find("after 2 failed saves"), std::string::npos) << log.lines[3];
}

TEST_F(StoreTest, AFolderInPlaceOfTheFileIsAnIoErrorAndIsKeptToo) {
    fs::create_directories(fs::path(file) / "inside");
    LogCapture log;
    PreferencesStore s(file);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("not a regular file"), std::string::npos) << log.lines[0];
    auto aside = setAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // The folder is moved with its contents.
    EXPECT_TRUE(fs::is_directory(aside[0] / "inside"));
    s.setInt("a", 1);
    EXPECT_TRUE(s.save());
}

TEST_F(StoreTest, SettingAsideNeverOverwritesAnEarlierCopy) {
    LogCapture log;
    // None of these texts is valid JSON, so each store sets its file aside. The three follow one
    // another quickly, so a name that depended on a coarse time alone would collide.
    for (const char* bytes : {"first", "second", "third"}) {
        { std::ofstream(file) << bytes; }
        PreferencesStore s(file);
    }
    auto aside = setAsideFiles();
    ASSERT_EQ(aside.size(), 3u);
    std::set<std::string> kept;
    for (auto& p : aside) kept.insert(slurp(p));
    EXPECT_EQ(kept, (std::set<std::string>{"first", "second", "third"}));
}

TEST_F(StoreTest, AMissingFileIsAFreshStartWithoutAWarning) {
    LogCapture log;
    PreferencesStore s(file);
    EXPECT_EQ(s.size(), 0u);
    // Unlike an empty file, which counts as broken, a missing one is the normal first run.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(s.setAsidePath().empty());
}

TEST_F(StoreTest, AFailedSaveReturnsFalseLogsAndLeavesTheOldFile) {
    Clock clock;
    Trace trace(clock);
    int traced = 0;
    trace.listener = [&](const json&) { ++traced; };
    PreferencesStore s(file, &trace);
    s.setInt("a", 1);
    ASSERT_TRUE(s.save());
    const std::string before = slurp(file);
    s.setInt("a", 2);
    LogCapture log;

    {  // The temporary file can't be created (a folder is in its way).
        fs::create_directory(file + ".tmp");
        EXPECT_FALSE(s.save());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(file), std::string::npos) << log.lines[0];
        EXPECT_EQ(slurp(file), before);
        fs::remove(file + ".tmp");
    }
    if (::geteuid() != 0) {  // The folder is read-only (root writes anyway).
        // Read and execute still let slurp open the file, while creating or renaming entries in
        // the folder is refused.
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(s.save());
        EXPECT_EQ(slurp(file), before);
        // Restored before the final save and the removal of the folder. The checks above are
        // EXPECTs, so a failure can't return before this line.
        fs::permissions(dir, fs::perms::owner_all);
    }
    {  // The folder is gone.
        PreferencesStore elsewhere((dir / "absent" / "prefs.json").string(), &trace);
        elsewhere.setInt("a", 1);
        EXPECT_FALSE(elsewhere.save());
        // A save doesn't create missing parent folders.
        EXPECT_FALSE(fs::exists(dir / "absent"));
    }
    // Checked before the last save, which would raise the count to 2.
    EXPECT_EQ(traced, 1) << "only the successful save is traced";
    EXPECT_EQ(PreferencesStore(file).getInt("a", 0), 1);
    // The value 2 is still pending after the failures, so a plain retry writes it.
    EXPECT_TRUE(s.save());
    EXPECT_EQ(PreferencesStore(file).getInt("a", 0), 2);
}

// A child process saves in a tight loop and is killed at random moments: what is left on
// disk must always be one whole save (every key present, all holding the same round number).
TEST_F(StoreTest, AKillInTheMiddleOfSavingLeavesTheOldOrTheNewState) {
    constexpr int kKeys = 150;  // about 5 KB per save
    auto keyName = [](int k) { return "setting.number." + std::to_string(k) + ".of.a.long.name"; };
    {
        // Puts a complete round 0 on disk, so a child killed before its first save would still
        // leave a whole file.
        PreferencesStore s(file);
        s.setInt("n", 0);
        for (int k = 0; k < kKeys; ++k) s.setInt(keyName(k), 0);
        ASSERT_TRUE(s.save());
    }
    // The fixed seed repeats the same pauses from run to run; where the kill lands in the child
    // still varies with scheduling.
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> pauseMicros(0, 4000);
    int lastN = 0;
    for (int round = 0; round < 30; ++round) {
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child must never return into the test framework. It leaves through _exit, which
        // skips destructors, so its copy of the fixture can't delete the folder the parent is
        // using.
        if (pid == 0) {
            ::close(progress[0]);
            ::fcntl(progress[1], F_SETFL, O_NONBLOCK);
            try {
                log::setSink([](log::Level, const std::string&) {});
                PreferencesStore s(file);
                // Continues from the number on disk, so n keeps rising from one child to the next.
                for (int n = s.getInt("n", 0) + 1;; ++n) {
                    s.setInt("n", n);
                    for (int k = 0; k < kKeys; ++k) s.setInt(keyName(k), n);
                    // One byte reports a completed save. The parent never drains the pipe, so the
                    // non-blocking mode keeps a full pipe from stalling the loop; the result of
                    // write is dropped on purpose.
                    if (s.save()) (void)!::write(progress[1], "s", 1);
                }
            } catch (...) {
            }
            ::_exit(1);
        }
        ::close(progress[1]);
        // Once a first save is through (slow builds start slowly), the kill lands at a
        // random moment of the saves that follow.
        pollfd ready{progress[0], POLLIN, 0};
        // Waits up to ten seconds. The poll also returns 1 if the child exits and closes its end,
        // which is why the exit status is checked as well.
        bool saved = ::poll(&ready, 1, 10000) == 1;
        ::usleep(useconds_t(pauseMicros(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(progress[0]);
        // Asserted only after the child is killed and reaped, so a failure here leaves no process
        // running.
        ASSERT_TRUE(saved) << "the saver made no save in round " << round;
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself in round " << round;

        // With exceptions turned off, a torn file gives a discarded value, which is not an object,
        // and fails the next check with the round number.
        json j = json::parse(slurp(file), nullptr, false);
        ASSERT_TRUE(j.is_object()) << "torn file after round " << round;
        // The 150 named keys plus n make 151.
        ASSERT_EQ(j.size(), size_t(kKeys + 1)) << "round " << round;
        ASSERT_TRUE(j["n"].is_number_integer());
        const int n = j["n"].get<int>();
        for (int k = 0; k < kKeys; ++k) ASSERT_EQ(j[keyName(k)], n) << "mixed saves after round " << round;
        EXPECT_GE(n, lastN) << "went back to an older state";
        lastN = n;
    }
    // Each child starts one above the saved n and gets at least one save through, so 30 rounds
    // bring n to 30 or more.
    EXPECT_GE(lastN, 30) << "every round completes at least one save";
    // A child that had found a broken file on opening would have set it aside.
    EXPECT_TRUE(setAsideFiles().empty());
}
