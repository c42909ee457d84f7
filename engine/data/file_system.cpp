/*
 * Wraps POSIX and standard file calls so that failures come back as results, with an error text
 * where the caller asks for one. Writes fill a temporary file and then rename it over the target,
 * so a reader sees the old content or the new, not a mixture. The temporary's name carries the
 * writer's process id, which lets the leftover sweep spare files whose writer still runs.
 */
#include "engine/data/file_system.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Gives writes within one process different temporary names, even when several threads write the
// same path at once.
std::atomic<unsigned> g_tempCounter{0};

constexpr std::string_view tempMark = ".tmp-";

// The writer's process id when `name` is "NAME.tmp-PID-N", as writeFileAtomic names its files.
std::optional<pid_t> temporaryWriter(std::string_view name) {
    // "save.json.tmp-412-7" gives 412. The last mark counts, and a name that begins with the mark
    // is refused, as there is no NAME before it.
    const auto mark = name.rfind(tempMark);
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    const std::string_view rest = name.substr(mark + tempMark.size());
    const auto dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return std::nullopt;
    const auto digits = [](std::string_view s) {
        // Eighteen digits fit in a long long, so the stoll below cannot overflow.
        return s.size() <= 18 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) return std::nullopt;
    return static_cast<pid_t>(std::stoll(std::string(rest.substr(0, dash))));
}

// Signal 0 delivers nothing and just tests for the process. EPERM means that it exists but may not
// be signalled by this one, so it counts as running.
bool processRuns(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM; }

void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

bool writeAll(int fd, std::string_view content) {
    const char* p = content.data();
    std::size_t left = content.size();
    // A write may take fewer bytes than asked: if the first takes 6 of 10, the next starts at byte
    // 6 with 4 left. One interrupted by a signal is simply tried again.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool FileSystem::writeFileAtomic(const Path& path, std::string_view content, std::string* error) {
    // The temporary lies beside the target because a rename replaces a file in one step only
    // within the same file system.
    const Path temp = path.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(g_tempCounter++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        setError(error, "cannot write " + temp.string() + ": " + std::strerror(errno));
        return false;
    }
    // Flushed to the disk before the rename, so a power cut cannot leave the new name on a file
    // whose content never reached the disk.
    const bool written = writeAll(fd, content) && ::fsync(fd) == 0;
    // Saved before close, which may overwrite errno. A failed close after a good write counts as a
    // failure too, since some file systems report write errors that late.
    int failure = written ? 0 : errno;
    if (::close(fd) != 0 && written) failure = errno;
    if (!written || failure != 0) {
        ::unlink(temp.c_str());
        setError(error, "cannot write " + temp.string() + ": " + std::strerror(failure));
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        // Saved before unlink, which may set errno itself.
        const int renameErrno = errno;
        ::unlink(temp.c_str());
        setError(error, "cannot replace " + path.string() + ": " + std::strerror(renameErrno));
        return false;
    }
    return true;
}

// Tells a missing file, returned as the default result, from one that is there but cannot be read,
// which carries the reason. The text is gathered in pieces of up to 65536 bytes until a read
// returns 0.
FileSystem::ReadResult FileSystem::read(const Path& path) {
    using Outcome = ReadResult::Outcome;
    const auto unreadable = [&](const std::string& why) { return ReadResult{Outcome::Unreadable, {}, why}; };
    // Not blocking: a pipe in a file's place has no writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Nothing can stand below a file, so that is no file either.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return unreadable(std::strerror(errno));
    }
    struct stat info {};
    // Asks about the open descriptor rather than the path, so the check and the reads concern the
    // same file even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int failure = errno;
        ::close(fd);
        // Opening a folder for reading succeeds, so it is caught here. The zeroed info makes this
        // test false when fstat itself failed.
        if (S_ISDIR(info.st_mode)) return unreadable("a folder stands in its place");
        return unreadable(failure ? std::strerror(failure) : "it is not a regular file");
    }
    ReadResult result{Outcome::Read, {}, {}};
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int failure = errno;
            ::close(fd);
            return unreadable(std::strerror(failure));
        }
        result.text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return result;
}

// Drops the distinction that read makes: a missing file and an unreadable one both give nullopt.
std::optional<std::string> FileSystem::readFile(const Path& path) {
    auto result = read(path);
    if (!result.read()) return std::nullopt;
    return std::move(result.text);
}

std::vector<FileSystem::Path> FileSystem::removeLeftoverTemporaries(const Path& folder) {
    std::vector<Path> removed;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        // is_regular_file follows links, so links need their own test to be left alone.
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        const auto writer = temporaryWriter(it->path().filename().string());
        // This process counts as running, so its own writes in progress are kept.
        if (!writer || processRuns(*writer)) continue;
        if (fs::remove(it->path(), ec)) removed.push_back(it->path());
        ec.clear();
    }
    return removed;
}

bool FileSystem::exists(const Path& path) {
    std::error_code ec;
    // Looks at the link itself, so a dangling link counts as existing and keepAside will not
    // rename over it.
    return fs::exists(fs::symlink_status(path, ec));
}

bool FileSystem::isRegularFile(const Path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FileSystem::createDirectories(const Path& path, std::string* error) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // A folder that was already there counts as success.
    if (ec || !fs::is_directory(path)) {
        setError(error, "cannot create folder " + path.string() + ": " + ec.message());
        return false;
    }
    return true;
}

// Takes the first free number from 1 to 9999: with ".damaged-1" and ".damaged-2" present, the file
// becomes ".damaged-3". Gives nullopt when the rename fails or no number is free.
std::optional<FileSystem::Path> FileSystem::keepAside(const Path& path) {
    for (int n = 1; n < 10000; ++n) {
        Path candidate = path.string() + ".damaged-" + std::to_string(n);
        if (exists(candidate)) continue;
        std::error_code ec;
        fs::rename(path, candidate, ec);
        if (ec) return std::nullopt;
        return candidate;
    }
    return std::nullopt;
}

// Deletes the contents before the folder and stops at the first failure, so part of the tree may
// already be gone when it returns false. A missing path counts as success.
bool FileSystem::removeRecursive(const Path& path, std::string* error) {
    std::error_code ec;
    // Links are not followed: a link to a folder is deleted as a link and the folder's contents
    // stay.
    const auto status = fs::symlink_status(path, ec);
    if (ec || !fs::exists(status)) return true;
    if (fs::is_directory(status)) {
        // The entries are gathered first because deleting while iterating leaves it unspecified
        // what the iterator still returns.
        std::vector<Path> entries;
        for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(it->path());
        if (ec) {
            setError(error, "cannot list " + path.string() + ": " + ec.message());
            return false;
        }
        for (const auto& entry : entries) {
            if (!removeRecursive(entry, error)) return false;
        }
    }
    fs::remove(path, ec);
    if (ec) {
        setError(error, "cannot delete " + path.string() + ": " + ec.message());
        return false;
    }
    return true;
}

std::vector<FileSystem::Path> FileSystem::listFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return files;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::none, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // The extension is compared with its dot, as in ".json"; an empty one lets all regular
        // files through.
        if (!extension.empty() && it->path().extension() != extension) continue;
        files.push_back(it->path());
    }
    // Directory order is unspecified, so sorting by the path relative to the folder makes the
    // result repeatable wherever the folder lies.
    std::sort(files.begin(), files.end(),
              [&](const Path& a, const Path& b) { return a.lexically_relative(folder) < b.lexically_relative(folder); });
    return files;
}

}  // namespace engine
