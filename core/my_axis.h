#pragma once

namespace kelvaro {

// Which axes of a property are followed (editor data).
struct MyAxis {
    bool x = false;
    bool y = false;
    bool z = false;

    bool Any() const { return x || y || z; }
    bool Has(int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }
};

}  // namespace kelvaro
