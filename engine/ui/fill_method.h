#pragma once

namespace engine {

// The way a filled image grows from 0 to its whole rectangle.
enum class FillMethod {
    Horizontal = 0,
    Vertical = 1,
    Radial90 = 2,
    Radial180 = 3,
    Radial360 = 4,
};

}  // namespace engine
