#pragma once
// Files that must survive a crash or a power loss: written whole or not at all, and kept
// aside rather than lost when they can't be read. The preferences and the reminders use them.
#include <optional>
#include <string>

namespace qv {

/// Opens `path` with `flags` (open(2)'s, plus "mode" for a file it creates) only if it is a
/// regular file. Never waits: a named pipe, a device or a folder in its place is refused
/// with `why` = "it is not a regular file". The descriptor, or -1 with `why` set (and errno
/// kept, so ENOENT still says the file is missing).
int openRegularFile(const std::string& path, int flags, std::string& why, int mode = 0644);

/// Writes `bytes` to "<path>.tmp", flushes it to disk, renames it over `path` and flushes the
/// folder, so `path` holds either its old or its new content. On failure returns false with
/// `why` set (the temporary file is removed; `path` keeps its old content).
bool writeFileDurably(const std::string& path, const std::string& bytes, std::string& why);

/// Renames an unreadable file to "<path>.broken-<date>-<time>[-n]" (never over another file)
/// and returns that name; nothing, with `why` set, when it can't be moved.
std::optional<std::string> setFileAside(const std::string& path, std::string& why);

} // namespace qv
