#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file reads and writes for every save file of the game. Writes go to a temporary file that
// is flushed and then renamed over the target, so a process killed half-way leaves either the old
// file or the new one, never a torn one.
class FileSystem {
public:
    using Path = std::filesystem::path;

    // What reading a whole file found: a file that is not there is not one that cannot be read
    // (no permission, an I/O error, a folder in its place), which must never be replaced.
    struct ReadResult {
        enum class Outcome { Read, Absent, Unreadable };
        Outcome outcome = Outcome::Absent;
        std::string text;   // when read
        std::string error;  // when unreadable: why

        bool read() const { return outcome == Outcome::Read; }
        bool absent() const { return outcome == Outcome::Absent; }
        bool unreadable() const { return outcome == Outcome::Unreadable; }
    };

    // False, with the reason in `error`, when the file could not be written; the old file stays.
    static bool writeFileAtomic(const Path& path, std::string_view content, std::string* error = nullptr);
    static ReadResult read(const Path& path);
    // The whole file, or nothing when it does not exist or cannot be read.
    static std::optional<std::string> readFile(const Path& path);
    static bool exists(const Path& path);
    static bool isRegularFile(const Path& path);
    static bool createDirectories(const Path& path, std::string* error = nullptr);

    // Renames a damaged file to a new name beside it ("name.damaged-N"), so it is kept but no
    // longer read. Returns the new path, or nothing when the rename failed.
    static std::optional<Path> keepAside(const Path& path);

    // Deletes `path` and, for a folder, everything below it. Symbolic links are removed, never
    // followed, so nothing outside `path` is touched. Returns false on the first failure.
    static bool removeRecursive(const Path& path, std::string* error = nullptr);

    // Removes the temporary files that writes killed before their rename left below `folder`
    // ("NAME.tmp-PID-N" of a process that no longer runs), and nothing else. Returns what it removed.
    static std::vector<Path> removeLeftoverTemporaries(const Path& folder);

    // Regular files below `folder` (recursively), sorted by their path relative to it.
    static std::vector<Path> listFiles(const Path& folder, std::string_view extension = {});
};

}  // namespace engine
