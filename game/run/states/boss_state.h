#pragma once

#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "game/run/states/state.h"

namespace hexring {

class BossLayer;
class Joystick;
class PlayerControllerBoss;

// The boss arena: the joystick steers the player around the arena centre, keeping a distance
// from the boss.
class BossState : public State {
public:
    static constexpr const char* SpeedFactor = "boss_movement";
    // The arena is a circle of this radius around its centre.
    static constexpr float ArenaRadius = 8.0f;
    // The player keeps at least this far from the boss; this wins over the radius.
    static constexpr float BossDistance = 10.0f;

    explicit BossState(engine::Ref<Joystick> joystick) : _joystick(std::move(joystick)) {}

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData&) override {}
    void OnStart() override;
    void OnUpdate() override;
    void OnExit() override;

    bool IsPressing() const { return _pressing; }

    // A target in the arena centre's space kept inside the circle and away from the boss `boss`.
    static engine::Vector3 KeepInArena(engine::Vector3 target, engine::Vector3 boss);

private:
    engine::Ref<Joystick> _joystick;
    bool _pressing = false;
    engine::Ref<PlayerControllerBoss> _playerController;
    engine::Ref<BossLayer> _bossLayer;
};

}  // namespace hexring
