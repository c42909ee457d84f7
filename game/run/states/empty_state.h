#pragma once

#include "game/run/states/state.h"

namespace hexring {

// Before the tap to play and after the level end: nothing moves and nothing steers.
class EmptyState : public State {
public:
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}
    void OnStart() override;
    void OnUpdate() override {}
    void OnExit() override {}
};

}  // namespace hexring
