/*
 * Chooses the render settings' skybox by boss environment, at two moments: when the component
 * starts, for the current boss, and when the boss end animation starts, for the next one. Both go
 * through MaterialFor and replace a setting shared by the whole engine, not something on this
 * object.
 */
#include "game/run/cameras/skybox_swapper.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/run/bosses/boss_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<SkyboxSwapper> componentType("SkyboxSwapper");

using Handler = engine::Delegate<void()>;

}  // namespace

void SkyboxSwapper::awake() {
    BossSignals::OnBossEndAnimationStarted.add(Handler::bind<&SkyboxSwapper::OnBossEndAnimationStarted>(*this));
}

void SkyboxSwapper::onDestroy() {
    BossSignals::OnBossEndAnimationStarted.remove(Handler::bind<&SkyboxSwapper::OnBossEndAnimationStarted>(*this));
}

std::shared_ptr<engine::Material> SkyboxSwapper::MaterialFor(BossEnvironment environment) const {
    // Order matters: the search stops at the first match, even if that entry's material is null,
    // and such a null is not logged.
    for (const auto& entry : skyboxMaterials) {
        const auto& listed = entry.bossEnvironment;
        if (std::find(listed.begin(), listed.end(), environment) != listed.end()) return entry.skyboxMaterial;
    }
    engine::Log::error("Could not find skybox material for " + EnumText(environment));
    return nullptr;
}

void SkyboxSwapper::start() {
    BossManager* bosses = BossManager::Instance.get();
    if (!bosses) {
        // Without a boss manager the skybox is left untouched, unlike an environment with no
        // entry, for which null is handed to the render settings.
        engine::Log::error("No boss manager to choose the sky by");
        return;
    }
    engine::Engine::current().renderSettings().setSkybox(MaterialFor(bosses->CurrentBossEnvironment()));
}

void SkyboxSwapper::OnBossEndAnimationStarted() {
    BossManager* bosses = BossManager::Instance.get();
    if (!bosses) {
        engine::Log::error("No boss manager to choose the next sky by");
        return;
    }
    // Asks for the next environment, since the current one is already on show from start.
    engine::Engine::current().renderSettings().setSkybox(MaterialFor(bosses->NextBossEnvironment()));
}

}  // namespace hexring
