#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"

namespace hexring {

// One icon of the icon table: an id and the name of its sprite.
struct IconDatum {
    std::string id;
    std::string sprite;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("id", &IconDatum::id), engine::field("sprite", &IconDatum::sprite));
    }
    bool operator==(const IconDatum&) const = default;
};

}  // namespace hexring
