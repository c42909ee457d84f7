/*
 * Ties LevelData to its asset type name through one constant.
 */
#include "game/foundation/level_data.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<LevelData> assetType("LevelData");

}  // namespace

}  // namespace hexring
