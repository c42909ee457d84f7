// The shipped levels: the game scene's catalogue loads, every level has a track and its spell-slot
// layers have their flight, and the level order names only levels the catalogue has.
#include <functional>
#include <string>

#include "engine/data/json_value.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "game/foundation/config/assets/level_order_remote_config.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/data/content_validator.h"
#include "game/foundation/data/level_data.h"
#include "game/game_scenes.h"
#include "game/run/finish_area_spawner.h"

namespace hexring {
namespace {

using Visit = std::function<void(const engine::Json& node)>;

void eachNode(const engine::Json& node, const Visit& visit) {
    if (!node.is_object()) return;
    visit(node);
    if (auto roots = node.find("roots"); roots != node.end() && roots->is_array()) {
        for (const auto& root : *roots) eachNode(root, visit);
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array()) {
        for (const auto& child : *children) eachNode(child, visit);
    }
}

const engine::Json* componentFields(const engine::Json& node, const std::string& type) {
    auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return nullptr;
    for (const auto& component : *components) {
        if (component.is_object() && component.value("type", "") == type) {
            static const engine::Json empty = engine::Json::object();
            auto fields = component.find("fields");
            return fields != component.end() ? &*fields : &empty;
        }
    }
    return nullptr;
}

void checkLevel(const std::string& path, ContentValidator::Report& report) {
    auto& resources = engine::Engine::current().resources();
    const LevelData* level = resources.load<LevelData>(path);
    const engine::Template* prefab = level ? level->levelPrefab.get() : nullptr;
    if (!prefab) return report.problem(path + " has no level template");
    int platforms = 0;
    eachNode(prefab->document(), [&](const engine::Json& node) {
        if (node.value("tag", "") == FinishAreaSpawner::PlatformTag) ++platforms;
        if (const engine::Json* layer = componentFields(node, "CapacityInterLayer")) {
            auto refs = layer->find("elementRefs");
            if (refs == layer->end() || !refs->is_array() || refs->size() != 4) {
                report.problem(path + ": the spell-slot layer " + node.value("name", "?") + " needs four flight points");
            }
        }
    });
    if (platforms == 0) report.problem(path + " has no track segment tagged Platform");
}

const ContentCheck levelsCheck("Levels", [](ContentValidator::Report& report) {
    auto& resources = engine::Engine::current().resources();
    const engine::Template* scene = resources.load<engine::Template>(std::string("Scenes/") + GameScenes::gameScene);
    if (!scene) return report.problem("the game scene is missing");
    std::size_t catalogue = 0;
    bool spawner = false;
    eachNode(scene->document(), [&](const engine::Json& node) {
        if (componentFields(node, "FinishAreaSpawner")) spawner = true;
        const engine::Json* manager = componentFields(node, "LevelManager");
        if (!manager) return;
        auto levels = manager->find("allLevels");
        if (levels == manager->end() || !levels->is_array()) return;
        catalogue = levels->size();
        for (const auto& level : *levels) {
            if (level.is_string()) checkLevel(level.get<std::string>(), report);
        }
    });
    if (catalogue == 0) report.problem("the game scene's level manager lists no level");
    if (!spawner) report.problem("the game scene brings no finish area");
    for (const auto* order : resources.loadAll<LevelOrderRemoteConfig>(ConstValues::RemoteConfigsPath)) {
        for (int index : order->RemoteProperties().levelIndexes) {
            if (index < 0 || static_cast<std::size_t>(index) >= catalogue) {
                report.problem("the level order names level " + std::to_string(index) + " of " + std::to_string(catalogue));
            }
        }
    }
});

}  // namespace
}  // namespace hexring
