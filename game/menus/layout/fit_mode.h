#pragma once

namespace hexring {

// How a NestedContentSizeFitter sizes one axis after its reference.
enum class FitMode {
    Unconstrained = 0,
    MinSize = 1,
    PreferredSize = 2,
    // The preferred size up to a limit, plus an allowance.
    LimitedPreferredSize = 3,
};

}  // namespace hexring
