/*
 * Keeps a table from type name to factory and runs the factory on each create; an unknown name
 * gives null.
 */
#include "engine/data/asset_types.h"

#include <map>

#include "engine/data/asset.h"

namespace engine {
namespace {

// Being local to the function, the table is built at first use, so static objects in other source
// files can register in whatever order they are initialised.
std::map<std::string, AssetTypes::Factory, std::less<>>& registry() {
    static std::map<std::string, AssetTypes::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

// A second registration under the same name replaces the first.
void AssetTypes::add(std::string name, Factory factory) { registry()[std::move(name)] = std::move(factory); }

std::shared_ptr<Asset> AssetTypes::create(std::string_view name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second();
}

bool AssetTypes::has(std::string_view name) { return registry().find(name) != registry().end(); }

}  // namespace engine
