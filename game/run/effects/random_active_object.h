#pragma once

#include <tuple>
#include <vector>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"

namespace hexring {

// Shows one of its variants each time it is enabled: a random one, or the one `overrideIndex`
// names when it is 0 or more.
class RandomActiveObject : public engine::ComponentOf<RandomActiveObject> {
public:
    std::vector<engine::Ref<engine::GameObject>> objects;
    int overrideIndex = -1;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("objects", &RandomActiveObject::objects),
                               engine::field("overrideIndex", &RandomActiveObject::overrideIndex));
    }

protected:
    void onEnable() override;
};

}  // namespace hexring
