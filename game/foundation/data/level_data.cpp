/*
 * Ties the level asset class to the type name "LevelData".
 */
#include "game/foundation/data/level_data.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<LevelData> assetType("LevelData");

}  // namespace

}  // namespace hexring
