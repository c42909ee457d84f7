#pragma once

#include <tuple>

#include "engine/data/json_field.h"

namespace kelvaro {

// Which axes of a property are followed (editor data).
struct MyAxis {
    bool x = false;
    bool y = false;
    bool z = false;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("x", &MyAxis::x), engine::field("y", &MyAxis::y), engine::field("z", &MyAxis::z));
    }

    bool Any() const { return x || y || z; }
    bool Has(int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }
};

}  // namespace kelvaro
