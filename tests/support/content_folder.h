#pragma once

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace testing_support {

// A temporary content folder for assets a test writes itself; removed with the object.
class ContentFolder {
public:
    ContentFolder() {
        static std::atomic<int> counter{0};
        _root = std::filesystem::temp_directory_path() /
                ("hexring-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
    }
    ~ContentFolder() { std::filesystem::remove_all(_root); }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    const std::filesystem::path& root() const { return _root; }

    // Writes `text` as the asset at `resourcePath` ("Folder/Name" becomes Folder/Name.json).
    void write(const std::string& resourcePath, const std::string& text) const {
        const auto file = _root / (resourcePath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

private:
    std::filesystem::path _root;
};

inline void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The names of the entries of `folder`, sorted.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testing_support
