/*
 * Sets up the column group by handing true to its base.
 */
#include "engine/ui/vertical_layout_group.h"

namespace engine {

VerticalLayoutGroup::VerticalLayoutGroup() : ComponentOf(true) {}

}  // namespace engine
