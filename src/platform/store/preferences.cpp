#include "platform/store/preferences.h"
#include "platform/store/durable_file.h"
#include "platform/engine/log.h"
#include "platform/engine/trace.h"
#include <nlohmann/json.hpp>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Anything bigger is not a preferences file written by us.
constexpr size_t kMaxFileBytes = 16u << 20;

std::string errnoText() { return std::strerror(errno); }

enum class ReadResult { Ok, Missing, Failed };

ReadResult readWhole(const std::string& path, std::string& out, std::string& why) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        why = "can't open it: " + errnoText();
        return ReadResult::Failed;
    }
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = "read error: " + errnoText();
            ::close(fd);
            return ReadResult::Failed;
        }
        if (n == 0) break;
        out.append(buffer, size_t(n));
        if (out.size() > kMaxFileBytes) {
            why = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
            ::close(fd);
            return ReadResult::Failed;
        }
    }
    ::close(fd);
    return ReadResult::Ok;
}

/// Checks the file's shape; on success fills `out`, otherwise says what is wrong.
bool parseValues(const std::string& text, std::map<std::string, int>& out, std::string& why) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) { why = text.empty() ? "the file is empty" : "not valid JSON"; return false; }
    if (!j.is_object()) { why = "not a JSON object"; return false; }
    for (auto& [key, value] : j.items()) {
        bool fits = value.is_number_integer() &&
                    (value.is_number_unsigned() ? value.get<unsigned long long>() <= unsigned(INT_MAX)
                                                : value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX);
        if (!fits) { why = "the value of '" + key + "' is not an integer"; return false; }
        out[key] = value.get<int>();
    }
    return true;
}

} // namespace

PreferencesStore::PreferencesStore(std::string filePath, Trace* trace) : path_(std::move(filePath)), trace_(trace) {
    load();
}

int PreferencesStore::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void PreferencesStore::setInt(const std::string& key, int value) {
    try {
        (void)json(key).dump();
    } catch (const json::exception&) {
        log::error("preferences: refused a key that is not valid UTF-8 (it could not be saved)");
        return;
    }
    values_[key] = value;
}

bool PreferencesStore::hasKey(const std::string& key) const { return values_.count(key) > 0; }

void PreferencesStore::load() {
    values_.clear();
    blocked_ = false;
    std::string text, why;
    switch (readWhole(path_, text, why)) {
    case ReadResult::Missing: return;  // a first run
    case ReadResult::Failed: setAsideBroken(why); return;
    case ReadResult::Ok: break;
    }
    std::map<std::string, int> parsed;
    if (!parseValues(text, parsed, why)) { setAsideBroken(why); return; }
    values_ = std::move(parsed);
}

bool PreferencesStore::setAsideBroken(const std::string& why) {
    std::string moveError;
    auto aside = setFileAside(path_, moveError);
    if (!aside) {
        // Saving over a file we could neither read nor move would destroy it.
        blocked_ = true;
        log::warn("preferences file '" + path_ + "' can't be read (" + why + ") nor set aside (" + moveError +
                  "); starting from defaults, and saves are off so the file is kept");
        return false;
    }
    setAside_ = *aside;
    log::warn("preferences file '" + path_ + "' can't be read (" + why + "); kept it as '" + setAside_ +
              "' and started from defaults");
    return true;
}

bool PreferencesStore::save() {
    auto fail = [this](const std::string& step) {
        log::warn("preferences: can't save '" + path_ + "': " + step);
        return false;
    };
    if (blocked_) return fail("the unreadable file there could not be set aside");
    std::string text;
    try {
        text = json(values_).dump(2) + "\n";
    } catch (const json::exception& e) {
        return fail(e.what());
    }
    std::string why;
    if (!writeFileDurably(path_, text, why)) return fail(why);
    if (trace_) trace_->emit("store_saved", {{"keys", values_.size()}});
    return true;
}

} // namespace qv
