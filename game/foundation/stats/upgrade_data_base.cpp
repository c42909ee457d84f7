/*
 * Changes an upgrade's level in memory first and saves it afterwards, so the new level stays in
 * use when the save fails.
 */
#include "game/foundation/stats/upgrade_data_base.h"

#include <exception>
#include <limits>

#include "engine/log.h"

namespace hexring {

void UpgradeDataBase::ResetLevel() {
    level = 0;
    SaveLevel();
}

void UpgradeDataBase::StepUp() {
    // Adding 1 to the largest int would overflow.
    if (level == std::numeric_limits<int>::max()) return;
    ++level;
    SaveLevel();
}

void UpgradeDataBase::SaveLevel() {
    try {
        Save();
    } catch (const std::exception& e) {
        engine::Log::error("The upgrade " + name() + " cannot be saved: " + e.what());
    }
}

}  // namespace hexring
