/*
 * Follows the game scene's document to the finish area it names and loads that template. The path
 * is read from the raw document nodes, so no scene has to be instantiated.
 */
#include "game/run/finish_area_document.h"

#include <string>

#include "engine/engine.h"
#include "game/foundation/data/document_nodes.h"
#include "game/game_scenes.h"

namespace hexring {

const engine::Template* FinishAreaDocument::Load(ContentValidator::Report& report) {
    auto& resources = engine::Engine::current().resources();
    const engine::Template* scene = resources.load<engine::Template>(std::string("Scenes/") + GameScenes::gameScene);
    // Returns without a report of its own; the level check already reports a missing game scene.
    if (!scene) return nullptr;
    std::string path;
    DocumentNodes::Each(scene->document(), [&](const engine::Json& node) {
        if (const engine::Json* spawner = DocumentNodes::ComponentFields(node, "FinishAreaSpawner")) {
            // The last spawner visited decides: its path replaces an earlier one, and a spawner
            // without the field sets it back to empty.
            path = spawner->value("finishArea", "");
        }
    });
    if (path.empty()) return nullptr;
    const engine::Template* area = resources.load<engine::Template>(path);
    if (!area) report.problem("the finish area " + path + " does not load");
    return area;
}

}  // namespace hexring
