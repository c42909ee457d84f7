#pragma once

#include "engine/component_of.h"
#include "engine/ui/linear_layout_group.h"

namespace engine {

// Lays its children out in a column, top to bottom.
class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, LinearLayoutGroup> {
public:
    VerticalLayoutGroup();

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override;
    void setLayoutVertical() override;

    static constexpr auto fields() { return linearFields(); }
};

}  // namespace engine
