/*
 * Ties the spell upgrades asset to its type name and finds a card type's costs by a linear scan of
 * the resolved entries.
 */
#include "game/foundation/config/assets/spell_upgrades_remote_config.h"

#include <stdexcept>
#include <string>

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<SpellUpgradesRemoteConfig> assetType("SpellUpgradesRemoteConfig");

}  // namespace

SpellUpgradeProperty SpellUpgradesRemoteConfig::GetUpgradeProperty(UpgradeCardType type) const {
    for (const auto& entry : RemoteProperties().properties) {
        if (entry.upgradeCardType == type) return entry;
    }
    // The type is reported as its number, which works even for a value that has no enumerator.
    throw std::out_of_range("SpellUpgradesRemoteConfig: no upgrade costs for " +
                            std::to_string(static_cast<int>(type)));
}

}  // namespace hexring
