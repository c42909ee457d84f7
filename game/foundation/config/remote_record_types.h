#pragma once

#include <tuple>

#include "game/foundation/config/records/advertisement_properties.h"
#include "game/foundation/config/records/affector_chapter_unlock_pair.h"
#include "game/foundation/config/records/boss_config.h"
#include "game/foundation/config/records/boss_config_list.h"
#include "game/foundation/config/records/boss_order_remote_data.h"
#include "game/foundation/config/records/buff_value_pair.h"
#include "game/foundation/config/records/capacity_layer_properties.h"
#include "game/foundation/config/records/chest_config.h"
#include "game/foundation/config/records/chest_remote_reward.h"
#include "game/foundation/config/records/chests_rc.h"
#include "game/foundation/config/records/claim_factor_offer_properties.h"
#include "game/foundation/config/records/crystal_evolve_offer_properties.h"
#include "game/foundation/config/records/double_hand_properties.h"
#include "game/foundation/config/records/entity_level_based.h"
#include "game/foundation/config/records/entity_properties.h"
#include "game/foundation/config/records/fake_spell_unlock_map.h"
#include "game/foundation/config/records/frenzy_mode_properties.h"
#include "game/foundation/config/records/gate_spell_properties.h"
#include "game/foundation/config/records/gate_stat_properties.h"
#include "game/foundation/config/records/glove_data_properties.h"
#include "game/foundation/config/records/glove_offer_properties.h"
#include "game/foundation/config/records/iap_bundle_order.h"
#include "game/foundation/config/records/interactable_crystal_remote_data.h"
#include "game/foundation/config/records/interactable_gate_spell_remote_data.h"
#include "game/foundation/config/records/interactable_gate_stat_remote_data.h"
#include "game/foundation/config/records/interactable_spell_book_remote_data.h"
#include "game/foundation/config/records/iap_offer_properties.h"
#include "game/foundation/config/records/iap_offer_property.h"
#include "game/foundation/config/records/iap_product_amount.h"
#include "game/foundation/config/records/iap_product_properties.h"
#include "game/foundation/config/records/level_end_claim_properties.h"
#include "game/foundation/config/records/level_end_properties.h"
#include "game/foundation/config/records/level_order_properties.h"
#include "game/foundation/config/records/level_value_pair.h"
#include "game/foundation/config/records/meteor_like_spell_properties.h"
#include "game/foundation/config/records/no_ads_properties.h"
#include "game/foundation/config/records/pet_properties.h"
#include "game/foundation/config/records/pet_property.h"
#include "game/foundation/config/records/rate_popup_properties.h"
#include "game/foundation/config/records/render_object_map.h"
#include "game/foundation/config/records/required_hit_reward_pair.h"
#include "game/foundation/config/records/reward.h"
#include "game/foundation/config/records/reward_placement.h"
#include "game/foundation/config/records/scroll_capacity_offer_properties.h"
#include "game/foundation/config/records/spell_gate_offer_properties.h"
#include "game/foundation/config/records/spell_unlock_order_properties.h"
#include "game/foundation/config/records/spell_unlock_order_property.h"
#include "game/foundation/config/records/spell_upgrade_properties.h"
#include "game/foundation/config/records/spell_upgrade_property.h"
#include "game/foundation/config/records/stat_gate_offer_properties.h"
#include "game/foundation/config/records/unlock_spell_offer_properties.h"
#include "game/foundation/config/records/upgrade_formula_properties.h"
#include "game/foundation/config/records/upgrade_step_properties.h"
#include "game/foundation/config/records/wand_progress_properties.h"
#include "game/foundation/config/records/wand_stats_properties.h"
#include "game/foundation/config/records/wand_stats_property.h"

namespace hexring {

// Every record of the remote configuration documents, nested ones included, for code that
// handles a record without knowing its type.
using RemoteRecordTypes = std::tuple<
    AdvertisementProperties, AffectorChapterUnlockPair, BossConfig, BossConfigList, BossOrderRemoteData, BuffValuePair,
    CapacityLayerProperties, ChestConfig, ChestRemoteReward, ChestsRC, ClaimFactorOfferProperties,
    CrystalEvolveOfferProperties, DoubleHandProperties, EntityLevelBased, EntityProperties, FakeSpellUnlockMap,
    FrenzyModeProperties, GateSpellProperties, GateStatProperties, GloveDataProperties, GloveOfferProperties,
    IAPBundleOrder, IAPOfferProperties, InteractableCrystalRemoteData, InteractableGateSpellRemoteData,
    InteractableGateStatRemoteData, InteractableSpellBookRemoteData, IAPOfferProperty, IAPProductAmount, IAPProductProperties,
    LevelEndClaimProperties, LevelEndProperties, LevelOrderProperties, LevelValuePair, MeteorLikeSpellProperties,
    NoAdsProperties, PetProperties, PetProperty, RatePopupProperties, RenderObjectMap, RequiredHitRewardPair, Reward,
    RewardPlacement, ScrollCapacityOfferProperties, SpellGateOfferProperties, SpellUnlockOrderProperties,
    SpellUnlockOrderProperty, SpellUpgradeProperties, SpellUpgradeProperty, StatGateOfferProperties,
    UnlockSpellOfferProperties, UpgradeFormulaProperties, UpgradeStepProperties, WandProgressProperties, WandStatsProperties, WandStatsProperty>;

}  // namespace hexring
