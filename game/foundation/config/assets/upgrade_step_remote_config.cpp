/*
 * Ties UpgradeStepRemoteConfig to its type name with a file-local constant.
 */
#include "game/foundation/config/assets/upgrade_step_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<UpgradeStepRemoteConfig> assetType("UpgradeStepRemoteConfig");

}  // namespace

}  // namespace hexring
