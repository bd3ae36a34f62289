#pragma once
// Helpers every test folder shares: a capture of developer log lines and a folder of its own per test.
#include "platform/engine/log.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>
#include <unistd.h>

namespace qv::test {

/// Collects developer log lines for as long as it lives; the sink that was there before comes back
/// after. Let it live until the test's last look at what it caught: a capture that is gone catches
/// nothing, and a failure message written after it would go nowhere.
class LogCapture {
public:
    LogCapture() {
        previous_ = log::setSink([this](log::Level level, const std::string& line) {
            lines.push_back(line);
            levels_.push_back(level);
        });
    }
    ~LogCapture() { log::setSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// How many captured lines contain `part`.
    int count(const std::string& part) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    /// The lines logged as errors, in order.
    std::vector<std::string> errors() const { return at(log::Level::Error); }
    /// The lines logged as warnings, in order.
    std::vector<std::string> warnings() const { return at(log::Level::Warn); }

    /// Every captured line, whatever its level, in order.
    std::vector<std::string> lines;

private:
    std::vector<std::string> at(log::Level level) const {
        std::vector<std::string> out;
        for (size_t i = 0; i < lines.size(); ++i)
            if (levels_[i] == level) out.push_back(lines[i]);
        return out;
    }
    log::Sink previous_;
    std::vector<log::Level> levels_;
};

/// A fresh, empty folder for the running test, removed with all it holds when it goes.
class TempDir {
public:
    /// Makes `<temp>/<prefix><pid>-<suite>-<test>` ('/' of parameterised names becomes '_'), emptying
    /// what an earlier run may have left there. Throws std::filesystem::filesystem_error if it cannot.
    explicit TempDir(const std::string& prefix) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "-" + info->name() : "outside-a-test";
        for (char& c : name)
            if (c == '/') c = '_';
        path = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    /// Gives the folder its write permission back first, so a test that took it away still leaves nothing behind.
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// Writes `text` byte for byte to `relativePath` below the folder, making the folders on the way;
    /// returns the full path. A path that would leave the folder, or a failed write, fails the test.
    std::filesystem::path write(const std::string& relativePath, const std::string& text) const {
        const std::filesystem::path relative(relativePath);
        bool inside = !relative.empty() && relative.is_relative();
        for (const auto& part : relative) inside = inside && part != "..";
        if (!inside) {
            ADD_FAILURE() << "'" << relativePath << "' is not a path inside " << path;
            return path;
        }
        const std::filesystem::path full = path / relative;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream out(full, std::ios::binary);
        out << text;
        out.close();
        if (!out) ADD_FAILURE() << "could not write " << full;
        return full;
    }

    std::filesystem::path path;
};

} // namespace qv::test
