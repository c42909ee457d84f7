#pragma once

#include "game/foundation/stats/gate_type.h"

namespace hexring {

// The menu upgrades' bonus to the three shooting stats: the current value of the power, fire-rate
// and fire-range upgrades. Read here straight from their assets until the menu's upgrade manager
// exists to answer instead.
class StatUpgradeValues {
public:
    StatUpgradeValues() = delete;

    static constexpr const char* PowerPath = "Data/Upgrades/Power";
    static constexpr const char* FireRatePath = "Data/Upgrades/FireRate";
    static constexpr const char* FireRangePath = "Data/Upgrades/FireRange";

    // 0, with a logged error, when the stat's upgrade is missing.
    static float GetCurrentValue(GateType gateType);
};

}  // namespace hexring
