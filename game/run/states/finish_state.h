#pragma once

#include "game/foundation/data/const_values.h"
#include "game/run/states/steered_state.h"

namespace hexring {

// Through the level-end field: slower, its own camera, steered like the run.
class FinishState : public SteeredState {
public:
    static constexpr const char* SpeedFactor = "FinishState";

    FinishState() : SteeredState(SpeedFactor, ConstValues::FinishStateSpeed, "finishstate", "Enter FinishState") {}
};

}  // namespace hexring
