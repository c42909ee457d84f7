/*
 * Pairs GateStatRemoteConfig with its asset type name through a constant private to this source.
 */
#include "game/foundation/config/assets/gate_stat_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<GateStatRemoteConfig> assetType("GateStatRemoteConfig");

}  // namespace

}  // namespace hexring
