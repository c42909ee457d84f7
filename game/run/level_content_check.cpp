// The shipped levels: the game scene's catalogue loads, every level has a track and its spell-slot
// layers have their flight, and the level order names only levels the catalogue has.
#include <string>

#include "engine/data/json_value.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "game/foundation/config/assets/level_order_remote_config.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/data/content_validator.h"
#include "game/foundation/data/document_nodes.h"
#include "game/foundation/data/level_data.h"
#include "game/game_scenes.h"
#include "game/run/finish_area_spawner.h"
#include "game/run/shipped_levels.h"

namespace hexring {
namespace {

// Checks one level and adds each problem to the report with the level's path in front. A missing
// template ends the check early, since there is no document left to walk; other problems do not
// stop it.
void checkLevel(const std::string& path, ContentValidator::Report& report) {
    auto& resources = engine::Engine::current().resources();
    const LevelData* level = resources.load<LevelData>(path);
    // A level that does not load and one without a template both come out as null here and share
    // one message.
    const engine::Template* prefab = level ? level->levelPrefab.get() : nullptr;
    if (!prefab) return report.problem(path + " has no level template");
    int platforms = 0;
    DocumentNodes::Each(prefab->document(), [&](const engine::Json& node) {
        // Counts matching nodes during the walk; the verdict comes after it, because a single
        // tagged segment anywhere in the document is enough.
        if (node.value("tag", "") == FinishAreaSpawner::PlatformTag) ++platforms;
        if (const engine::Json* layer = DocumentNodes::ComponentFields(node, "CapacityInterLayer")) {
            auto refs = layer->find("elementRefs");
            // The test for a missing field stands first, since the end iterator must not be
            // dereferenced. Three or five entries fail just like none: the count has to be exactly
            // four.
            if (refs == layer->end() || !refs->is_array() || refs->size() != 4) {
                report.problem(path + ": the spell-slot layer " + node.value("name", "?") + " needs four flight points");
            }
        }
    });
    if (platforms == 0) report.problem(path + " has no track segment tagged Platform");
}

// Starts with the scene, then takes the levels one by one and ends with the level orders. Only a
// missing scene stops it, so one run can list many problems together.
const ContentCheck levelsCheck("Levels", [](ContentValidator::Report& report) {
    auto& resources = engine::Engine::current().resources();
    const engine::Template* scene = resources.load<engine::Template>(std::string("Scenes/") + GameScenes::gameScene);
    if (!scene) return report.problem("the game scene is missing");
    bool spawner = false;
    // The walk only notes that a spawner is present; whether its template loads is looked at by
    // FinishAreaDocument.
    DocumentNodes::Each(scene->document(), [&](const engine::Json& node) {
        if (DocumentNodes::ComponentFields(node, "FinishAreaSpawner")) spawner = true;
    });
    const std::vector<std::string> levels = ShippedLevels::Paths();
    // The size is taken once, as the upper bound for the order indexes below.
    const std::size_t catalogue = levels.size();
    for (const auto& level : levels) checkLevel(level, report);
    if (catalogue == 0) report.problem("the game scene's level manager lists no level");
    if (!spawner) report.problem("the game scene brings no finish area");
    // Every order found under the path is checked, not just the one in use, as a remote setting
    // may carry its own list.
    for (const auto* order : resources.loadAll<LevelOrderRemoteConfig>(ConstValues::RemoteConfigsPath)) {
        for (int index : order->RemoteProperties().levelIndexes) {
            // Indexes count from 0: with 12 levels, 0 to 11 pass while -1 and 12 are reported. In
            // an empty catalogue no index passes.
            if (index < 0 || static_cast<std::size_t>(index) >= catalogue) {
                report.problem("the level order names level " + std::to_string(index) + " of " + std::to_string(catalogue));
            }
        }
    }
});

}  // namespace
}  // namespace hexring
