/*
 * Prepares the boss arena each time a level is created. LevelCreated asks BossManager for the
 * current boss id, activates the matching entry of allBosses, switches the others off and aims the
 * disabled camera. Other code reaches the layer through the GetBossLayer signal between awake and
 * onDestroy.
 */
#include "game/run/course/boss_layer.h"

#include <exception>
#include <string>

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/run/bosses/boss_manager.h"
#include "game/run/player/player_controller.h"

namespace hexring {
namespace {

const engine::ComponentType<BossLayer> componentType("BossLayer");

using Handler = engine::Delegate<void()>;
using Provider = engine::Delegate<BossLayer*()>;

// The flag tells a failed lookup from an id that is really empty. A missing manager or an
// exception leaves it false, and LevelCreated carries on with its fallback.
std::string currentBossId(bool& known) {
    known = false;
    BossManager* bosses = BossManager::Instance.get();
    if (!bosses) return {};
    try {
        std::string id = bosses->GetCurrentBossId();
        known = true;
        return id;
    } catch (const std::exception& failure) {
        engine::Log::error(std::string("The chapter's boss is unknown: ") + failure.what());
        return {};
    }
}

}  // namespace

void BossLayer::awake() {
    GameSignals::LevelCreated.add(Handler::bind<&BossLayer::LevelCreated>(*this));
    BossSignals::GetBossLayer.add(Provider::bind<&BossLayer::GetBossLayer>(*this));
}

void BossLayer::onDestroy() {
    GameSignals::LevelCreated.remove(Handler::bind<&BossLayer::LevelCreated>(*this));
    BossSignals::GetBossLayer.remove(Provider::bind<&BossLayer::GetBossLayer>(*this));
}

void BossLayer::LevelCreated() {
    bool known = false;
    const std::string id = currentBossId(known);
    // Drops the previous level's choice, which would otherwise survive when no entry matches and
    // hide the need for a fallback.
    boss.reset();
    for (const auto& entry : allBosses) {
        BossControllerBase* candidate = entry.get();
        if (!candidate) continue;
        // An unknown id matches nobody, even a candidate whose own id is empty. If two entries
        // share the id, both are shown and the later one becomes the boss.
        const bool matches = known && candidate->bossId == id;
        if (matches) boss = entry;
        candidate->gameObject().setActive(matches);
    }
    if (!boss) {
        // Keep an arena with a boss rather than none: the first one it has.
        for (const auto& entry : allBosses) {
            if (entry) {
                boss = entry;
                break;
            }
        }
        engine::Log::error("The boss layer hosts no boss with the chapter's id \"" + id + "\"" +
                           (boss ? "; it keeps " + boss->bossId : "; it has no boss"));
    }
    // A fallback boss was switched off by the loop above and must be turned on again; for a
    // matched boss this changes nothing.
    if (BossControllerBase* chosen = boss.get()) chosen->gameObject().setActive(true);
    engine::VirtualCamera* camera = vcam.get();
    if (!camera) return;
    camera->setEnabled(false);
    PlayerController* player = PlayerSignals::GetPlayerController();
    // A missing player or boss clears the target, so the camera does not hold on to one from an
    // earlier level.
    camera->follow = player ? engine::Ref<engine::GameObject>(player->gameObject()) : engine::Ref<engine::GameObject>();
    camera->lookAt = boss ? engine::Ref<engine::GameObject>(boss->gameObject()) : engine::Ref<engine::GameObject>();
}

}  // namespace hexring
