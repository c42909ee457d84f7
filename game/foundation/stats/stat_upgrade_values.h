#pragma once

#include "game/foundation/stats/gate_type.h"

namespace hexring {

class UpgradeDataBase;

// The menu upgrades' current values: the bonus of the power, fire-rate and fire-range upgrades to
// the shooting stats, and the wand progress. Read here straight from their assets until the
// menu's upgrade manager exists to answer instead.
class StatUpgradeValues {
public:
    StatUpgradeValues() = delete;

    static constexpr const char* PowerPath = "Data/Upgrades/Power";
    static constexpr const char* FireRatePath = "Data/Upgrades/FireRate";
    static constexpr const char* FireRangePath = "Data/Upgrades/FireRange";
    static constexpr const char* WandProgressPath = "Data/Upgrades/WandProgress";

    // 0, with a logged error, when the stat's upgrade is missing.
    static float GetCurrentValue(GateType gateType);
    // In percent of a wand level; 0 when the upgrade is missing.
    static float GetWandProgressValue();
    // The value at the upgrade's saved level, which is read first when it has not been yet.
    static float GetCurrentValue(UpgradeDataBase& upgrade);
};

}  // namespace hexring
