#pragma once

#include <string>

#include <tuple>

#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/tasks/task.h"
#include "game/foundation/stats/float_effect.h"

namespace hexring {

// Moves the player: forward at the product of the speed factors, sideways towards a target x that
// drags shift, within lateral limits, with a smoothed approach. The boss arena moves the player
// by other means.
class MovementController : public engine::ComponentOf<MovementController> {
public:
    static constexpr const char* StopFactor = "stop_movement";

    // An own pair of lateral limits (min x, max x) instead of the game's, when active.
    engine::Vector2 _clampedHorizontalMinMax;
    bool _clampedHorizontalActive = false;
    bool isActive = false;

    static constexpr auto fields() {
        using M = MovementController;
        return std::make_tuple(engine::field("_clampedHorizontalMinMax", &M::_clampedHorizontalMinMax),
                               engine::field("_clampedHorizontalActive", &M::_clampedHorizontalActive),
                               engine::field("isActive", &M::isActive));
    }

    bool IsActive() const { return isActive; }
    // Off holds the speed at 0 through a factor of 0; on takes that factor away.
    void SetIsActive(bool active);
    void SetMovementActive(bool active) { SetIsActive(active); }
    void SetSpeed(float speed);
    void MoveHorizontal(float delta);
    // A named speed factor for `seconds` of game time. The timer runs here, with the player, so a
    // course object that goes at its last touch still gets its factor taken off.
    void AddSpeedFactorFor(const std::string& factor, float value, float seconds);

    float Speed() const { return _speed; }
    float TargetPosition() const { return _targetPos; }
    // The limits in force: min x, max x.
    engine::Vector2 HorizontalLimits() const;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void OnSpeedModified(float product);
    engine::Task<> RemoveSpeedFactorAfter(std::string factor, float seconds);

    float _speed = 0.0f;
    float _velocity = 0.0f;
    float _targetPos = 0.0f;
    engine::Ref<FloatEffect> _speedEffect;
};

}  // namespace hexring
