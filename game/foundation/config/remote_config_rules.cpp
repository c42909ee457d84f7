#include "game/foundation/config/remote_config_rules.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "engine/engine.h"
#include "game/foundation/config/first_remote_config.h"
#include "game/foundation/config/remote_config_assets.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/data/enum_names.h"

namespace hexring {
namespace {

using Report = RemoteConfigRules::Report;

std::string item(std::string_view list, std::size_t i) {
    std::string out(list);
    out += '[';
    out += std::to_string(i);
    out += ']';
    return out;
}

std::string member(std::string_view owner, std::string_view name) {
    std::string out(owner);
    if (!out.empty()) out += '.';
    out += name;
    return out;
}

void nonEmpty(Report& report, const std::string& name, std::size_t size) {
    if (size == 0) report.problem(name + " is empty");
}

void atLeast(Report& report, const std::string& name, long long value, long long least) {
    if (value < least) report.problem(name + " is " + std::to_string(value) + ", below " + std::to_string(least));
}

void aboveZero(Report& report, const std::string& name, float value) {
    if (!(value > 0.0f)) report.problem(name + " is " + std::to_string(value) + ", not above 0");
}

void notNegative(Report& report, const std::string& name, float value) {
    if (!(value >= 0.0f)) report.problem(name + " is " + std::to_string(value) + ", below 0");
}

template <class E>
void named(Report& report, const std::string& name, E value) {
    if (!IsDefined(value)) {
        report.problem(name + " is " + std::to_string(static_cast<long long>(value)) + ", which is no " +
                       std::string(EnumNames<E>::typeName));
    }
}

void knownChest(Report& report, const std::string& name, const std::string& chestId,
                const std::set<std::string>& chests) {
    if (chestId.empty()) {
        report.problem(name + " names no chest");
    } else if (!chests.count(chestId)) {
        report.problem(name + " names the chest '" + chestId + "', which no chest configuration has");
    }
}

// Ids and keys that readers look things up by: present, and each once.
void distinct(Report& report, const std::string& name, const std::string& id, std::set<std::string>& seen) {
    if (id.empty()) {
        report.problem(name + " is empty");
    } else if (!seen.insert(id).second) {
        report.problem(name + " '" + id + "' comes twice");
    }
}

// The four stepwise offers share their record's shape.
template <class Offer>
void checkSteps(const Offer& offer, Report& report) {
    nonEmpty(report, "levelCapacityPairs", offer.levelCapacityPairs.size());
    for (std::size_t i = 0; i < offer.levelCapacityPairs.size(); ++i) {
        const auto& step = offer.levelCapacityPairs[i];
        atLeast(report, member(item("levelCapacityPairs", i), "offerLevel"), step.offerLevel, 1);
        notNegative(report, member(item("levelCapacityPairs", i), "value"), step.value);
    }
    atLeast(report, "skipAdsPrice", offer.skipAdsPrice, 0);
}

template <class Schedule>
void checkSchedule(const Schedule& schedule, Report& report) {
    atLeast(report, "firstOfferLevel", schedule.firstOfferLevel, 0);
    atLeast(report, "levelInterval", schedule.levelInterval, 0);
}

void checkGateSteps(const std::vector<RequiredHitRewardPair>& steps, Report& report) {
    nonEmpty(report, "requiredHitRewardPairs", steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        atLeast(report, member(item("requiredHitRewardPairs", i), "requiredHit"), steps[i].requiredHit, 1);
        atLeast(report, member(item("requiredHitRewardPairs", i), "reward"), steps[i].reward, 0);
    }
}


}  // namespace

void RemoteConfigRules::Check(const AdvertisementProperties& record, Report& report) {
    atLeast(report, "firstInterstitialLevel", record.firstInterstitialLevel, 0);
    atLeast(report, "interstitialInterval", record.interstitialInterval, 0);
}

void RemoteConfigRules::Check(const BossConfigList& record, Report& report) {
    nonEmpty(report, "bossConfigs", record.bossConfigs.size());
    const auto chests = ResolvedChestIds();
    std::set<std::string> ids;
    for (std::size_t i = 0; i < record.bossConfigs.size(); ++i) {
        const auto& boss = record.bossConfigs[i];
        const auto name = item("bossConfigs", i);
        distinct(report, member(name, "bossId"), boss.bossId, ids);
        aboveZero(report, member(name, "healthMultiplier"), boss.healthMultiplier);
        named(report, member(name, "bossEnvironment"), boss.bossEnvironment);
        knownChest(report, member(name, "chestReward"), boss.chestReward, chests);
    }
}

void RemoteConfigRules::Check(const CapacityLayerProperties& record, Report& report) {
    nonEmpty(report, "requiredShards", record.requiredShards.size());
    for (std::size_t i = 0; i < record.requiredShards.size(); ++i) {
        atLeast(report, item("requiredShards", i), record.requiredShards[i], 0);
    }
}

void RemoteConfigRules::Check(const ChestsRC& record, Report& report) {
    nonEmpty(report, "chestConfigs", record.chestConfigs.size());
    std::set<std::string> ids;
    for (std::size_t i = 0; i < record.chestConfigs.size(); ++i) {
        const auto& chest = record.chestConfigs[i];
        const auto name = item("chestConfigs", i);
        distinct(report, member(name, "chestId"), chest.chestId, ids);
        named(report, member(name, "chestType"), chest.chestType);
        nonEmpty(report, member(name, "rewards"), chest.rewards.size());
        for (std::size_t r = 0; r < chest.rewards.size(); ++r) {
            const auto& line = chest.rewards[r];
            const auto lineName = item(member(name, "rewards"), r);
            named(report, member(lineName, "chestRewardType"), line.chestRewardType);
            atLeast(report, member(lineName, "amountMin"), line.amountMin, 0);
            atLeast(report, member(lineName, "amountMax"), line.amountMax, line.amountMin);
            if (!(line.probability >= 0.0f && line.probability <= 1.0f)) {
                report.problem(member(lineName, "probability") + " is " + std::to_string(line.probability) +
                               ", outside 0 to 1");
            }
        }
    }
}

void RemoteConfigRules::Check(const ClaimFactorOfferProperties& record, Report& report) {
    checkSchedule(record, report);
}
void RemoteConfigRules::Check(const UnlockSpellOfferProperties& record, Report& report) {
    checkSchedule(record, report);
}
void RemoteConfigRules::Check(const CrystalEvolveOfferProperties& record, Report& report) {
    checkSteps(record, report);
}
void RemoteConfigRules::Check(const ScrollCapacityOfferProperties& record, Report& report) {
    checkSteps(record, report);
}
void RemoteConfigRules::Check(const SpellGateOfferProperties& record, Report& report) { checkSteps(record, report); }
void RemoteConfigRules::Check(const StatGateOfferProperties& record, Report& report) { checkSteps(record, report); }

void RemoteConfigRules::Check(const DoubleHandProperties& record, Report& report) {
    aboveZero(report, "powerMultiplier", record.powerMultiplier);
    atLeast(report, "skipAdsPrice", record.skipAdsPrice, 0);
}

void RemoteConfigRules::Check(const FrenzyModeProperties& record, Report& report) {
    aboveZero(report, "fireRateMultiplier", record.fireRateMultiplier);
    atLeast(report, "skipAdsPrice", record.skipAdsPrice, 0);
}

void RemoteConfigRules::Check(const GateSpellProperties& record, Report& report) {
    atLeast(report, "defaultMaxLevel", record.defaultMaxLevel, 0);
    checkGateSteps(record.requiredHitRewardPairs, report);
    notNegative(report, "decreaseSpeed", record.decreaseSpeed);
    notNegative(report, "increaseDuration", record.increaseDuration);
}

void RemoteConfigRules::Check(const GateStatProperties& record, Report& report) {
    atLeast(report, "defaultMaxHit", record.defaultMaxHit, 0);
    checkGateSteps(record.requiredHitRewardPairs, report);
}

void RemoteConfigRules::Check(const GloveOfferProperties& record, Report& report) {
    atLeast(report, "gloveUnlockLevelInterval", record.gloveUnlockLevelInterval, 0);
    atLeast(report, "gloveOfferRejectedInterval", record.gloveOfferRejectedInterval, 0);
    atLeast(report, "skipAdsPrice", record.skipAdsPrice, 0);
    nonEmpty(report, "gloveProperties", record.gloveProperties.size());
    for (std::size_t i = 0; i < record.gloveProperties.size(); ++i) {
        named(report, member(item("gloveProperties", i), "buffType"), record.gloveProperties[i].buffType);
    }
}

void RemoteConfigRules::Check(const IAPProductProperties& record, Report& report) {
    std::set<std::string> keys;
    for (std::size_t i = 0; i < record.bundleOrders.size(); ++i) {
        distinct(report, member(item("bundleOrders", i), "bundleKey"), record.bundleOrders[i].bundleKey, keys);
    }
    for (std::size_t i = 0; i < record.productAmounts.size(); ++i) {
        distinct(report, member(item("productAmounts", i), "productKey"), record.productAmounts[i].productKey, keys);
        atLeast(report, member(item("productAmounts", i), "productAmount"), record.productAmounts[i].productAmount, 0);
    }
    for (std::size_t i = 0; i < record.coinBundleIds.size(); ++i)
        atLeast(report, item("coinBundleIds", i), record.coinBundleIds[i], 0);
}

void RemoteConfigRules::Check(const LevelEndClaimProperties& record, Report& report) {
    // The timing needle has four slots at least.
    atLeast(report, "the length of multipliers", static_cast<long long>(record.multipliers.size()), 4);
    for (std::size_t i = 0; i < record.multipliers.size(); ++i)
        aboveZero(report, item("multipliers", i), record.multipliers[i]);
    atLeast(report, "skipAdsPrice", record.skipAdsPrice, 0);
}

void RemoteConfigRules::Check(const LevelEndProperties& record, Report& report) {
    notNegative(report, "beginPos", record.beginPos);
    aboveZero(report, "gap", record.gap);
    nonEmpty(report, "entityLevelBased", record.entityLevelBased.size());
    const auto chests = ResolvedChestIds();
    for (std::size_t f = 0; f < record.entityLevelBased.size(); ++f) {
        const auto& field = record.entityLevelBased[f];
        const auto name = item("entityLevelBased", f);
        atLeast(report, member(name, "entityCount"), field.entityCount, 1);
        nonEmpty(report, member(name, "entityProperties"), field.entityProperties.size());
        for (std::size_t r = 0; r < field.entityProperties.size(); ++r) {
            const auto rowName = item(member(name, "entityProperties"), r);
            atLeast(report, member(rowName, "health"), field.entityProperties[r].health, 1);
            atLeast(report, member(rowName, "prize"), field.entityProperties[r].prize, 0);
        }
        for (std::size_t p = 0; p < field.rewardPlacements.size(); ++p) {
            const auto& placement = field.rewardPlacements[p];
            const auto placementName = item(member(name, "rewardPlacements"), p);
            if (placement.rowIndex < 0 || placement.rowIndex >= field.entityCount) {
                report.problem(member(placementName, "rowIndex") + " is " + std::to_string(placement.rowIndex) +
                               ", not a row of the field");
            }
            for (std::size_t w = 0; w < placement.rewards.size(); ++w) {
                const auto& reward = placement.rewards[w];
                const auto rewardName = item(member(placementName, "rewards"), w);
                named(report, member(rewardName, "side"), reward.side);
                named(report, member(rewardName, "levelEndHexRewardType"), reward.levelEndHexRewardType);
                if (reward.levelEndHexRewardType == LevelEndHexRewardType::CHEST) {
                    knownChest(report, member(rewardName, "chestId"), reward.chestId, chests);
                }
                if (reward.levelEndHexRewardType == LevelEndHexRewardType::TOME) {
                    atLeast(report, member(rewardName, "tomeCount"), reward.tomeCount, 1);
                }
            }
        }
    }
}

void RemoteConfigRules::Check(const LevelOrderProperties& record, Report& report) {
    nonEmpty(report, "levelIndexes", record.levelIndexes.size());
    for (std::size_t i = 0; i < record.levelIndexes.size(); ++i) {
        const int index = record.levelIndexes[i];
        if (index < 0 || index >= KnownLevelCount) {
            report.problem(item("levelIndexes", i) + " is " + std::to_string(index) + ", not a level index (0 to " +
                           std::to_string(KnownLevelCount - 1) + ")");
        }
    }
}

void RemoteConfigRules::Check(const MeteorLikeSpellProperties& record, Report& report) {
    nonEmpty(report, "distancePerBullet", record.distancePerBullet.size());
    nonEmpty(report, "damageMultiplierPerBullet", record.damageMultiplierPerBullet.size());
    nonEmpty(report, "radiusMultiplierPerBullet", record.radiusMultiplierPerBullet.size());
}

void RemoteConfigRules::Check(const NoAdsProperties& record, Report& report) {
    // The no-ads button waits for the first entry.
    nonEmpty(report, "levels", record.levels.size());
}

void RemoteConfigRules::Check(const PetProperties& record, Report& report) {
    atLeast(report, "skipAdsPrice", record.skipAdsPrice, 0);
    aboveZero(report, "powerMultiplier", record.powerMultiplier);
    nonEmpty(report, "pets", record.pets.size());
    for (std::size_t i = 0; i < record.pets.size(); ++i) {
        const auto& pet = record.pets[i];
        const auto name = item("pets", i);
        named(report, member(name, "element"), pet.element);
        if (pet.element == Elements::None) report.problem(member(name, "element") + " is None");
        aboveZero(report, member(name, "fireCooldown"), pet.fireCooldown);
        atLeast(report, member(name, "price"), pet.price, 0);
    }
}

void RemoteConfigRules::Check(const RatePopupProperties& record, Report& report) {
    atLeast(report, "firstLevel", record.firstLevel, 0);
    atLeast(report, "interval", record.interval, 0);
}

void RemoteConfigRules::Check(const SpellUnlockOrderProperties& record, Report& report) {
    nonEmpty(report, "spellUnlockOrders", record.spellUnlockOrders.size());
    // Id 0 is the card that fills empty slots; it is never unlocked.
    for (std::size_t i = 0; i < record.spellUnlockOrders.size(); ++i) {
        atLeast(report, member(item("spellUnlockOrders", i), "spellId"), record.spellUnlockOrders[i].spellId, 1);
    }
}

void RemoteConfigRules::Check(const SpellUpgradeProperties& record, Report& report) {
    std::set<UpgradeCardType> types;
    for (std::size_t i = 0; i < record.properties.size(); ++i) {
        const auto& entry = record.properties[i];
        const auto name = item("properties", i);
        named(report, member(name, "upgradeCardType"), entry.upgradeCardType);
        if (!types.insert(entry.upgradeCardType).second) {
            report.problem(member(name, "upgradeCardType") + " comes twice");
        }
        atLeast(report, member(name, "evolveTomeCost"), entry.evolveTomeCost, 0);
        atLeast(report, member(name, "evolveCoinCost"), entry.evolveCoinCost, 0);
        for (std::size_t l = 0; l < entry.upgradeCardRequirementPerLevel.size(); ++l) {
            atLeast(report, item(member(name, "upgradeCardRequirementPerLevel"), l),
                    entry.upgradeCardRequirementPerLevel[l], 0);
        }
        for (std::size_t l = 0; l < entry.upgradeCoinRequirementPerLevel.size(); ++l) {
            atLeast(report, item(member(name, "upgradeCoinRequirementPerLevel"), l),
                    entry.upgradeCoinRequirementPerLevel[l], 0);
        }
    }
}

void RemoteConfigRules::Check(const UpgradeStepProperties& record, Report& report) {
    nonEmpty(report, "steps", record.steps.size());
    for (std::size_t i = 0; i < record.steps.size(); ++i) atLeast(report, item("steps", i), record.steps[i], 1);
}

void RemoteConfigRules::Check(const WandProgressProperties& record, Report& report) {
    // Each entry divides the scrolls collected.
    nonEmpty(report, "requiredScrollsToUnlock", record.requiredScrollsToUnlock.size());
    for (std::size_t i = 0; i < record.requiredScrollsToUnlock.size(); ++i) {
        atLeast(report, item("requiredScrollsToUnlock", i), record.requiredScrollsToUnlock[i], 1);
    }
}

void RemoteConfigRules::Check(const WandStatsProperties& record, Report& report) {
    nonEmpty(report, "properties", record.properties.size());
    for (std::size_t w = 0; w < record.properties.size(); ++w) {
        const auto& buffs = record.properties[w].buffValueList;
        for (std::size_t b = 0; b < buffs.size(); ++b) {
            named(report, member(item(member(item("properties", w), "buffValueList"), b), "buffType"),
                  buffs[b].buffType);
        }
    }
    notNegative(report, "statMultiplier", record.statMultiplier);
}

std::set<std::string> RemoteConfigRules::ResolvedChestIds() {
    std::set<std::string> ids;
    if (auto* chests = FirstRemoteConfig<ChestsRemoteConfig>()) {
        for (const auto& chest : chests->RemoteProperties().chestConfigs) ids.insert(chest.chestId);
    }
    return ids;
}

std::set<std::string> RemoteConfigRules::FeatureKeys() {
    std::set<std::string> keys;
    auto* engine = engine::Engine::tryCurrent();
    if (!engine) return keys;
    for (auto* asset : engine->resources().loadAll<engine::Asset>(ConstValues::RemoteConfigsPath)) {
        for (const auto& field : asset->fieldAccess()) {
            if (std::string_view(field.name) != "remoteConfigKey") continue;
            const auto key = field.get();
            if (key.is_string()) keys.insert(key.get<std::string>());
        }
    }
    return keys;
}

void RemoteConfigRules::CheckResolvedReferences(Report& report) {
    const auto chests = ResolvedChestIds();
    if (auto* bosses = FirstRemoteConfig<BossOrderRemoteConfig>()) {
        for (int i = 0; i < bosses->GetBossCount(); ++i) {
            const auto boss = bosses->GetBossConfig(i);
            knownChest(report, "the chest reward of the boss '" + boss.bossId + "'", boss.chestReward, chests);
        }
    }
    if (auto* levelEnd = FirstRemoteConfig<LevelEndEntitiesRemoteConfig>()) {
        const auto record = levelEnd->RemoteProperties();
        for (std::size_t f = 0; f < record.entityLevelBased.size(); ++f) {
            for (const auto& placement : record.entityLevelBased[f].rewardPlacements) {
                for (const auto& reward : placement.rewards) {
                    if (reward.levelEndHexRewardType != LevelEndHexRewardType::CHEST) continue;
                    knownChest(report, "a chest block of level-end field " + std::to_string(f), reward.chestId, chests);
                }
            }
        }
    }
}

// --- Checks over the shipped configuration folder.
namespace {

template <class Asset>
void checkKind(Report& report, const char* kind) {
    auto* asset = FirstRemoteConfig<Asset>();
    if (!asset) {
        report.problem(std::string("no ") + kind + " in the configuration folder");
        return;
    }
    if constexpr (requires(Asset * a) { a->defaultProperties; }) {
        for (const auto& p : RemoteConfigRules::Problems(asset->defaultProperties))
            report.problem(asset->name() + ": " + p);
    }
}

template <class Asset>
void checkPreviewRows(Report& report, const std::vector<RenderObjectMap> Asset::*rows) {
    auto* asset = FirstRemoteConfig<Asset>();
    if (!asset) return;
    for (auto environment : EnumValues<BossEnvironment>()) {
        const auto& all = asset->*rows;
        const bool listed = std::any_of(all.begin(), all.end(), [&](const RenderObjectMap& row) {
            return std::find(row.environment.begin(), row.environment.end(), environment) != row.environment.end();
        });
        if (!listed) {
            report.problem(asset->name() + ": no preview row lists the arena " + std::string(ToString(environment)));
        }
    }
}

const ContentCheck everyFeature("RemoteConfigs", [](Report& report) {
    checkKind<MeteorLikeSpellsRC>(report, "MeteorLikeSpellsRC");
    checkKind<ChestsRemoteConfig>(report, "ChestsRemoteConfig");
    checkKind<SpellUpgradesRemoteConfig>(report, "SpellUpgradesRemoteConfig");
    checkKind<FakeSpellUnlockRemoteConfig>(report, "FakeSpellUnlockRemoteConfig");
    checkKind<BossOrderRemoteConfig>(report, "BossOrderRemoteConfig");
    checkKind<LevelEndClaimRemoteConfig>(report, "LevelEndClaimRemoteConfig");
    checkKind<LevelEndEntitiesRemoteConfig>(report, "LevelEndEntitiesRemoteConfig");
    checkKind<SpellAffectorsRemoteConfig>(report, "SpellAffectorsRemoteConfig");
    checkKind<GloveOfferRemoteConfig>(report, "GloveOfferRemoteConfig");
    checkKind<RatePopupRemoteConfig>(report, "RatePopupRemoteConfig");
    checkKind<FrenzyModeRemoteConfig>(report, "FrenzyModeRemoteConfig");
    checkKind<DoubleHandRemoteConfig>(report, "DoubleHandRemoteConfig");
    checkKind<AdvertisementRemoteConfig>(report, "AdvertisementRemoteConfig");
    checkKind<SpellGateOfferRemoteConfig>(report, "SpellGateOfferRemoteConfig");
    checkKind<StatGateOfferRemoteConfig>(report, "StatGateOfferRemoteConfig");
    checkKind<ScrollCapacityOfferRemoteConfig>(report, "ScrollCapacityOfferRemoteConfig");
    checkKind<CrystalEvolveOfferRemoteConfig>(report, "CrystalEvolveOfferRemoteConfig");
    checkKind<PetRemoteConfig>(report, "PetRemoteConfig");
    checkKind<LevelOrderRemoteConfig>(report, "LevelOrderRemoteConfig");
    checkKind<NoAdsRemoteConfig>(report, "NoAdsRemoteConfig");
    checkKind<ClaimFactorOfferRemoteConfig>(report, "ClaimFactorOfferRemoteConfig");
    checkKind<WandStatsRemoteConfig>(report, "WandStatsRemoteConfig");
    checkKind<UnlockSpellOfferRemoteConfig>(report, "UnlockSpellOfferRemoteConfig");
    checkKind<WandProgressRemoteConfig>(report, "WandProgressRemoteConfig");
    checkKind<SpellUnlockOrderRemoteConfig>(report, "SpellUnlockOrderRemoteConfig");
    checkKind<CapacityLayerRemoteConfig>(report, "CapacityLayerRemoteConfig");
    checkKind<GateStatRemoteConfig>(report, "GateStatRemoteConfig");
    checkKind<GateSpellRemoteConfig>(report, "GateSpellRemoteConfig");
    checkKind<IAPOfferRemoteConfig>(report, "IAPOfferRemoteConfig");
    checkKind<IAPProductRemoteConfig>(report, "IAPProductRemoteConfig");
    checkKind<DoubleHandABRemoteConfig>(report, "DoubleHandABRemoteConfig");
    // Every stepped slider has its own asset; each one's defaults are checked.
    auto& resources = engine::Engine::current().resources();
    const auto steps = resources.loadAll<UpgradeStepRemoteConfig>(ConstValues::RemoteConfigsPath);
    if (steps.empty()) report.problem("no UpgradeStepRemoteConfig in the configuration folder");
    for (auto* asset : steps) {
        for (const auto& p : RemoteConfigRules::Problems(asset->defaultProperties))
            report.problem(asset->name() + ": " + p);
    }
    checkPreviewRows(report, &CrystalEvolveOfferRemoteConfig::renderObjects);
    checkPreviewRows(report, &ScrollCapacityOfferRemoteConfig::renderObjectMap);
    checkPreviewRows(report, &StatGateOfferRemoteConfig::renderObjectMap);
});

// A value stored under another value's key breaks the reader of one of them.
const ContentCheck distinctKeys("RemoteConfigs keys", [](Report& report) {
    std::map<std::string, std::string> owners;
    const auto claim = [&](const std::string& key, const std::string& owner) {
        if (key.empty()) {
            report.problem(owner + " has no remote key");
            return;
        }
        auto [it, fresh] = owners.emplace(key, owner);
        if (!fresh) report.problem("the key '" + key + "' belongs to " + it->second + " and to " + owner);
    };
    auto& resources = engine::Engine::current().resources();
    for (auto* asset : resources.loadAll<engine::Asset>(ConstValues::RemoteConfigsPath)) {
        for (const auto& field : asset->fieldAccess()) {
            if (std::string_view(field.name) != "remoteConfigKey") continue;
            const auto key = field.get();
            claim(key.is_string() ? key.get<std::string>() : std::string(), asset->name());
        }
    }
    if (auto* products = FirstRemoteConfig<IAPProductRemoteConfig>()) {
        for (const auto& order : products->defaultProperties.bundleOrders) claim(order.bundleKey, "a bundle order");
        for (const auto& amount : products->defaultProperties.productAmounts)
            claim(amount.productKey, "a product amount");
    }
});

const ContentCheck chestReferences("RemoteConfigs chests",
                                   [](Report& report) { RemoteConfigRules::CheckResolvedReferences(report); });

// The arenas host three kinds of boss, known by the start of their ids.
const ContentCheck bossKinds("RemoteConfigs bosses", [](Report& report) {
    auto* bosses = FirstRemoteConfig<BossOrderRemoteConfig>();
    if (!bosses) return;
    constexpr std::array<std::string_view, 3> kinds{"mage", "paladin", "valkyrie"};
    for (auto kind : kinds) {
        const auto& list = bosses->defaultProperties.bossConfigs;
        const bool present = std::any_of(list.begin(), list.end(), [&](const BossConfig& boss) {
            return std::string_view(boss.bossId).substr(0, kind.size()) == kind;
        });
        if (!present) report.problem("the boss order has no " + std::string(kind));
    }
});

}  // namespace
}  // namespace hexring
