#include "engine/ui/vertical_layout_group.h"

namespace engine {

VerticalLayoutGroup::VerticalLayoutGroup() : ComponentOf(true) {}

void VerticalLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    calculateAlongAxis(0);
}

void VerticalLayoutGroup::calculateLayoutInputVertical() { calculateAlongAxis(1); }

void VerticalLayoutGroup::setLayoutHorizontal() { setChildrenAlongAxis(0); }

void VerticalLayoutGroup::setLayoutVertical() { setChildrenAlongAxis(1); }

}  // namespace engine
