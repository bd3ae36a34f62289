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
#include <vector>

namespace qv {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Anything bigger is not a preferences file written by us.
constexpr size_t kMaxFileBytes = 16u << 20;

std::string errnoText() { return std::strerror(errno); }

enum class ReadResult { Ok, Missing, Failed };

ReadResult readWhole(const std::string& path, std::string& out, std::string& why) {
    std::string openError;
    int fd = openRegularFile(path, O_RDONLY, openError);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        why = "can't open it: " + openError;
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

/// Checks the file's shape; on success fills `out` with every value that is an integer and
/// names the keys whose values are not in `dropped`. False, with `why`, when nothing is usable.
bool parseValues(const std::string& text, std::map<std::string, int>& out, std::vector<std::string>& dropped,
                 std::string& why) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) { why = text.empty() ? "the file is empty" : "not valid JSON"; return false; }
    if (!j.is_object()) { why = "not a JSON object"; return false; }
    for (auto& [key, value] : j.items()) {
        bool fits = value.is_number_integer() &&
                    (value.is_number_unsigned() ? value.get<unsigned long long>() <= unsigned(INT_MAX)
                                                : value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX);
        if (fits) out[key] = value.get<int>();
        else dropped.push_back(key);
    }
    return true;
}

/// "'a', 'b' and 3 more", for a log line that stays one line whatever the file holds.
std::string listKeys(const std::vector<std::string>& keys) {
    constexpr size_t kShown = 5;
    std::string out;
    for (size_t i = 0; i < keys.size() && i < kShown; ++i) out += (i ? ", '" : "'") + keys[i] + "'";
    if (keys.size() > kShown) out += " and " + std::to_string(keys.size() - kShown) + " more";
    return out;
}

} // namespace

PreferencesStore::PreferencesStore(std::string filePath, Trace* trace) : path_(std::move(filePath)), trace_(trace) {
    load();
}

PreferencesStore::~PreferencesStore() { reportFailedSaves("the store closes"); }

void PreferencesStore::reportFailedSaves(const std::string& when) {
    if (failedSaves_ > 1)
        log::warn("preferences: " + when + " after " + std::to_string(failedSaves_) + " failed saves of '" + path_ + "'");
    failedSaves_ = 0;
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
    onDisk_.reset();
    blocked_ = false;
    std::string text, why;
    switch (readWhole(path_, text, why)) {
    case ReadResult::Missing: return;  // a first run
    case ReadResult::Failed: setAsideBroken(why); return;
    case ReadResult::Ok: break;
    }
    std::map<std::string, int> parsed;
    std::vector<std::string> dropped;
    if (!parseValues(text, parsed, dropped, why)) { setAsideBroken(why); return; }
    values_ = std::move(parsed);
    if (dropped.empty()) {
        onDisk_ = values_;
        return;
    }
    // One bad value costs only itself: the rest of the progress stays. The original is kept
    // aside for whoever wants to look, and what was kept is written back at once, so the
    // next start reads it even if this run ends before its first save.
    std::string moveError;
    auto aside = setFileAside(path_, moveError);
    std::string what = "preferences file '" + path_ + "': dropped " + listKeys(dropped) +
                       (dropped.size() == 1 ? " (its value is" : " (their values are") + " not integers), kept " +
                       std::to_string(values_.size()) + " keys";
    if (!aside) {
        blocked_ = true;
        log::warn(what + "; the file can't be set aside (" + moveError + "), so saves are off and it is kept");
        return;
    }
    setAside_ = *aside;
    log::warn(what + "; the original is kept as '" + setAside_ + "'");
    save();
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
    // A folder that refuses writes refuses every save of the run: the first failure is told,
    // the later ones only counted, and the count told when saving works again or at the end.
    auto fail = [this](const std::string& step) {
        if (failedSaves_++ == 0)
            log::warn("preferences: can't save '" + path_ + "': " + step + " (further failures are counted)");
        return false;
    };
    if (blocked_) return fail("the unreadable file there could not be set aside");
    if (onDisk_ == values_) return true;
    std::string text;
    try {
        text = json(values_).dump(2) + "\n";
    } catch (const json::exception& e) {
        return fail(e.what());
    }
    std::string why;
    if (!writeFileDurably(path_, text, why)) {
        onDisk_.reset();
        return fail(why);
    }
    onDisk_ = values_;
    reportFailedSaves("saving works again");
    if (trace_) trace_->emit("store_saved", {{"keys", values_.size()}});
    if (afterSave) afterSave();
    return true;
}

} // namespace qv
