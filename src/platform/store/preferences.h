#pragma once
// The preferences store: integers by key, kept in one human-readable JSON file.
// A save never leaves a torn file behind: it writes "<file>.tmp" in the same folder,
// flushes it to disk, renames it over the old file and flushes the folder, so a crash
// or power loss leaves either the old or the new state. A file that can't be read is
// set aside as "<file>.broken-<date>-<time>[-n]" (never deleted) and the store starts
// from defaults, saying so in the log.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace qv {

class Trace;

class PreferencesStore {
public:
    /// Reads `filePath` (see load()). The path is the program's choice; keys never become
    /// part of any path. `trace`, when given, must outlive the store.
    explicit PreferencesStore(std::string filePath, Trace* trace = nullptr);
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    /// The value under `key`, or `defaultValue` when the key has never been set.
    int getInt(const std::string& key, int defaultValue) const;
    /// Sets a value in memory; nothing reaches the disk before save(). Keys are arbitrary
    /// UTF-8 strings; a key that is not valid UTF-8 can't be written to the file, so it is
    /// refused with an error line in the log.
    void setInt(const std::string& key, int value);
    bool hasKey(const std::string& key) const;
    /// Number of keys held.
    size_t size() const { return values_.size(); }

    /// Writes every key to the file atomically and durably; when the file already holds
    /// exactly these values (as read or last written) nothing is written and it returns true.
    /// Returns false when anything fails
    /// (the file on disk then keeps its previous state); never throws. The first failure is
    /// logged, later ones are counted and the count logged once saving works again or the
    /// store closes.
    /// A save that writes emits "store_saved" {"keys": n} on the trace.
    bool save();
    /// Replaces what is held with the file's content. A missing file is a fresh start; an
    /// unreadable one (not a regular file, not JSON, not an object, a read error) is set
    /// aside and the store starts empty, with a warning in the log. Values that are not
    /// integers are dropped one by one and logged: the other keys are kept, the original
    /// file is set aside and what was kept is saved at once. Called by the constructor.
    void load();

    const std::string& filePath() const { return path_; }
    /// Called after each successful save, once the file is on disk.
    std::function<void()> afterSave;
    /// Where the last unreadable file was set aside; empty when none was.
    const std::string& setAsidePath() const { return setAside_; }

private:
    bool setAsideBroken(const std::string& why);
    void reportFailedSaves(const std::string& when);

    std::string path_;
    Trace* trace_;
    std::map<std::string, int> values_;
    // What the file holds, as read or last written; empty when that is not known.
    std::optional<std::map<std::string, int>> onDisk_;
    std::string setAside_;
    // Set when an unreadable file could not be moved away: saving would destroy it.
    bool blocked_ = false;
    int failedSaves_ = 0;
};

} // namespace qv
