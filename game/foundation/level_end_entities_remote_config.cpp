/*
 * Static initialization constructs the object here that pairs LevelEndEntitiesRemoteConfig with
 * its type name.
 */
#include "game/foundation/level_end_entities_remote_config.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<LevelEndEntitiesRemoteConfig> assetType("LevelEndEntitiesRemoteConfig");

}  // namespace

}  // namespace hexring
