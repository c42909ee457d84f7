#include "engine/ui/horizontal_layout_group.h"

namespace engine {

HorizontalLayoutGroup::HorizontalLayoutGroup() : ComponentOf(false) {}

void HorizontalLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    calculateAlongAxis(0);
}

void HorizontalLayoutGroup::calculateLayoutInputVertical() { calculateAlongAxis(1); }

void HorizontalLayoutGroup::setLayoutHorizontal() { setChildrenAlongAxis(0); }

void HorizontalLayoutGroup::setLayoutVertical() { setChildrenAlongAxis(1); }

}  // namespace engine
