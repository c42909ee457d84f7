/*
 * Turns JSON files under a root folder into shared assets and keeps them until they are unloaded
 * together. A load tries the cache, checks the path, reads and parses the text, builds the asset
 * from its type member or the caller's factory, fills it, caches it and only then enables it.
 * Failures are logged, give null and are not cached, so a later call tries again.
 */
#include "engine/resources.h"

#include "engine/asset_types.h"
#include "engine/file_system.h"
#include "engine/world.h"

namespace engine {

Resources::~Resources() { unloadAll(); }

std::shared_ptr<Asset> Resources::loadAsset(std::string_view path, const Factory& fallback) {
    if (auto it = _cache.find(path); it != _cache.end()) return it->second;
    const std::string key(path);
    // Resource paths are content-relative; anything that climbs out of the content folder is refused.
    const std::filesystem::path relative = std::filesystem::path(key + ".json").lexically_normal();
    // The check runs on the normalised path: "a/../b" becomes "b.json" and passes, while
    // "a/../../b" becomes "../b.json" and is refused.
    if (key.empty() || relative.is_absolute() || (!relative.empty() && *relative.begin() == "..")) {
        Log::error("Bad resource path: " + key);
        return nullptr;
    }
    const auto file = _root / relative;
    auto text = FileSystem::readFile(file);
    if (!text) {
        Log::error("Resource not found: " + key + " (" + file.string() + ")");
        return nullptr;
    }
    std::shared_ptr<Asset> asset;
    try {
        Json doc = JsonMapping::parse(*text);
        if (!doc.is_object()) throw JsonMappingError("an asset is a JSON object");
        if (auto type = doc.find(typeMember); type != doc.end()) {
            if (!type->is_string() || !AssetTypes::has(type->get<std::string>()))
                throw JsonMappingError("unknown asset type " + type->dump());
            asset = AssetTypes::create(type->get<std::string>());
        } else {
            asset = fallback();
        }
        if (!asset) throw JsonMappingError("the asset names no type it can be built as");
        asset->setName(relative.stem().string());
        asset->readFields(doc);
        // Moved last, because readFields still needs the document.
        asset->setSourceDocument(std::move(doc));
    } catch (const std::exception& e) {
        Log::error("Resource " + key + " cannot be read: " + e.what());
        return nullptr;
    }
    // Cached before onEnable, so a load of the same path from inside that hook gets this asset
    // instead of building a second one.
    _cache.emplace(key, asset);
    World::guarded([&] { asset->onEnable(); });
    return asset;
}

std::vector<std::string> Resources::pathsUnder(std::string_view folder) const {
    std::vector<std::string> out;
    const std::filesystem::path base = _root / std::filesystem::path(std::string(folder)).lexically_normal();
    for (const auto& file : FileSystem::listFiles(base, ".json")) {
        auto relative = file.lexically_relative(_root);
        // The result has the form loadAsset takes: "ui/menu.json" under the root is listed as
        // "ui/menu".
        relative.replace_extension();
        out.push_back(relative.generic_string());
    }
    return out;
}

void Resources::unloadAll() {
    // The loop runs over a moved-out map, so a hook that loads an asset cannot change the map
    // being walked.
    auto cache = std::move(_cache);
    _cache.clear();
    for (auto& [path, asset] : cache) {
        World::guarded([&] { asset->onDisable(); });
        asset->destroyAsset();
    }
}

}  // namespace engine
