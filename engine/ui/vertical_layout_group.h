#pragma once

#include "engine/scene/component_of.h"
#include "engine/ui/linear_layout_group.h"

namespace engine {

// Lays its children out in a column, top to bottom.
class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, LinearLayoutGroup> {
public:
    VerticalLayoutGroup();

    static constexpr auto fields() { return linearFields(); }
};

}  // namespace engine
