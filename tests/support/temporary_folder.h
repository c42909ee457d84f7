#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace testing_support {

// A fresh, empty folder of its own, removed with the object: a test that stops at a failed
// assertion leaves nothing behind. What the code under test must create itself goes below it.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix = "hexring-test") : _path(unique(prefix)) {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& child) const { return _path / child; }

private:
    // One process may hold many at once; processes run side by side.
    static std::filesystem::path unique(const std::string& prefix) {
        static std::atomic<int> counter{0};
        return std::filesystem::temp_directory_path() /
               (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    }

    std::filesystem::path _path;
};

}  // namespace testing_support
