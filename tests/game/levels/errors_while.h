#pragma once
// The error lines the log receives while `run` runs, for tests that check a template fault
// is said exactly once.
#include "platform/engine/log.h"
#include <functional>
#include <string>
#include <vector>

namespace qv::test {

inline std::vector<std::string> errorsWhile(const std::function<void()>& run) {
    std::vector<std::string> errors;
    auto old = log::setSink([&](log::Level level, const std::string& line) {
        if (level == log::Level::Error) errors.push_back(line);
    });
    run();
    log::setSink(old);
    return errors;
}

} // namespace qv::test
