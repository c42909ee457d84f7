/*
 * Holds what gates share when shot or passed. A shot goes to the subclass's IncreaseValue, which
 * changes the value and calls back Punch and AdjustProgress; passing grants the reward, hides the
 * gate and then tells the listeners.
 */
#include "game/run/course/gates/interactable_gate_base.h"

#include <cmath>

#include "engine/tween/tweens.h"
#include "game/foundation/fx/particle_manager.h"
#include "game/run/course/gates/gate_steps.h"

namespace hexring {

void InteractableGateBase::InteractEnter() {
    if (isDeactive) return;
    if (ParticleManager* particles = ParticleManager::Instance()) {
        particles->PlayParticle(value > 0.0f ? "Upgrade" : "Downgrade", transform().position() + engine::Vector3{0.0f, 1.0f, 0.0f});
    }
    GiveRewards();
    gameObject().setActive(false);
    OnInteracted.raise();
}

engine::Task<bool> InteractableGateBase::InteractWithBullet(BulletArgs args) {
    if (isDeactive) co_return false;
    IncreaseValue(args.Power());
    co_return true;
}

int InteractableGateBase::Level() const { return gate_steps::LevelOf(RequiredHitRewardPairs(), value); }

void InteractableGateBase::AdjustProgress() {
    engine::Slider* bar = progressSlider.get();
    // The stat and spell gates count as maxed at their last level and with an empty table, so this
    // return keeps the Level() + 1 index below inside the table.
    if (IsMaxed()) {
        if (bar) bar->gameObject().setActive(false);
        if (engine::GameObject* maxed = maxedObject.get()) maxed->setActive(true);
        return;
    }
    if (!bar) return;
    const std::vector<RequiredHitRewardPair> steps = RequiredHitRewardPairs();
    const auto need = static_cast<float>(steps[static_cast<std::size_t>(Level() + 1)].requiredHit);
    const float left = gate_steps::Remainder(steps, value);
    // With need 20 and 5 left over the bar shows 0.25; below 0 it shows (20 - 5) / 20 = 0.75, so
    // it still rises as shots bring the value up to 0.
    const float target = std::fabs((value < 0.0f ? need - left : left) / need);

    const engine::TweenId id(*bar);
    engine::Tweens::kill(id);
    // Only a rise is animated; a drop, as after reaching a new level, is set at once.
    if (bar->value() >= target) {
        bar->setValue(target);
        return;
    }
    // The tween can outlast the bar, so its callbacks hold a checked reference, not the raw
    // pointer.
    const engine::Ref<engine::Slider> slider(*bar);
    engine::Tweens::to<float>([slider] { return slider ? slider->value() : 0.0f; },
                              [slider](float v) {
                                  if (slider) slider->setValue(v);
                              },
                              target, increaseDuration)
        .setId(id)
        .setTarget(bar->gameObject());
}

void InteractableGateBase::Punch() {
    const engine::TweenId id(transform());
    // Rewind has to come before kill, as a killed tween can no longer restore the scale.
    engine::Tweens::rewind(id);
    engine::Tweens::kill(id);
    const engine::Vector3 punch{PunchScale, PunchScale, PunchScale};
    engine::Tweens::punchScale(gameObject(), punch, PunchSeconds, 10, 1.0f).setId(id);
}

}  // namespace hexring
