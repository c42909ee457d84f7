#pragma once

#include <string>

namespace engine {
struct PointerEventData;
}

namespace hexring {

class FloatEffect;

// What the states share: the speed modifier, the camera switch and the drag steering.
class StateHelpers {
public:
    StateHelpers() = delete;

    // The speed modifier, or null (logged) when no provider answers.
    static FloatEffect* SpeedEffect();
    static void AddSpeedFactor(const std::string& name, float value);
    static void RemoveSpeedFactor(const std::string& name);
    // Through the scene's camera manager; without one it is logged and nothing changes.
    static void SelectCamera(const std::string& cameraName);
    // One screen pixel of sideways drag moves the player's target by the sensitivity.
    static void SteerByDrag(const engine::PointerEventData& eventData);
};

}  // namespace hexring
