/*
 * Compares the hands and glove activators in a scene document with the number of wand levels and
 * gloves, and reports what does not match. The registered check gathers the scene and both counts,
 * then calls HandRigCheck::Check, which visits the nodes and picks the helper by the component
 * found on each. The helpers test the type of a component's values before reading them, so a
 * malformed list or wand counts as missing and does not stop the check.
 */
#include "game/run/combat/hand_rig_check.h"

#include <set>
#include <string>

#include "engine/data/template.h"
#include "engine/engine.h"
#include "game/foundation/config/assets/glove_offer_remote_config.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/data/document_nodes.h"
#include "game/game_scenes.h"
#include "game/run/combat/spell_scroll_controller.h"

namespace hexring {
namespace {

const ContentCheck handRigCheck("HandRig", [](ContentValidator::Report& report) {
    auto& resources = engine::Engine::current().resources();
    const auto* scene = resources.load<engine::Template>(std::string("Scenes/") + GameScenes::gameScene);
    if (!scene) return report.problem("the game scene is missing");
    const auto gloveConfigs = resources.loadAll<GloveOfferRemoteConfig>(ConstValues::RemoteConfigsPath);
    if (gloveConfigs.empty()) return report.problem("no GloveOfferRemoteConfig in the configuration folder");
    // The glove count comes from the default properties of the first configuration, so an empty
    // result has to end the check before front() is called.
    const int gloves = static_cast<int>(gloveConfigs.front()->defaultProperties.gloveProperties.size());
    HandRigCheck::Check(scene->document(), SpellScrollController::WandLevelCount(), gloves, report);
});

std::string nameOf(const engine::Json& node) { return node.value("name", "?"); }

// Collects the levels that have a wand, then reports each level below `wandLevels` that is not
// among them. With 3 levels and wands at 0 and 2, level 1 is reported. Repeated levels and levels
// beyond the range raise no problem.
void checkHand(const engine::Json& node, const engine::Json& fields, int wandLevels, ContentValidator::Report& report) {
    std::set<int> levels;
    if (auto wands = fields.find("wandIndexData"); wands != fields.end() && wands->is_array()) {
        for (const auto& entry : *wands) {
            if (!entry.is_object()) continue;
            auto wand = entry.find("wand");
            auto index = entry.find("index");
            const bool hasWand = wand != entry.end() && wand->is_string() && !wand->get<std::string>().empty();
            // An entry whose index is missing or not an integer counts for level 0.
            const int level = index != entry.end() && index->is_number_integer() ? index->get<int>() : 0;
            if (hasWand) levels.insert(level);
        }
    }
    for (int level = 0; level < wandLevels; ++level) {
        if (!levels.contains(level)) {
            report.problem("the hand " + nameOf(node) + " has no wand for wand level " + std::to_string(level));
        }
    }
}

void checkGloves(const engine::Json& node, const engine::Json& fields, int gloves, ContentValidator::Report& report) {
    auto objects = fields.find("objects");
    // A missing or malformed list counts as 0 objects, which is reported even when there are no
    // gloves, as one object is needed then too.
    const std::size_t count = objects != fields.end() && objects->is_array() ? objects->size() : 0;
    if (count != static_cast<std::size_t>(gloves) + 1) {
        report.problem("the glove activator " + nameOf(node) + " has " + std::to_string(count) + " objects for " +
                       std::to_string(gloves) + " gloves; it needs one more than the gloves");
    }
}

}  // namespace

void HandRigCheck::Check(const engine::Json& scene, int wandLevels, int gloves, ContentValidator::Report& report) {
    DocumentNodes::Each(scene, [&](const engine::Json& node) {
        if (const engine::Json* hand = DocumentNodes::ComponentFields(node, "HandModel")) {
            checkHand(node, *hand, wandLevels, report);
        }
        if (const engine::Json* activator = DocumentNodes::ComponentFields(node, "GloveActivator")) {
            checkGloves(node, *activator, gloves, report);
        }
    });
}

}  // namespace hexring
