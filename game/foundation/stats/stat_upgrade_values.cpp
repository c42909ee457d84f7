/*
 * Finds a menu upgrade by its kind and reads the value at its current level. Each kind has a slot
 * in `answering`: an upgrade set through Answer is used first, and an empty slot falls back to
 * loading the asset at the kind's path. valueOf turns a missing upgrade into 0 for the stat, wand
 * progress and income getters.
 */
#include "game/foundation/stats/stat_upgrade_values.h"

#include <array>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "game/foundation/stats/upgrade_data_base.h"

namespace hexring {
namespace {

using Kind = StatUpgradeValues::Kind;

// The order is that of Kind, whose number is the index: Kind::FireRange is 2 and finds the third
// entry. A kind that is moved or added in the enum must be moved or added here too.
constexpr std::array<const char*, 5> paths{StatUpgradeValues::PowerPath, StatUpgradeValues::FireRatePath,
                                           StatUpgradeValues::FireRangePath, StatUpgradeValues::WandProgressPath,
                                           StatUpgradeValues::IncomePath};

std::array<engine::Ref<UpgradeDataBase>, paths.size()> answering;

float valueOf(Kind kind) {
    UpgradeDataBase* upgrade = StatUpgradeValues::Upgrade(kind);
    return upgrade ? StatUpgradeValues::GetCurrentValue(*upgrade) : 0.0f;
}

}  // namespace

UpgradeDataBase* StatUpgradeValues::Upgrade(Kind kind) {
    const auto index = static_cast<std::size_t>(kind);
    if (UpgradeDataBase* upgrade = answering[index].get()) return upgrade;
    return engine::Engine::current().resources().load<UpgradeDataBase>(paths[index]);
}

void StatUpgradeValues::Answer(Kind kind, UpgradeDataBase* upgrade) { answering[static_cast<std::size_t>(kind)] = upgrade; }

float StatUpgradeValues::GetCurrentValue(GateType gateType) {
    switch (gateType) {
        case GateType::FireRate: return valueOf(Kind::FireRate);
        case GateType::Power: return valueOf(Kind::Power);
        case GateType::FireRange: return valueOf(Kind::FireRange);
    }
    // Only a number outside the enum gets here, such as one cast from an int, since each named
    // stat returns above.
    engine::Log::error("No upgrade for the stat " + std::to_string(static_cast<int>(gateType)));
    return 0.0f;
}

float StatUpgradeValues::GetWandProgressValue() { return valueOf(Kind::WandProgress); }

float StatUpgradeValues::GetIncomeValue() { return valueOf(Kind::Income); }

float StatUpgradeValues::GetCurrentValue(UpgradeDataBase& upgrade) {
    // An asset loaded with its automatic load switched off still reads its saved level first.
    if (!upgrade.isLoaded) upgrade.Load();
    return upgrade.GetCurrentPriceValue().value;
}

}  // namespace hexring
