/*
 * Draws a strike area with two sprite renderers and animates the fill through a linear tween. Init
 * resets the material values, shows the object and starts the tween, whose completion plays the
 * particle and then calls the callback. The setters write into property blocks and push them to
 * the renderers. The tween is keyed by FillId, so both a new Init and a disable can find and kill
 * it.
 */
#include "game/run/bosses/boss_damage_indicator.h"

#include <utility>

#include "engine/math/vector4.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace hexring {
namespace {

const engine::ComponentType<BossDamageIndicator> componentType("BossDamageIndicator");

}  // namespace

void BossDamageIndicator::Init(engine::Vector3 position, engine::Vector2 pivot, float time, float scale, float rotation,
                               float angle, Completed onCompleted) {
    // A second start would otherwise report twice.
    engine::Tweens::kill(FillId());
    // Fresh blocks drop whatever an earlier run set; the setters below write each value again.
    _propertyBlock = engine::MaterialPropertyBlock();
    _propertyBlockBG = engine::MaterialPropertyBlock();
    gameObject().setActive(true);
    transform().setLocalScale({scale, scale, scale});
    transform().setPosition(position);

    SetPivot(pivot);
    // The sign flips here and not in SetRotation: a rotation of 30 reaches the shader as -30.
    SetRotation(-rotation);
    SetAngle(angle);
    // The new block holds no fill value yet, so zero is written before the tween's first step.
    SetFillAmount(0.0f);

    // The lambdas keep a Ref and look it up at each use, because the indicator may be gone by
    // then.
    const engine::Ref<BossDamageIndicator> self(*this);
    engine::Tweens::value<float>(0.0f, 1.0f, time,
                                 [self](float value) {
                                     if (BossDamageIndicator* indicator = self.get()) indicator->SetFillAmount(value);
                                 })
        .setEase(engine::Ease::Linear)
        .setId(FillId())
        .setOwner(*this)
        .onComplete([self, onCompleted = std::move(onCompleted)] {
            BossDamageIndicator* indicator = self.get();
            if (!indicator) return;
            // The effect starts before the callback, which is free to hide this indicator.
            if (engine::ParticleSystem* effect = indicator->particle.get()) effect->play(true);
            if (onCompleted) onCompleted(*indicator);
        });
}

// Killing the tween here also covers a deactivation that does not go through Hide.
void BossDamageIndicator::onDisable() { engine::Tweens::kill(FillId()); }

void BossDamageIndicator::SetPivot(engine::Vector2 pivot) {
    SetBoth([pivot](engine::MaterialPropertyBlock& block) { block.setVector(PivotProperty, {pivot.x, pivot.y, 0.0f, 0.0f}); });
}

void BossDamageIndicator::SetRotation(float degrees) {
    SetBoth([degrees](engine::MaterialPropertyBlock& block) { block.setFloat(RotateProperty, degrees); });
}

void BossDamageIndicator::SetAngle(float degrees) {
    SetBoth([degrees](engine::MaterialPropertyBlock& block) { block.setFloat(AngleProperty, degrees); });
}

// Only the fill's block changes, so the background keeps showing the whole area from the start.
void BossDamageIndicator::SetFillAmount(float value) {
    _propertyBlock.setFloat(FillProperty, value);
    Apply();
}

void BossDamageIndicator::SetBoth(const std::function<void(engine::MaterialPropertyBlock&)>& set) {
    set(_propertyBlock);
    set(_propertyBlockBG);
    Apply();
}

// Runs after each change to a block; either renderer may be missing without affecting the other.
void BossDamageIndicator::Apply() {
    if (engine::SpriteRenderer* renderer = fill.get()) renderer->setPropertyBlock(_propertyBlock);
    if (engine::SpriteRenderer* renderer = bg.get()) renderer->setPropertyBlock(_propertyBlockBG);
}

}  // namespace hexring
