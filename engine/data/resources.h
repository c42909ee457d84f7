#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/asset.h"
#include "engine/log.h"

namespace engine {

// Data assets from the content folder by resource path ("Kelvaro/KelvaroSettings" is
// content/Kelvaro/KelvaroSettings.json). Each loads once and keeps its identity, however the path
// is spelt; a missing or broken asset logs and yields none, and is tried again on the next
// request. Paths are content-relative: an absolute one, or one naming "..", is refused.
class Resources {
public:
    static constexpr const char* typeMember = "$type";

    ~Resources();

    void setRoot(std::filesystem::path root) { _root = std::move(root); }
    const std::filesystem::path& root() const { return _root; }

    template <class T>
    T* load(std::string_view path) {
        auto asset = loadAsset(path, [] { return makeDefault<T>(); });
        if (!asset) return nullptr;
        auto* typed = dynamic_cast<T*>(asset.get());
        if (!typed) Log::error("Resource " + std::string(path) + " is not of the requested type");
        return typed;
    }

    // Every asset of type T under `folder` (and its subfolders), in name order.
    template <class T>
    std::vector<T*> loadAll(std::string_view folder) {
        std::vector<T*> out;
        for (const auto& path : pathsUnder(folder)) {
            auto asset = loadAsset(path, [] { return makeDefault<T>(); });
            if (auto* typed = dynamic_cast<T*>(asset.get())) out.push_back(typed);
        }
        return out;
    }

    bool isLoaded(std::string_view path) const;
    // Unloads everything: each asset is disabled and reads as destroyed.
    void unloadAll();

private:
    using Factory = std::function<std::shared_ptr<Asset>()>;

    template <class T>
    static std::shared_ptr<Asset> makeDefault() {
        if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) return nullptr;
        else return std::make_shared<T>();
    }

    // The path as the cache knows it, or nothing for a path outside the content folder.
    static std::optional<std::string> cacheKey(std::string_view path);
    std::shared_ptr<Asset> loadAsset(std::string_view path, const Factory& fallback);
    std::vector<std::string> pathsUnder(std::string_view folder) const;

    std::filesystem::path _root;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> _cache;
};

}  // namespace engine
