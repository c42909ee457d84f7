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

    // False, with the reason in `error`, when the file could not be written; the old file stays.
    static bool writeFileAtomic(const Path& path, std::string_view content, std::string* error = nullptr);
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

    // Regular files below `folder` (recursively), sorted by their path relative to it.
    static std::vector<Path> listFiles(const Path& folder, std::string_view extension = {});
};

}  // namespace engine
