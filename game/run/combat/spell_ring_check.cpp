/*
 * Checks the content the spell ring depends on and reports what would break it. One registered
 * check runs three steps: the orb templates of the cards, the upper fire-rate bound, and the ring
 * in the game scene. The scene step is also public and takes a document and an order count, so it
 * can run on any scene document. Problems are collected in the report, so one finding does not
 * hide the next.
 */
#include "game/run/combat/spell_ring_check.h"

#include <exception>
#include <set>
#include <string>

#include "engine/data/template.h"
#include "engine/engine.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/data/document_nodes.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/foundation/stats/boundaries_data.h"
#include "game/game_scenes.h"

namespace hexring {
namespace {

void checkOrbs(ContentValidator::Report& report) {
    SpellDataSo* data = ScriptableObjectManager::SpellData();
    if (!data) return;  // the loadout's own check reports it
    auto& resources = engine::Engine::current().resources();
    std::set<std::string> missing;  // a level chain shares one orb: reported once
    for (std::size_t id = 0; id < data->allSpellAffectors.size(); ++id) {
        SpellAffectorDataBaseSo* card = nullptr;
        if (!data->TryGetSpellAffectorById(static_cast<int>(id), card) || !card) continue;
        if (card->affectorPrefab.empty()) continue;  // reported with the card
        // The load is tried first, so the set takes in failed paths alone; insert yields false for
        // a path already there, which silences its repeats.
        if (!resources.load<engine::Template>(card->affectorPrefab) && missing.insert(card->affectorPrefab).second) {
            report.problem("the orb " + card->affectorPrefab + " of " + card->name() + " does not load");
        }
    }
}

// The ring's time scale divides by the bound.
void checkFireRateBound(ContentValidator::Report& report) {
    const BoundariesData* bounds = ScriptableObjectManager::BoundariesData();
    if (!bounds) return;  // the stat table's own check reports it
    try {
        // Written as a negated comparison so that a NaN bound is reported as well as zero or a
        // negative one.
        if (!(bounds->GetBoundariesByGateType(GateType::FireRate).max > 0.0f)) {
            report.problem("FireRate: max must be above 0 for the spell ring's pace");
        }
    } catch (const std::exception&) {
        // A missing row is the stat table's own problem.
    }
}

// Constructing this static object hands the check over under its name. The scene step stands last
// because a scene that does not load ends the function.
const ContentCheck spellRingCheck("SpellRing", [](ContentValidator::Report& report) {
    checkOrbs(report);
    checkFireRateBound(report);
    const auto* scene = engine::Engine::current().resources().load<engine::Template>(std::string("Scenes/") + GameScenes::gameScene);
    if (!scene) return report.problem("the game scene is missing");
    SpellRingCheck::Check(scene->document(), ConstValues::SpellOrderCount, report);
});

// A reference counts as set when the field exists and holds a non-empty string; whether its target
// exists is not looked at.
bool isReference(const engine::Json& fields, const char* name) {
    auto it = fields.find(name);
    return it != fields.end() && it->is_string() && !it->get<std::string>().empty();
}

}  // namespace

void SpellRingCheck::Check(const engine::Json& scene, int orderCount, ContentValidator::Report& report) {
    int rings = 0;
    DocumentNodes::Each(scene, [&](const engine::Json& node) {
        const engine::Json* ring = DocumentNodes::ComponentFields(node, "HexringController");
        if (!ring) return;
        ++rings;
        const std::string name = node.value("name", "?");
        if (!isReference(*ring, "rotationRef")) report.problem("the spell ring on " + name + " has nothing to turn");
        int holders = 0;
        if (auto list = ring->find("spellHolders"); list != ring->end() && list->is_array()) {
            // Adds 1 for each filled entry, so a list of five with one blank counts as four. A
            // missing list leaves the count at 0 and is reported as a mismatch.
            for (const auto& entry : *list) holders += entry.is_string() && !entry.get<std::string>().empty();
        }
        if (holders != orderCount) {
            report.problem("the spell ring on " + name + " has " + std::to_string(holders) + " holders for " +
                           std::to_string(orderCount) + " spell orders");
        }
    });
    if (rings == 0) report.problem("the game scene has no spell ring");
}

}  // namespace hexring
