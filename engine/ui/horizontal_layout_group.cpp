/*
 * Builds the row form of the linear group by passing false to its base.
 */
#include "engine/ui/horizontal_layout_group.h"

namespace engine {

HorizontalLayoutGroup::HorizontalLayoutGroup() : ComponentOf(false) {}

}  // namespace engine
