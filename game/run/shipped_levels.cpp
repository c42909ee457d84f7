/*
 * Reads level paths straight from the game scene's document, without creating the scene's objects.
 * It visits the document's nodes, looks for LevelManager fields and collects the allLevels entries
 * in order.
 */
#include "game/run/shipped_levels.h"

#include "engine/data/template.h"
#include "engine/engine.h"
#include "game/foundation/data/document_nodes.h"
#include "game/game_scenes.h"

namespace hexring {

std::vector<std::string> ShippedLevels::Paths() {
    std::vector<std::string> paths;
    auto& resources = engine::Engine::current().resources();
    const engine::Template* scene = resources.load<engine::Template>(std::string("Scenes/") + GameScenes::gameScene);
    if (!scene) return paths;
    DocumentNodes::Each(scene->document(), [&](const engine::Json& node) {
        const engine::Json* manager = DocumentNodes::ComponentFields(node, "LevelManager");
        if (!manager) return;
        auto levels = manager->find("allLevels");
        if (levels == manager->end() || !levels->is_array()) return;
        // An entry that is not a string is kept as its JSON text, so it shows up instead of
        // vanishing.
        for (const auto& level : *levels) paths.push_back(level.is_string() ? level.get<std::string>() : level.dump());
    });
    return paths;
}

}  // namespace hexring
