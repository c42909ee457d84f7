#pragma once

#include <tuple>

#include "game/foundation/advertisement_properties.h"
#include "game/foundation/affector_chapter_unlock_pair.h"
#include "game/foundation/boss_config.h"
#include "game/foundation/boss_config_list.h"
#include "game/foundation/boss_order_remote_data.h"
#include "game/foundation/buff_value_pair.h"
#include "game/foundation/capacity_layer_properties.h"
#include "game/foundation/chest_config.h"
#include "game/foundation/chest_remote_reward.h"
#include "game/foundation/chests_rc.h"
#include "game/foundation/claim_factor_offer_properties.h"
#include "game/foundation/crystal_evolve_offer_properties.h"
#include "game/foundation/double_hand_properties.h"
#include "game/foundation/entity_level_based.h"
#include "game/foundation/entity_properties.h"
#include "game/foundation/fake_spell_unlock_map.h"
#include "game/foundation/frenzy_mode_properties.h"
#include "game/foundation/gate_spell_properties.h"
#include "game/foundation/gate_stat_properties.h"
#include "game/foundation/glove_data_properties.h"
#include "game/foundation/glove_offer_properties.h"
#include "game/foundation/iap_bundle_order.h"
#include "game/foundation/iap_offer_properties.h"
#include "game/foundation/iap_offer_property.h"
#include "game/foundation/iap_product_amount.h"
#include "game/foundation/iap_product_properties.h"
#include "game/foundation/level_end_claim_properties.h"
#include "game/foundation/level_end_properties.h"
#include "game/foundation/level_order_properties.h"
#include "game/foundation/level_value_pair.h"
#include "game/foundation/meteor_like_spell_properties.h"
#include "game/foundation/no_ads_properties.h"
#include "game/foundation/pet_properties.h"
#include "game/foundation/pet_property.h"
#include "game/foundation/rate_popup_properties.h"
#include "game/foundation/render_object_map.h"
#include "game/foundation/required_hit_reward_pair.h"
#include "game/foundation/reward.h"
#include "game/foundation/reward_placement.h"
#include "game/foundation/scroll_capacity_offer_properties.h"
#include "game/foundation/spell_gate_offer_properties.h"
#include "game/foundation/spell_unlock_order_properties.h"
#include "game/foundation/spell_unlock_order_property.h"
#include "game/foundation/spell_upgrade_properties.h"
#include "game/foundation/spell_upgrade_property.h"
#include "game/foundation/stat_gate_offer_properties.h"
#include "game/foundation/unlock_spell_offer_properties.h"
#include "game/foundation/upgrade_step_properties.h"
#include "game/foundation/wand_progress_properties.h"
#include "game/foundation/wand_stats_properties.h"
#include "game/foundation/upgrade_formula_properties.h"
#include "game/foundation/wand_stats_property.h"

namespace hexring {

// Every record of the remote configuration documents, nested ones included, for code that
// handles a record without knowing its type.
using RemoteRecordTypes = std::tuple<
    AdvertisementProperties, AffectorChapterUnlockPair, BossConfig, BossConfigList, BossOrderRemoteData, BuffValuePair,
    CapacityLayerProperties, ChestConfig, ChestRemoteReward, ChestsRC, ClaimFactorOfferProperties,
    CrystalEvolveOfferProperties, DoubleHandProperties, EntityLevelBased, EntityProperties, FakeSpellUnlockMap,
    FrenzyModeProperties, GateSpellProperties, GateStatProperties, GloveDataProperties, GloveOfferProperties,
    IAPBundleOrder, IAPOfferProperties, IAPOfferProperty, IAPProductAmount, IAPProductProperties,
    LevelEndClaimProperties, LevelEndProperties, LevelOrderProperties, LevelValuePair, MeteorLikeSpellProperties,
    NoAdsProperties, PetProperties, PetProperty, RatePopupProperties, RenderObjectMap, RequiredHitRewardPair, Reward,
    RewardPlacement, ScrollCapacityOfferProperties, SpellGateOfferProperties, SpellUnlockOrderProperties,
    SpellUnlockOrderProperty, SpellUpgradeProperties, SpellUpgradeProperty, StatGateOfferProperties,
    UnlockSpellOfferProperties, UpgradeFormulaProperties, UpgradeStepProperties, WandProgressProperties, WandStatsProperties, WandStatsProperty>;

}  // namespace hexring
