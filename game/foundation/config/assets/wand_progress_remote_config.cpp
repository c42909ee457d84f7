/*
 * Ties WandProgressRemoteConfig to its type name with a file-local constant.
 */
#include "game/foundation/config/assets/wand_progress_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<WandProgressRemoteConfig> assetType("WandProgressRemoteConfig");

}  // namespace

}  // namespace hexring
