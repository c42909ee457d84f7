#pragma once

#include <tuple>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"

namespace hexring {

// The boss arena's on-screen stick: a base (this object) shown where the touch begins and a
// handle that follows the finger up to `maxDif` screen units from it. Hidden while at rest.
class Joystick : public engine::ComponentOf<Joystick> {
public:
    engine::Ref<engine::GameObject> joystickHandle;
    float maxDif = 150.0f;
    // The base stays where the touch began; otherwise it trails the finger.
    bool isPinned = true;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("joystickHandle", &Joystick::joystickHandle),
                               engine::field("maxDif", &Joystick::maxDif), engine::field("isPinned", &Joystick::isPinned));
    }

    // The handle's direction from the base as a unit vector; zero at rest.
    engine::Vector3 GetAxis() const;
    // Handle back on the base, stick hidden.
    void ResetJoystick();
    void SetJoystickPosition(engine::Vector2 screenPosition);
    void SetJoystickHandlePosition(engine::Vector2 screenPosition);

protected:
    void start() override { ResetJoystick(); }
};

}  // namespace hexring
