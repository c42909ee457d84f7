#include "game/foundation/stats/stat_upgrade_values.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "game/foundation/stats/upgrade_data_base.h"

namespace hexring {
namespace {

float valueAt(const char* path) {
    auto* upgrade = engine::Engine::current().resources().load<UpgradeDataBase>(path);
    return upgrade ? StatUpgradeValues::GetCurrentValue(*upgrade) : 0.0f;
}

}  // namespace

float StatUpgradeValues::GetCurrentValue(GateType gateType) {
    const char* path = nullptr;
    switch (gateType) {
        case GateType::FireRate: path = FireRatePath; break;
        case GateType::Power: path = PowerPath; break;
        case GateType::FireRange: path = FireRangePath; break;
    }
    if (!path) {
        engine::Log::error("No upgrade for the stat " + std::to_string(static_cast<int>(gateType)));
        return 0.0f;
    }
    return valueAt(path);
}

float StatUpgradeValues::GetWandProgressValue() { return valueAt(WandProgressPath); }

float StatUpgradeValues::GetCurrentValue(UpgradeDataBase& upgrade) {
    // An asset loaded with its automatic load switched off still reads its saved level first.
    if (!upgrade.isLoaded) upgrade.Load();
    return upgrade.GetCurrentPriceValue().value;
}

}  // namespace hexring
