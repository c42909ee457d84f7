#pragma once

#include "game/foundation/stats/gate_type.h"

namespace hexring {

class UpgradeDataBase;

// The menu upgrades' current values: the bonus of the power, fire-rate and fire-range upgrades to
// the shooting stats, the wand progress and the income factor. The live upgrade manager's elements
// answer while there is one; without it their assets are read from their paths.
class StatUpgradeValues {
public:
    StatUpgradeValues() = delete;

    enum class Kind { Power, FireRate, FireRange, WandProgress, Income };

    static constexpr const char* PowerPath = "Data/Upgrades/Power";
    static constexpr const char* FireRatePath = "Data/Upgrades/FireRate";
    static constexpr const char* FireRangePath = "Data/Upgrades/FireRange";
    static constexpr const char* WandProgressPath = "Data/Upgrades/WandProgress";
    static constexpr const char* IncomePath = "Data/Upgrades/Income";

    // 0, with a logged error, when the stat's upgrade is missing.
    static float GetCurrentValue(GateType gateType);
    // In percent of a wand level; 0 when the upgrade is missing.
    static float GetWandProgressValue();
    // The factor on the level's coins; 0 when the upgrade is missing.
    static float GetIncomeValue();
    // The value at the upgrade's saved level, which is read first when it has not been yet.
    static float GetCurrentValue(UpgradeDataBase& upgrade);
    // The upgrade that answers for a kind from now on; null gives the asset at its path back.
    static void Answer(Kind kind, UpgradeDataBase* upgrade);
    static UpgradeDataBase* Upgrade(Kind kind);
};

}  // namespace hexring
