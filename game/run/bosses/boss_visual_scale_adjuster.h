#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "engine/math/vector2.h"
#include "engine/scene/component_of.h"
#include "game/foundation/signals/state_enum.h"

namespace hexring {

// Shrinks the waiting boss as the player runs through the level-end field towards it, and holds
// the near scale once the fight begins. The arena outlives the scene, so each new field arms it
// again.
class BossVisualScaleAdjuster : public engine::ComponentOf<BossVisualScaleAdjuster> {
public:
    // (near, far): the scale at the field's end and a field's length or more before it.
    engine::Vector2 minMaxScale{1.0f, 1.0f};
    // A field shorter than this leaves the scale alone.
    float minDistanceToWork = 1.0f;

    static constexpr auto fields() {
        using A = BossVisualScaleAdjuster;
        return std::make_tuple(engine::field("minMaxScale", &A::minMaxScale),
                               engine::field("minDistanceToWork", &A::minDistanceToWork));
    }

    void StateChange(StateEnum oldState, StateEnum newState);
    void FinishAdjusted();

protected:
    void awake() override;
    void onDestroy() override;
    void update() override;
};

}  // namespace hexring
