/*
 * Ties WandProgressRemoteConfig to its asset type name through a constant local to this unit.
 */
#include "game/foundation/wand_progress_remote_config.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<WandProgressRemoteConfig> assetType("WandProgressRemoteConfig");

}  // namespace

}  // namespace hexring
