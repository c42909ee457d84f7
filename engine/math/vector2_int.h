#pragma once

#include <tuple>

#include "engine/data/json_field.h"

namespace engine {

// A pair of whole numbers, as editor data writes ranges and grid cells.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Vector2Int&) const = default;

    static constexpr auto fields() { return std::make_tuple(field("x", &Vector2Int::x), field("y", &Vector2Int::y)); }
};

}  // namespace engine
