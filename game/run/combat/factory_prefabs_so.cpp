#include "game/run/combat/factory_prefabs_so.h"

#include <stdexcept>
#include <string>

#include "engine/data/asset_types.h"
#include "engine/data/json_value.h"
#include "engine/scene/component.h"
#include "engine/scene/component_types.h"
#include "game/foundation/data/content_validator.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/run/combat/i_bullet.h"

namespace hexring {
namespace {

const engine::AssetType<FactoryPrefabsSO> assetType("FactoryPrefabsSO");

// Whether a component the template's root names is a projectile.
bool carriesBullet(const engine::Template& prefab) {
    const engine::Json components = prefab.document().value("components", engine::Json::array());
    for (const auto& c : components) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
        const std::string type = c["type"].get<std::string>();
        if (!engine::ComponentTypes::has(type)) continue;
        const auto component = engine::ComponentTypes::create(type);
        if (dynamic_cast<IBullet*>(component.get())) return true;
    }
    return false;
}

void checkRow(const ElementPrefabPair& row, const std::string& label, ContentValidator::Report& report) {
    const engine::Template* prefab = row.prefab.get();
    if (!prefab) return report.problem(label + " has no template that loads");
    if (!carriesBullet(*prefab)) report.problem(label + " (" + row.prefab.path() + ") carries no projectile");
}

// Every order throws its element's basic projectile, a fresh loadout's empty ones None's, so each
// element needs one; the evolved rows and the shards, as far as they exist, must be projectiles too.
const ContentCheck factoryCheck("FactoryPrefabs", [](ContentValidator::Report& report) {
    const FactoryPrefabsSO* table = ScriptableObjectManager::FactoryPrefabs();
    if (!table) return report.problem("the factory's template table is missing");
    for (const auto& entry : EnumNames<Elements>::entries) {
        const std::string name(entry.name);
        const ElementPrefabPair* row = FactoryPrefabsSO::FindRow(table->elementPrefabPairs, entry.value);
        if (!row) {
            report.problem("no basic projectile for " + name);
            continue;
        }
        checkRow(*row, "the basic projectile of " + name, report);
    }
    for (const auto& row : table->elementEvolvedPrefabPairs) {
        checkRow(row, "an evolved projectile of " + std::to_string(static_cast<int>(row.element)), report);
    }
    for (const auto* shard : {&table->iceShardPrefab, &table->evolvedIceShardPrefab}) {
        if (!shard->empty()) checkRow(ElementPrefabPair{Elements::None, *shard}, "an ice shard", report);
    }
});

engine::Template* prefabOf(const std::vector<ElementPrefabPair>& rows, Elements element, const char* list) {
    const ElementPrefabPair* row = FactoryPrefabsSO::FindRow(rows, element);
    if (!row) throw std::out_of_range(std::string(list) + ": no row for element " + std::to_string(static_cast<int>(element)));
    return row->prefab.get();
}

}  // namespace

const ElementPrefabPair* FactoryPrefabsSO::FindRow(const std::vector<ElementPrefabPair>& rows, Elements element) {
    for (const auto& row : rows) {
        if (row.element == element) return &row;
    }
    return nullptr;
}

engine::Template* FactoryPrefabsSO::GetElementPrefab(Elements element) const {
    return prefabOf(elementPrefabPairs, element, "elementPrefabPairs");
}

engine::Template* FactoryPrefabsSO::GetElementEvolvedPrefab(Elements element) const {
    return prefabOf(elementEvolvedPrefabPairs, element, "elementEvolvedPrefabPairs");
}

}  // namespace hexring
