#pragma once

#include "engine/ui/grid_layout_group.h"

namespace hexring {

// A grid whose last, incomplete line is aligned on its own by the child alignment, so a centred
// grid of seven cells in rows of three centres the seventh under the others.
class CustomGridLayoutGroup : public engine::GridLayoutGroup {
protected:
    Cell cellOf(int index, const Block& block) const override;
};

}  // namespace hexring
