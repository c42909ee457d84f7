#pragma once

#include <tuple>
#include <vector>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"

namespace hexring {

// Three looks of one control: on, off, or disabled.
class ObjectToggle : public engine::ComponentOf<ObjectToggle> {
public:
    std::vector<engine::Ref<engine::GameObject>> activeObjects;
    std::vector<engine::Ref<engine::GameObject>> deactiveObjects;
    std::vector<engine::Ref<engine::GameObject>> disableObjects;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("activeObjects", &ObjectToggle::activeObjects),
                               engine::field("deactiveObjects", &ObjectToggle::deactiveObjects),
                               engine::field("disableObjects", &ObjectToggle::disableObjects));
    }

    // The on look when `a`, else the off look.
    void SetToggle(bool a);
    void Disable();
};

}  // namespace hexring
