/*
 * Ties UpgradeStepRemoteConfig to its asset type name through a constant local to this unit.
 */
#include "game/foundation/upgrade_step_remote_config.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<UpgradeStepRemoteConfig> assetType("UpgradeStepRemoteConfig");

}  // namespace

}  // namespace hexring
