/*
 * Checks that the pet models in the game scene can be used by the pet manager and are covered by
 * the pet configuration. The registered check loads both assets and hands the scene document and
 * the number of configured pets to Check, which walks the nodes under each root. Problems are
 * collected in the report and the walk goes on, so one run can show several faults.
 */
#include "game/progression/pets/pet_models_check.h"

#include <string>

#include "engine/data/template.h"
#include "engine/engine.h"
#include "game/foundation/config/assets/pet_remote_config.h"
#include "game/foundation/data/document_nodes.h"
#include "game/game_scenes.h"

namespace hexring {
namespace {

constexpr const char* configPath = "RemoteConfigs/PetRemoteConfig";

// A field that is absent, not a string or an empty string counts as unset.
bool isReference(const engine::Json& fields, const char* name) {
    auto it = fields.find(name);
    return it != fields.end() && it->is_string() && !it->get<std::string>().empty();
}

void checkModel(const engine::Json& root, const engine::Json& entry, const std::string& where,
                ContentValidator::Report& report) {
    // An entry is a string looked up from the root its manager was found under. If it is no
    // string, finds no node or the node has no PetController, one problem is reported and the
    // fields are not examined.
    const engine::Json* node = entry.is_string() ? DocumentNodes::At(root, entry.get<std::string>()) : nullptr;
    const engine::Json* pet = node ? DocumentNodes::ComponentFields(*node, "PetController") : nullptr;
    if (!pet) return report.problem(where + " names no pet model");
    for (const char* field : {"spawnPoint", "anim"}) {
        if (!isReference(*pet, field)) report.problem(where + " has no " + field);
    }
}

const ContentCheck petModelsCheck("PetModels", [](ContentValidator::Report& report) {
    auto& resources = engine::Engine::current().resources();
    const auto* config = resources.load<PetRemoteConfig>(configPath);
    if (!config) return report.problem(std::string("the pet configuration ") + configPath + " does not load");
    const auto* scene = resources.load<engine::Template>(std::string("Scenes/") + GameScenes::gameScene);
    if (!scene) return report.problem("the game scene is missing");
    // The count comes from the default properties in the asset, not from remotely resolved ones.
    PetModelsCheck::Check(scene->document(), config->defaultProperties.pets.size(), report);
});

}  // namespace

void PetModelsCheck::Check(const engine::Json& scene, std::size_t configuredPets, ContentValidator::Report& report) {
    const auto roots = scene.find("roots");
    if (roots == scene.end() || !roots->is_array()) return;
    for (const auto& root : *roots) {
        DocumentNodes::Each(root, [&](const engine::Json& node) {
            const engine::Json* manager = DocumentNodes::ComponentFields(node, "PetManager");
            if (!manager) return;
            const std::string name = node.value("name", "?");
            const auto list = manager->find("allPets");
            // A missing list, or one that is not an array, counts as zero models and is no problem
            // in itself.
            const std::size_t count = list != manager->end() && list->is_array() ? list->size() : 0;
            // Only a surplus of models is reported: 4 models for 3 pets is a problem, 3 models for
            // 4 pets is not. Surplus models are still checked below.
            if (count > configuredPets) {
                report.problem("the pet manager on " + name + " has " + std::to_string(count) + " pet models for " +
                               std::to_string(configuredPets) + " configured pets");
            }
            for (std::size_t i = 0; i < count; ++i) {
                checkModel(root, (*list)[i], "pet model " + std::to_string(i) + " of " + name, report);
            }
            if (!isReference(*manager, "constraint")) report.problem("the pet manager on " + name + " has no constraint");
        });
    }
}

}  // namespace hexring
