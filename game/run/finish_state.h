#pragma once

#include "game/run/state.h"

namespace hexring {

// Through the level-end field: slower, its own camera, steered like the run.
class FinishState : public State {
public:
    static constexpr const char* SpeedFactor = "FinishState";

    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData&) override {}
    void OnStart() override;
    void OnUpdate() override {}
    void OnExit() override;
};

}  // namespace hexring
