/*
 * Replaces a file by writing a sibling, forcing it to disk and renaming it into place, and moves
 * unreadable files to a free name. Failures are told through `why`, taken from errno right after
 * the failing call, so cleanup that could change errno has to come later.
 */
#include "platform/store/durable_file.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace qv {

namespace {

std::string errnoText() { return std::strerror(errno); }

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

bool fsyncFolder(const std::string& file) {
    fs::path dir = fs::path(file).parent_path();
    // A bare file name has no parent path; its folder is the current one.
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    // close may change errno, which the caller reads for its message.
    int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
}

} // namespace

int openRegularFile(const std::string& path, int flags, std::string& why, int mode) {
    // O_NONBLOCK: opening a named pipe otherwise waits for the other end, for ever.
    int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode);
    if (fd < 0) {
        // A pipe without a reader refuses a non-blocking open for writing with ENXIO.
        why = errno == ENXIO ? "it is not a regular file" : errnoText();
        return -1;
    }
    struct stat st {};
    // Checks the open descriptor, not the path, so the file tested is the one used even if the
    // name is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = "it is not a regular file";
        // Keeps a caller that tests for ENOENT from taking this for a missing file.
        errno = EINVAL;
        return -1;
    }
    // Regular files never block; later reads and writes go the ordinary way.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool writeFileDurably(const std::string& path, const std::string& bytes, std::string& why) {
    // Sits in the same folder as `path`, because rename can't cross file systems.
    const std::string tmp = path + ".tmp";
    std::string openError;
    int fd = openRegularFile(tmp, O_WRONLY | O_CREAT | O_TRUNC, openError);
    std::FILE* f = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!f) {
        if (fd >= 0) {
            openError = errnoText();
            ::close(fd);
        }
        why = "creating '" + tmp + "': " + openError;
        return false;
    }
    // fflush hands stdio's buffer to the kernel, and only then can fsync push it to disk. Both
    // must come before the rename, or `path` could name incomplete data after a power loss.
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0 &&
                   ::fsync(::fileno(f)) == 0;
    std::string writeError = written ? "" : errnoText();
    // Closes fd as well. Its error counts only when nothing failed earlier, so the first cause is
    // the one reported.
    if (std::fclose(f) != 0 && written) {
        written = false;
        writeError = errnoText();
    }
    if (!written) {
        std::remove(tmp.c_str());
        why = "writing '" + tmp + "': " + writeError;
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        why = "renaming '" + tmp + "': " + errnoText();
        std::remove(tmp.c_str());
        return false;
    }
    // Without this the rename itself may not survive a power loss.
    if (!fsyncFolder(path)) {
        why = "flushing its folder: " + errnoText();
        return false;
    }
    return true;
}

std::optional<std::string> setFileAside(const std::string& path, std::string& why) {
    const std::string base = path + ".broken-" + timestamp();
    std::string aside = base;
    std::error_code ec;
    // A taken name is followed by "-2", then "-3". symlink_status doesn't follow links, so a
    // dangling link also counts as taken.
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) aside = base + "-" + std::to_string(n);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        why = errnoText();
        return std::nullopt;
    }
    fsyncFolder(path);
    return aside;
}

} // namespace qv
