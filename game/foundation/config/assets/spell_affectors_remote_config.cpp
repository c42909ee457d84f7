/*
 * Ties SpellAffectorsRemoteConfig to its type name with a file-local constant.
 */
#include "game/foundation/config/assets/spell_affectors_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<SpellAffectorsRemoteConfig> assetType("SpellAffectorsRemoteConfig");

}  // namespace
}  // namespace hexring
