#include "engine/data/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::atomic<unsigned> g_tempCounter{0};

void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

bool writeAll(int fd, std::string_view content) {
    const char* p = content.data();
    std::size_t left = content.size();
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
    const Path temp = path.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(g_tempCounter++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        setError(error, "cannot write " + temp.string() + ": " + std::strerror(errno));
        return false;
    }
    // Flushed to the disk before the rename, so a power cut cannot leave the new name on a file
    // whose content never reached the disk.
    const bool written = writeAll(fd, content) && ::fsync(fd) == 0;
    int failure = written ? 0 : errno;
    if (::close(fd) != 0 && written) failure = errno;
    if (!written || failure != 0) {
        ::unlink(temp.c_str());
        setError(error, "cannot write " + temp.string() + ": " + std::strerror(failure));
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(temp.c_str());
        setError(error, "cannot replace " + path.string() + ": " + std::strerror(renameErrno));
        return false;
    }
    return true;
}

std::optional<std::string> FileSystem::readFile(const Path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return out.str();
}

bool FileSystem::exists(const Path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool FileSystem::isRegularFile(const Path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FileSystem::createDirectories(const Path& path, std::string* error) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path)) {
        setError(error, "cannot create folder " + path.string() + ": " + ec.message());
        return false;
    }
    return true;
}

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

bool FileSystem::removeRecursive(const Path& path, std::string* error) {
    std::error_code ec;
    const auto status = fs::symlink_status(path, ec);
    if (ec || !fs::exists(status)) return true;
    if (fs::is_directory(status)) {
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
        if (!extension.empty() && it->path().extension() != extension) continue;
        files.push_back(it->path());
    }
    std::sort(files.begin(), files.end(),
              [&](const Path& a, const Path& b) { return a.lexically_relative(folder) < b.lexically_relative(folder); });
    return files;
}

}  // namespace engine
