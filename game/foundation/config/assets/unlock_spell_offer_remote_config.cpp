/*
 * Ties UnlockSpellOfferRemoteConfig to its type name with a file-local constant.
 */
#include "game/foundation/config/assets/unlock_spell_offer_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<UnlockSpellOfferRemoteConfig> assetType("UnlockSpellOfferRemoteConfig");

}  // namespace

}  // namespace hexring
