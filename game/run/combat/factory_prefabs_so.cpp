/*
 * Finds projectile templates by element in two row tables and registers a content check that
 * reports gaps in those tables. The getters and the check both search through FindRow, which stops
 * at the first match, so a later row for the same element is never handed out. The check judges
 * what a template is through RootCarries, which looks at the component types named in its
 * document.
 */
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
#include "game/run/combat/ice_shard_bullet_controller.h"
#include "game/run/combat/meteor_controller.h"

namespace hexring {
namespace {

const engine::AssetType<FactoryPrefabsSO> assetType("FactoryPrefabsSO");

// Reports at most one problem per row: a template that does not load ends the check, as there is
// then no document to search for an IBullet.
void checkRow(const ElementPrefabPair& row, const std::string& label, ContentValidator::Report& report) {
    const engine::Template* prefab = row.prefab.get();
    if (!prefab) return report.problem(label + " has no template that loads");
    if (!FactoryPrefabsSO::Carries<IBullet>(*prefab)) report.problem(label + " (" + row.prefab.path() + ") carries no projectile");
}

// False for a null row and for a template that does not load, so FindRow's result can be passed
// straight in.
bool isMeteor(const ElementPrefabPair* row) {
    const engine::Template* prefab = row ? row->prefab.get() : nullptr;
    return prefab && FactoryPrefabsSO::Carries<MeteorController>(*prefab);
}

// Every order throws its element's basic projectile, a fresh loadout's empty ones None's, so each
// element needs one; an evolved order throws its evolved element's, which is never None. A meteor
// splits into copies of its element's evolved template, so that must be a meteor too.
const ContentCheck factoryCheck("FactoryPrefabs", [](ContentValidator::Report& report) {
    const FactoryPrefabsSO* table = ScriptableObjectManager::FactoryPrefabs();
    if (!table) return report.problem("the factory's template table is missing");
    for (const auto& entry : EnumNames<Elements>::entries) {
        const std::string name(entry.name);
        const ElementPrefabPair* row = FactoryPrefabsSO::FindRow(table->elementPrefabPairs, entry.value);
        const ElementPrefabPair* evolved = FactoryPrefabsSO::FindRow(table->elementEvolvedPrefabPairs, entry.value);
        if (!row) {
            report.problem("no basic projectile for " + name);
        } else {
            checkRow(*row, "the basic projectile of " + name, report);
        }
        if (entry.value != Elements::None && !evolved) report.problem("no evolved projectile for " + name);
        // A missing evolved row was reported just above and is left out here. An evolved row whose
        // template does not load counts as no meteor, so beside a meteor it is reported both here
        // and in the loop below.
        if (isMeteor(row) && evolved && !isMeteor(evolved)) {
            report.problem("the evolved projectile of " + name + " is no meteor, but its basic one is");
        }
    }
    // Goes through the rows instead of the elements, so repeated rows and a row for None are
    // checked as well.
    for (const auto& row : table->elementEvolvedPrefabPairs) {
        checkRow(row, "the evolved projectile of " + EnumText(row.element), report);
    }
    for (const auto* shard : {&table->iceShardPrefab, &table->evolvedIceShardPrefab}) {
        const std::string label = shard == &table->iceShardPrefab ? "the ice shard" : "the evolved ice shard";
        const engine::Template* prefab = shard->get();
        if (!prefab) {
            report.problem(label + " has no template that loads");
        } else if (!FactoryPrefabsSO::Carries<IceShardBulletController>(*prefab)) {
            report.problem(label + " (" + shard->path() + ") is no ice shard");
        }
    }
});

engine::Template* prefabOf(const std::vector<ElementPrefabPair>& rows, Elements element, const char* list) {
    const ElementPrefabPair* row = FactoryPrefabsSO::FindRow(rows, element);
    if (!row) throw std::out_of_range(std::string(list) + ": no row for element " + std::to_string(static_cast<int>(element)));
    return row->prefab.get();
}

}  // namespace

// Each component is created from its type name alone and none of its document fields are read into
// it, so `is` can rely on the C++ type but not on field values. A document without a component
// list gives false.
bool FactoryPrefabsSO::RootCarries(const engine::Template& prefab,
                                   const std::function<bool(const engine::Component&)>& is) {
    const engine::Json components = prefab.document().value("components", engine::Json::array());
    for (const auto& c : components) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
        const std::string type = c["type"].get<std::string>();
        // Names the registry does not know are passed over, so they neither match nor stop the
        // search.
        if (!engine::ComponentTypes::has(type)) continue;
        const auto component = engine::ComponentTypes::create(type);
        if (component && is(*component)) return true;
    }
    return false;
}

// The result points into `rows`, so it holds only as long as that vector is unchanged.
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
