/*
 * Feeds argument lists to the command line parser and checks the options it fills in and the code
 * it returns. An empty result means that the program should go on; a number is the exit code to
 * stop with, 0 after help and 2 after bad input.
 */
#include "platform/app/command_line.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace qv;

namespace {

std::optional<int> parse(std::vector<std::string> args, AppOptions& out) {
    args.insert(args.begin(), "quorvel");
    // The pointers refer to the strings in args, so the program name has to be inserted first: a
    // later insert could move the strings.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return parseCommandLine(int(argv.size()), argv.data(), "Start", out);
}

} // namespace

TEST(CommandLine, ReadsEveryFlag) {
    AppOptions o;
    // Covers both spellings of --content, whose folders keep their order. The seed is 2^64 - 1,
    // the largest 64-bit value, which a signed or floating-point step on the way would spoil.
    auto code = parse({"--headless", "--seconds", "0.5", "--data-dir", "/tmp/d", "--content", "/tmp", "--content=/",
                       "--scene", "Menu", "--seed", "18446744073709551615", "--script", "/dev/null", "--trace",
                       "t.jsonl", "--screenshot", "s.png", "--width", "300", "--height", "400"},
                      o);
    ASSERT_FALSE(code);
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(o.seconds, 0.5);
    EXPECT_TRUE(o.secondsGiven);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.contentDirs, (std::vector<std::string>{"/tmp", "/"}));
    EXPECT_EQ(o.scene, "Menu");
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.script, "/dev/null");
    EXPECT_EQ(o.trace, "t.jsonl");
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_EQ(o.width, 300);
    EXPECT_EQ(o.height, 400);
}

TEST(CommandLine, DefaultsWithoutFlags) {
    AppOptions o;
    ASSERT_FALSE(parse({}, o));
    EXPECT_FALSE(o.headless);
    EXPECT_DOUBLE_EQ(o.seconds, 2);
    // Tells a run that asked for 2 seconds from one that merely got the default of 2.
    EXPECT_FALSE(o.secondsGiven);
    EXPECT_EQ(o.scene, "Start");
    EXPECT_FALSE(o.seed);
    EXPECT_TRUE(o.contentDirs.empty());
}

TEST(CommandLine, HelpStopsWithZeroAndBadInputWithTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"--nope"}, {"--seconds", "soon"}, {"--seconds", "-1"}, {"--seed", "-3"}, {"--seed", "18446744073709551616"}, {"--seed"},
        {"--content", "/no/such/folder"}, {"--script", "/no/such/file"}, {"--width", "10"},
        {"--content", "/tmp", "stray"}, {"extra"}, {"--now", "9999-12-31T10:00:00"}, {"--now", "1816-01-01T10:00:00"},
    };
    // CLI11 prints help and errors; keep them out of the test log, then check the codes.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    AppOptions o;
    std::optional<int> help = parse({"--help"}, o);
    // The codes are collected here and compared after the capture ends, because a failure printed
    // meanwhile would land in the captured text.
    std::vector<std::optional<int>> codes;
    for (const auto& args : bad) {
        // Fresh options for each case keep values set by one bad line from reaching the next.
        AppOptions b;
        codes.push_back(parse(args, b));
    }
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(help, 0);
    EXPECT_NE(out.find("--headless"), std::string::npos) << out;
    for (size_t i = 0; i < bad.size(); ++i) EXPECT_EQ(codes[i], 2) << bad[i][0] << " " << (bad[i].size() > 1 ? bad[i][1] : "");
    EXPECT_NE(err.find("--nope"), std::string::npos) << err;
}
