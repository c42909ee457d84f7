/*
 * Picks a material by the current boss environment and puts it on the listed renderers each time
 * GameSignals::LevelCreated fires. The component listens from awake to onDestroy. Apart from that,
 * a content check walks the level templates as JSON and reports theme tables that would leave an
 * environment without a material, so such gaps show up without playing the level.
 */
#include "game/run/combat/material_swap_per_bos.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/data/json_value.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/content_validator.h"
#include "game/foundation/signals/game_signals.h"
#include "game/run/bosses/boss_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<MaterialSwapPerBos> componentType("MaterialSwapPerBos");

using Handler = engine::Delegate<void()>;

constexpr const char* LevelPrefabsFolder = "Levels/Prefabs";

// Every theme table of the level templates names a material that loads for each arena there is.
void checkThemes(const engine::Json& node, const std::string& where, ContentValidator::Report& report) {
    if (!node.is_object()) return;
    for (const auto& c : node.value("components", engine::Json::array())) {
        if (!c.is_object() || c.value("type", "") != "MaterialSwapPerBos") continue;
        const std::string label = where + ": the theme table of " + node.value("name", "?");
        std::vector<MaterialsPerBoss> themes;
        try {
            // A table without the field reads as an empty list, and every environment is then
            // reported as uncovered.
            engine::fromJson(c.value("fields", engine::Json::object()).value("materialsPerBosses", engine::Json::array()), themes);
        } catch (const std::exception& e) {
            report.problem(label + " cannot be read: " + e.what());
            // An unreadable table skips only its own coverage test; the node's other components
            // and its children are still checked.
            continue;
        }
        std::set<BossEnvironment> covered;
        for (const auto& theme : themes) {
            if (!theme.material) report.problem(label + " has a theme without a material");
            covered.insert(theme.bossEnvironments.begin(), theme.bossEnvironments.end());
        }
        for (const auto& entry : EnumNames<BossEnvironment>::entries) {
            if (!covered.count(entry.value)) report.problem(label + " has no material for " + std::string(entry.name));
        }
    }
    for (const auto& child : node.value("children", engine::Json::array())) checkThemes(child, where, report);
}

const ContentCheck themesCheck("MaterialSwapPerBos", [](ContentValidator::Report& report) {
    auto& resources = engine::Engine::current().resources();
    for (const auto* level : resources.loadAll<engine::Template>(LevelPrefabsFolder)) {
        checkThemes(level->document(), std::string(LevelPrefabsFolder) + "/" + level->name(), report);
    }
});

}  // namespace

void MaterialSwapPerBos::awake() { GameSignals::LevelCreated.add(Handler::bind<&MaterialSwapPerBos::LevelCreated>(*this)); }

// The delegate is bound to this object, so it must leave the signal before the object does.
// Removal needs the same method and object as in awake.
void MaterialSwapPerBos::onDestroy() {
    GameSignals::LevelCreated.remove(Handler::bind<&MaterialSwapPerBos::LevelCreated>(*this));
}

void MaterialSwapPerBos::LevelCreated() {
    BossManager* bosses = BossManager::Instance.get();
    if (!bosses) {
        engine::Log::error("No boss manager to choose the level's materials by; they stay as they are");
        return;
    }
    // Looked up once, so all the renderers share one material. Renderers that no longer exist are
    // passed over.
    const std::shared_ptr<engine::Material> material = FindMaterialForEnvironment(bosses->CurrentBossEnvironment());
    for (const auto& ref : renderers) {
        if (engine::Renderer* target = ref.get()) target->setSharedMaterial(material);
    }
}

std::shared_ptr<engine::Material> MaterialSwapPerBos::FindMaterialForEnvironment(BossEnvironment environment) const {
    for (const auto& theme : materialsPerBosses) {
        const auto& listed = theme.bossEnvironments;
        if (std::find(listed.begin(), listed.end(), environment) != listed.end()) return theme.material;
    }
    return nullptr;
}

}  // namespace hexring
