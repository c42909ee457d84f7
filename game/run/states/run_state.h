#pragma once

#include "game/foundation/data/const_values.h"
#include "game/run/states/steered_state.h"

namespace hexring {

// The run along the course: full speed, the default camera, horizontal drags steer.
class RunState : public SteeredState {
public:
    static constexpr const char* SpeedFactor = "RunState";

    RunState() : SteeredState(SpeedFactor, ConstValues::RunStateSpeed, "default", "Enter RunState") {}
};

}  // namespace hexring
