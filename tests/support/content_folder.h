#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "support/temporary_folder.h"

namespace testing_support {

// A temporary content folder for assets a test writes itself; removed with the object.
class ContentFolder {
public:
    const std::filesystem::path& root() const { return _folder.path(); }

    // Writes `text` as the asset at `resourcePath` ("Folder/Name" becomes Folder/Name.json).
    void write(const std::string& resourcePath, const std::string& text) const {
        const auto file = root() / (resourcePath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // The shipped content, or one folder of it ("RemoteConfigs"), as it ships.
    void copyShipped(const std::filesystem::path& folder = {}) const {
        std::filesystem::copy(std::filesystem::path(HEXRING_CONTENT_DIR) / folder, root() / folder,
                              std::filesystem::copy_options::recursive);
    }

    // Lets `change` edit the document of the asset at `resourcePath` and writes it back.
    void edit(const std::string& resourcePath, const std::function<void(engine::Json&)>& change) const;

    // Takes the asset at `resourcePath` out.
    void remove(const std::string& resourcePath) const { std::filesystem::remove(root() / (resourcePath + ".json")); }

private:
    TemporaryFolder _folder{"hexring-content"};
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

inline void ContentFolder::edit(const std::string& resourcePath, const std::function<void(engine::Json&)>& change) const {
    const auto file = root() / (resourcePath + ".json");
    engine::Json document = engine::Json::parse(readFile(file));
    change(document);
    writeFile(file, document.dump(2));
}

}  // namespace testing_support
