#pragma once

#include "engine/scene/component_of.h"

namespace engine {

// Clips its object's subtree to its rectangle: outside it nothing below is drawn or hit. A scroll
// view's viewport carries one.
class RectMask : public ComponentOf<RectMask> {
public:
    RectMask();

    static constexpr auto fields() { return std::tuple<>(); }
};

}  // namespace engine
