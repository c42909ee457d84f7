/*
 * Turns a resource path into a shared asset: the path is reduced to one key, looked up in the
 * cache and, only on a miss, read from disk, built, filled from its JSON and enabled. Folder
 * listings yield paths in the same form, so they feed straight back into loading. The cache holds
 * a share of each asset, which keeps the plain pointers given out by the header's templates valid
 * until unloading.
 */
#include "engine/data/resources.h"

#include "engine/data/asset_types.h"
#include "engine/data/file_system.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The one spelling of a content-relative path ("a//b", "./a/b" and "a/b" are the same asset), or
// nothing for a path that is absolute or names a parent folder anywhere. The content folder
// itself is the empty path.
std::optional<std::filesystem::path> contentRelative(std::string_view path) {
    const std::filesystem::path raw{std::string(path)};
    if (raw.has_root_path()) return std::nullopt;
    // Checked on the raw path, because normalizing turns "a/../b" into "b" and would hide the
    // parent step.
    for (const auto& part : raw) {
        if (part == "..") return std::nullopt;
    }
    auto normal = raw.lexically_normal();
    if (normal == ".") return std::filesystem::path();
    // "a/b/" normalizes with its trailing separator and so has an empty filename; the parent path
    // is "a/b".
    if (!normal.empty() && normal.filename().empty()) normal = normal.parent_path();
    return normal;
}

}  // namespace

Resources::~Resources() { unloadAll(); }

std::optional<std::string> Resources::cacheKey(std::string_view path) {
    auto relative = contentRelative(path);
    if (!relative || relative->empty()) return std::nullopt;
    return relative->generic_string();
}

bool Resources::isLoaded(std::string_view path) const {
    const auto key = cacheKey(path);
    return key && _cache.find(*key) != _cache.end();
}

std::shared_ptr<Asset> Resources::loadAsset(std::string_view path, const Factory& fallback) {
    // Stored keys are all normalized, so a hit on the raw spelling is right and skips the path
    // work; "./a/b" misses here and is found by the second look-up.
    if (auto it = _cache.find(path); it != _cache.end()) return it->second;
    const auto normal = cacheKey(path);
    if (!normal) {
        Log::error("Bad resource path: " + std::string(path));
        return nullptr;
    }
    const std::string& key = *normal;
    if (auto it = _cache.find(key); it != _cache.end()) return it->second;
    // Appended as text: replacing the extension would turn "a.b" into "a.json".
    const std::filesystem::path relative(key + ".json");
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
        asset->setSourceDocument(std::move(doc));
    } catch (const std::exception& e) {
        Log::error("Resource " + key + " cannot be read: " + e.what());
        return nullptr;
    }
    // Cached before onEnable, so a callback that loads the same path gets this asset and not a
    // second one.
    _cache.emplace(key, asset);
    World::guarded([&] { asset->onEnable(); });
    return asset;
}

std::vector<std::string> Resources::pathsUnder(std::string_view folder) const {
    std::vector<std::string> out;
    const auto relativeFolder = contentRelative(folder);
    if (!relativeFolder) {
        Log::error("Bad resource folder: " + std::string(folder));
        return out;
    }
    const std::filesystem::path base = relativeFolder->empty() ? _root : _root / *relativeFolder;
    for (const auto& file : FileSystem::listFiles(base, ".json")) {
        // The folder is put back in front: for "Kelvaro", a file A/B.json below it becomes
        // "Kelvaro/A/B".
        auto relative = *relativeFolder / file.lexically_relative(base);
        relative.replace_extension();
        out.push_back(relative.generic_string());
    }
    return out;
}

void Resources::unloadAll() {
    // Emptied before any callback runs, so an onDisable that loads something cannot disturb this
    // loop or get an asset that is being unloaded.
    auto cache = std::move(_cache);
    _cache.clear();
    for (auto& entry : cache) {
        Asset& asset = *entry.second;
        World::guarded([&] { asset.onDisable(); });
        asset.destroyAsset();
    }
}

}  // namespace engine
