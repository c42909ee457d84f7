#pragma once

#include <tuple>

#include "engine/physics/collider.h"
#include "engine/scene/component_of.h"
#include "engine/tasks/task.h"
#include "game/foundation/signals/state_enum.h"

namespace hexring {

// The player's root, which carries the player's trigger volume: switches movement and shooting
// with the game state and passes contacts on to the course objects touched.
class PlayerController : public engine::ComponentOf<PlayerController> {
public:
    static constexpr const char* RepulseFactor = "repulse";
    static constexpr float RepulseValue = -4.0f;
    static constexpr float RepulseSeconds = 0.5f;

    static constexpr auto fields() { return std::tuple<>(); }

    // Knocks the player back for a moment: it runs backwards at four times its speed.
    void Repulse();
    bool IgnoresTrigger() const { return _ignoreTrigger; }

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void OnStateChange(StateEnum oldState, StateEnum newState);
    PlayerController* Self() { return this; }
    float ZPosition() { return transform().position().z; }
    engine::Task<> RepulseFlow();

    bool _ignoreTrigger = false;
};

}  // namespace hexring
