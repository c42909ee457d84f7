#pragma once

#include <tuple>

#include "engine/animation/animator.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "game/foundation/stats/bullet_args.h"

namespace hexring {

class HandModel;

// Feeds a hand's animation its parameters. The cast clip plays at "FireRate" and its events make
// the shooter preview and throw, so this is what paces the shots.
class AnimationController : public engine::ComponentOf<AnimationController> {
public:
    static constexpr float MinCastSpeed = 1.0f;
    static constexpr float MaxCastSpeed = 15.0f;

    engine::Ref<engine::Animator> anim;

    static constexpr auto fields() { return std::make_tuple(engine::field("anim", &AnimationController::anim)); }

    // The bounded fire rate mapped from the fire-rate bounds onto [1, 15], not clamped.
    static float CastSpeed(float boundedFireRate);

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void OnChangedBulletArgs(const BulletArgs& args);
    void OnChangedPlayerSpeed(float speed);
    void OnChangedShootingActive(bool active);
    void OnUnlockedNewHand(HandModel& hand);
    void ApplyFireRate();
    void ApplySpeed();
    void ApplyShooting();
    void ApplySpellCastType();

    BulletArgs _selectedBulletArgs;
    float _currentSpeed = 0.0f;
    int _spellCastType = 0;
    // An animator that is hidden forgets its parameters, "Disable" among them: without this a
    // hand shown again mid-run would stand idle until shooting is next switched.
    bool _shootingActive = false;
};

}  // namespace hexring
