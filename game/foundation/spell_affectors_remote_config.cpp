/*
 * Constructs the file-local constant that pairs SpellAffectorsRemoteConfig with its asset type
 * name.
 */
#include "game/foundation/spell_affectors_remote_config.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<SpellAffectorsRemoteConfig> assetType("SpellAffectorsRemoteConfig");

}  // namespace
}  // namespace hexring
