#pragma once

#include <string>
#include <utility>

#include "game/run/states/state.h"

namespace hexring {

// A state in which the hand runs at a speed of its own under its own camera and sideways drags
// steer it: the run along the course and the way through the level-end field.
class SteeredState : public State {
public:
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData&) override {}
    void OnStart() override;
    void OnUpdate() override {}
    void OnExit() override;

protected:
    SteeredState(std::string speedFactor, float speed, std::string cameraName, std::string enterLog)
        : _speedFactor(std::move(speedFactor)), _speed(speed), _cameraName(std::move(cameraName)), _enterLog(std::move(enterLog)) {}

private:
    std::string _speedFactor;
    float _speed;
    std::string _cameraName;
    std::string _enterLog;
};

}  // namespace hexring
