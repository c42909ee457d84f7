#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"
#include "engine/math/color.h"

namespace hexring {

// One look an image can take, named by its id.
struct ImageTemplate {
    std::string id;
    engine::Color color = engine::Color::white();
    std::string sprite;
    bool Animated = false;

    static constexpr auto fields() {
        using S = ImageTemplate;
        return std::make_tuple(engine::field("id", &S::id), engine::field("color", &S::color),
                               engine::field("sprite", &S::sprite), engine::field("Animated", &S::Animated));
    }
};

}  // namespace hexring
