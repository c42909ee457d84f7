#pragma once

namespace hexring {

// A slot of the loadout: x is the order's index, y the slot's index in it; (-1, -1) is none.
struct AffectorPosition {
    int x = -1;
    int y = -1;

    bool operator==(const AffectorPosition&) const = default;
};

}  // namespace hexring
