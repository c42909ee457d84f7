/*
 * Holds whole-number padding for the four sides of a rectangle, with the sum for each axis.
 */
#pragma once

#include <tuple>

#include "engine/data/json_field.h"

namespace engine {

// Padding inside a rectangle, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    // What both sides together take from the width: left 4 and right 6 give 10.
    constexpr int horizontal() const { return left + right; }
    constexpr int vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;

    static constexpr auto fields() {
        return std::make_tuple(field("left", &RectOffset::left), field("right", &RectOffset::right),
                               field("top", &RectOffset::top), field("bottom", &RectOffset::bottom));
    }
};

}  // namespace engine
