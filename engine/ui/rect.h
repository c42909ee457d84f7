/*
 * Describes an axis-aligned rectangle by its lower-left corner and size, and derives the opposite
 * corner, the centre and a point test from those four floats.
 */
#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "engine/math/vector2.h"

namespace engine {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}

    // Corners (2, 3) and (10, 7) give width 8 and height 4. Swapped corners give a negative size,
    // and contains then accepts no point.
    static constexpr Rect minMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside.
    constexpr bool contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }

    // Compares the floats exactly, so even a rounding difference makes two rectangles unequal.
    constexpr bool operator==(const Rect&) const = default;

    static constexpr auto fields() {
        return std::make_tuple(field("x", &Rect::x), field("y", &Rect::y), field("width", &Rect::width),
                               field("height", &Rect::height));
    }
};

}  // namespace engine
