#pragma once

#include <tuple>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component_of.h"

namespace hexring {

// The background colour of the camera on its object, one per chapter in a loop.
class EnvironmentMainCameraColor : public engine::ComponentOf<EnvironmentMainCameraColor> {
public:
    std::vector<engine::Color> colorPerBoss;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("colorPerBoss", &EnvironmentMainCameraColor::colorPerBoss));
    }

protected:
    void awake() override;
};

}  // namespace hexring
