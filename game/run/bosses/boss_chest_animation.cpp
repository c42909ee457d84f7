/*
 * Runs the scene after a boss kill as one coroutine, PlayAnimation, which shows the chest, has
 * ShowNextBoss set the view behind the doors, opens them and starts the chest's particles, with a
 * wait between the stages. LevelCreated, bound to its signal from awake to onDestroy, resets the
 * arena and advances _levelsCreated, by which a waiting coroutine learns that its level is over.
 */
#include "game/run/bosses/boss_chest_animation.h"

#include <exception>
#include <string>

#include "core/ext_task.h"
#include "engine/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/run/bosses/boss_manager.h"
#include "game/run/cameras/camera_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<BossChestAnimation> componentType("BossChestAnimation");

using Handler = engine::Delegate<void()>;

}  // namespace

void BossChestAnimation::awake() { GameSignals::LevelCreated.add(Handler::bind<&BossChestAnimation::LevelCreated>(*this)); }

void BossChestAnimation::onDestroy() {
    GameSignals::LevelCreated.remove(Handler::bind<&BossChestAnimation::LevelCreated>(*this));
}

void BossChestAnimation::LevelCreated() {
    ++_levelsCreated;
    for (const NextBossEnvironmentMap& next : nextBosses) {
        if (engine::GameObject* root = next.visualRoot.get()) root->setActive(false);
    }
    // The arena outlives the level: the last chest won must not stand in the next one.
    for (const ChestVisual& chest : chests) {
        engine::GameObject* visual = chest.visual.get();
        if (!visual) continue;
        // Position and rotation go back to zero relative to the parent, so a chest has to be
        // placed through its parent; an offset of its own would be lost at the first new level.
        visual->transform().setLocalPosition(engine::Vector3::zero());
        visual->transform().setLocalRotation(engine::Quaternion::identity());
        visual->setActive(false);
    }
    for (const auto& door : doors) {
        // No rotation is taken as the closed pose of a door.
        if (engine::GameObject* object = door.get()) object->transform().setLocalRotation(engine::Quaternion::identity());
    }
    for (const auto& particle : allParticles) {
        if (engine::ParticleSystem* effect = particle.get()) effect->gameObject().setActive(false);
    }
}

engine::Task<> BossChestAnimation::PlayAnimation(ChestType chestType) {
    // Noted before the first wait: if it is 4 here and a level is created during a wait, the count
    // reads 5 and the coroutine stops before touching the reset arena.
    const unsigned level = _levelsCreated;
    // A reference rather than a plain pointer, as it is asked again only after two waits. It stays
    // empty when no visual matches, and the glow is then skipped.
    engine::Ref<engine::GameObject> shown;
    for (const ChestVisual& chest : chests) {
        engine::GameObject* visual = chest.visual.get();
        if (!visual) continue;
        const bool matches = chest.chestType == chestType;
        visual->setActive(matches);
        if (matches) shown = engine::Ref<engine::GameObject>(*visual);
    }
    BossSignals::OnBossEndAnimationStarted.raise();
    if (CameraManager* cameras = CameraManager::Instance()) cameras->SetVirtualCamera(CameraName);

    co_await kelvaro::ExtTask::WaitSeconds(ShowSeconds);
    if (level != _levelsCreated) co_return;
    // The next boss is set before the door clip starts, so the doors open on the right view.
    ShowNextBoss();
    if (engine::ClipAnimation* opening = doorAnimation.get()) opening->play();

    co_await kelvaro::ExtTask::WaitSeconds(DoorSeconds);
    if (level != _levelsCreated) co_return;
    if (const engine::GameObject* chest = shown.get()) {
        for (engine::ParticleSystem* glow : chest->getComponentsInChildren<engine::ParticleSystem>()) glow->play(false);
    }
    // Nothing is left to do after this; the wait only holds back whoever awaits the task while the
    // glow plays.
    co_await kelvaro::ExtTask::WaitSeconds(GlowSeconds);
}

void BossChestAnimation::ShowNextBoss() {
    std::string next;
    if (BossManager* bosses = BossManager::Instance.get()) {
        // An exception let through here would end PlayAnimation before the doors open. Caught, it
        // leaves the name empty and the scene goes on.
        try {
            next = bosses->NextBossId();
        } catch (const std::exception& failure) {
            engine::Log::error(std::string("The next boss is unknown; the doors show none: ") + failure.what());
        }
    } else {
        engine::Log::error("No boss manager: the doors show no next boss");
    }
    for (const NextBossEnvironmentMap& entry : nextBosses) {
        // The test for an empty name keeps an entry with a blank id from matching when the next
        // boss is unknown. The roots that do not match are switched off in the same pass.
        if (engine::GameObject* root = entry.visualRoot.get()) root->setActive(!next.empty() && entry.nextBossId == next);
    }
}

}  // namespace hexring
