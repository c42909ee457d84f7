#pragma once

#include "game/run/state.h"

namespace hexring {

// The run along the course: full speed, the default camera, horizontal drags steer.
class RunState : public State {
public:
    static constexpr const char* SpeedFactor = "RunState";

    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData&) override {}
    void OnStart() override;
    void OnUpdate() override {}
    void OnExit() override;
};

}  // namespace hexring
