#pragma once

#include "engine/scene/component_of.h"
#include "engine/ui/linear_layout_group.h"

namespace engine {

// Lays its children out in a row, left to right.
class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup, LinearLayoutGroup> {
public:
    HorizontalLayoutGroup();

    static constexpr auto fields() { return linearFields(); }
};

}  // namespace engine
