/*
 * Resolves the remote configuration into typed values that the game reads later. A start-up hook
 * empties the store and subscribes a handler; when the SDK reports a load, the handler runs the
 * step table from top to bottom, with one try block around each step. A typical step finds its
 * asset, reads the record through the rules and stores the result, remote or default, in
 * RemoteConfigContainer under the asset's key. The boss order, the spell cards and the scalar
 * switches go to their own homes instead. ResolvedConfiguration walks the same places in the other
 * direction and writes one document.
 */
#include "game/foundation/config/remote_config_loader.h"

#include <any>
#include <array>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/startup_hooks.h"
#include "game/foundation/config/assets/upgrade_formula_remote_config.h"
#include "game/foundation/config/first_remote_config.h"
#include "game/foundation/config/remote_config_assets.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/config/remote_config_element.h"
#include "game/foundation/config/remote_config_rules.h"
#include "game/foundation/config/remote_record_types.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/progression/spellbook/spell_fake_locked_manager.h"

namespace hexring {
namespace {

const engine::StartupHook loadHook(engine::StartupPhase::BeforeSceneLoad, "RemoteConfigLoader.LoadConfigs",
                                   &RemoteConfigLoader::LoadConfigs);

// Counts finished passes over the step table, including passes in which steps failed. LoadConfigs
// sets it back to 0, and IsSettled needs at least 1.
int g_resolutions = 0;
// The store products' record as resolved: only its amounts and orders are stored, each under its key.
std::optional<IAPProductProperties> g_products;

constexpr const char* debuggerKey = "sr_debugger_is_active";

engine::RemoteConfig& sdk() { return engine::Engine::current().remoteConfig(); }

template <class Kind>
std::vector<Kind*> allOf() {
    return engine::Engine::current().resources().loadAll<Kind>(ConstValues::RemoteConfigsPath);
}

// Throws instead of returning null, so steps can use the reference without a test. The exception
// ends in the step loop, which logs it under the step's name and goes on with the next step.
template <class Kind>
Kind& firstOf(const char* kind) {
    Kind* first = FirstRemoteConfig<Kind>();
    if (!first) throw std::runtime_error(std::string("there is no ") + kind + " in the configuration folder");
    return *first;
}

void reportFailure(const std::string& key, const std::string& why) {
    engine::Log::error("Remote configuration '" + key + "': " + why + "; the defaults stay");
}

// The remote record under the asset's key when it reads and keeps the rules; else, logged, the
// asset's defaults.
template <class Asset>
typename Asset::PropertiesType readRecord(const Asset& asset) {
    using Properties = typename Asset::PropertiesType;
    // GetInstance hands the defaults, written as JSON, to the SDK as the fallback text. Without a
    // remote document the defaults therefore pass through the same parsing and the same rules, and
    // defaults that break a rule are logged too.
    RemoteConfigElement<Properties> element(asset.remoteConfigKey, asset.defaultProperties);
    Properties record;
    try {
        record = element.GetInstance();
    } catch (const std::exception& e) {
        reportFailure(asset.remoteConfigKey, e.what());
        return asset.defaultProperties;
    }
    // One broken rule drops the whole record, not just the bad entry: remote upgrade steps of 3,
    // 0, 5 are replaced by the asset's own list because of the 0. Each problem gets its own log
    // line.
    const auto problems = RemoteConfigRules::Problems(record);
    if (problems.empty()) return record;
    for (const auto& p : problems) reportFailure(asset.remoteConfigKey, p);
    return asset.defaultProperties;
}

// Stores the record as exactly the asset's PropertiesType, which is the type RemoteProperties
// casts back to. A later load event overwrites the entry, so a document that fails then puts the
// defaults in place of a good record from an earlier pass.
template <class Asset>
void resolveAsset(const Asset& asset) {
    RemoteConfigContainer::AddValueOrUpdate(asset.remoteConfigKey, readRecord(asset));
}

template <class Kind>
void resolve(const char* kind) {
    resolveAsset(firstOf<Kind>(kind));
}

// --- The steps, in their fixed order.

void meteorLikeSpells() { resolve<MeteorLikeSpellsRC>("MeteorLikeSpellsRC"); }
void chests() { resolve<ChestsRemoteConfig>("ChestsRemoteConfig"); }
void spellUpgrades() { resolve<SpellUpgradesRemoteConfig>("SpellUpgradesRemoteConfig"); }

// The locks are seeded from the asset's own pairs; the resolved record is only stored.
void fakeSpellUnlocks() {
    const auto& asset = firstOf<FakeSpellUnlockRemoteConfig>("FakeSpellUnlockRemoteConfig");
    resolveAsset(asset);
    for (const auto& pair : asset.defaultProperties.affectorChapterUnlockPairs)
        SpellFakeLockedManager::SetSpellLockedByDefault(pair.affectorName, pair.unlockedChapter);
}

// Passes on the raw text, or nullopt when the key is absent, and leaves the reading to the asset.
// Nothing goes into the container here. The asset may still be applying the document after this
// step returns, which is why IsSettled asks it.
void bossOrder() {
    auto& asset = firstOf<BossOrderRemoteConfig>("BossOrderRemoteConfig");
    std::optional<std::string> text;
    if (sdk().hasKey(asset.remoteConfigKey)) text = sdk().getString(asset.remoteConfigKey);
    asset.CloneRemoteData(std::move(text));
}

// Every upgrade formula asset, in the folder's order, each under its own key.
void upgradeFormulas() {
    // Uses the full list because firstOf would reach a single asset. Two assets under one key
    // would leave the record of the later one.
    for (auto* asset : allOf<UpgradeFormulaRemoteConfig>()) resolveAsset(*asset);
}

void upgradeSteps() {
    for (auto* asset : allOf<UpgradeStepRemoteConfig>()) resolveAsset(*asset);
}

void levelEndClaim() { resolve<LevelEndClaimRemoteConfig>("LevelEndClaimRemoteConfig"); }
void levelEndEntities() { resolve<LevelEndEntitiesRemoteConfig>("LevelEndEntitiesRemoteConfig"); }

// The "remoteSpellAffectors" array, paired with the cards by position. A missing or broken document
// is reported and leaves the cards as they are; the later steps still run.
void spellCards() {
    auto& asset = firstOf<SpellAffectorsRemoteConfig>("SpellAffectorsRemoteConfig");
    if (!sdk().hasKey(asset.remoteConfigKey)) {
        // A configuration without any values is no reason to complain about this document, so the
        // error is logged only when other values did arrive.
        if (sdk().valueCount() > 0) reportFailure(asset.remoteConfigKey, "the spell card document is missing");
        return;
    }
    SpellDataSo* spells = ScriptableObjectManager::SpellData();
    // Absent spell data is not a fault of the document, so it is thrown to the step loop rather
    // than reported under the remote key.
    if (!spells) throw std::runtime_error("there is no spell data");
    if (!spells->ApplyRemoteSpellAffectors(sdk().getString(asset.remoteConfigKey)))
        reportFailure(asset.remoteConfigKey, "the spell card document was not applied whole");
}

void gloveOffer() { resolve<GloveOfferRemoteConfig>("GloveOfferRemoteConfig"); }
void ratePopup() { resolve<RatePopupRemoteConfig>("RatePopupRemoteConfig"); }
void frenzyMode() { resolve<FrenzyModeRemoteConfig>("FrenzyModeRemoteConfig"); }
void doubleHand() { resolve<DoubleHandRemoteConfig>("DoubleHandRemoteConfig"); }
void advertisement() { resolve<AdvertisementRemoteConfig>("AdvertisementRemoteConfig"); }
void spellGateOffer() { resolve<SpellGateOfferRemoteConfig>("SpellGateOfferRemoteConfig"); }
void statGateOffer() { resolve<StatGateOfferRemoteConfig>("StatGateOfferRemoteConfig"); }
void scrollCapacityOffer() { resolve<ScrollCapacityOfferRemoteConfig>("ScrollCapacityOfferRemoteConfig"); }
void crystalEvolveOffer() { resolve<CrystalEvolveOfferRemoteConfig>("CrystalEvolveOfferRemoteConfig"); }
void pets() { resolve<PetRemoteConfig>("PetRemoteConfig"); }
void levelOrder() { resolve<LevelOrderRemoteConfig>("LevelOrderRemoteConfig"); }
void noAds() { resolve<NoAdsRemoteConfig>("NoAdsRemoteConfig"); }
void claimFactorOffer() { resolve<ClaimFactorOfferRemoteConfig>("ClaimFactorOfferRemoteConfig"); }
void wandStats() { resolve<WandStatsRemoteConfig>("WandStatsRemoteConfig"); }
void unlockSpellOffer() { resolve<UnlockSpellOfferRemoteConfig>("UnlockSpellOfferRemoteConfig"); }
void wandProgress() { resolve<WandProgressRemoteConfig>("WandProgressRemoteConfig"); }
void spellUnlockOrder() { resolve<SpellUnlockOrderRemoteConfig>("SpellUnlockOrderRemoteConfig"); }
void capacityLayer() { resolve<CapacityLayerRemoteConfig>("CapacityLayerRemoteConfig"); }
void gateStat() { resolve<GateStatRemoteConfig>("GateStatRemoteConfig"); }
void gateSpell() { resolve<GateSpellRemoteConfig>("GateSpellRemoteConfig"); }

// Filled by the per-level overrides' issue: their record, resolved like the others.
void remoteLevelOverrides() {}

void iapOffers() { resolve<IAPOfferRemoteConfig>("IAPOfferRemoteConfig"); }

// Not stored as a record: each amount and order goes under its own key. A key that a feature
// already uses would break that feature's reader, so it is refused.
void iapProducts() {
    const auto& asset = firstOf<IAPProductRemoteConfig>("IAPProductRemoteConfig");
    const auto record = readRecord(asset);
    // Kept whole for ResolvedConfiguration, since the loose integers stored below no longer show
    // which list they came from.
    g_products = record;
    // Taken from the assets in the folder, not from the container, so the result does not depend
    // on which steps have already run.
    const auto featureKeys = RemoteConfigRules::FeatureKeys();
    const auto store = [&](const std::string& key, int value) {
        // Example: an amount whose key equals the glove offer's key would replace that record with
        // an int, and the glove asset's RemoteProperties would then throw std::bad_any_cast. Only
        // the clashing entry is refused; the others are still stored.
        if (featureKeys.count(key)) {
            engine::Log::error("Remote configuration '" + asset.remoteConfigKey + "': the key '" + key +
                               "' belongs to a feature; refused");
            return;
        }
        RemoteConfigContainer::AddValueOrUpdate(key, value);
    };
    // In a record that kept the rules, no non-empty key occurs twice across the two lists, so the
    // second loop does not overwrite what the first one stored.
    for (const auto& amount : record.productAmounts) store(amount.productKey, amount.productAmount);
    for (const auto& order : record.bundleOrders) store(order.bundleKey, order.order);
}

// The scalar switches under their remote keys, each read as its type with the current value as
// the default. The two enumerations take the number as it comes.
struct ScalarSwitch {
    const char* key;
    // The pointer's type picks the SDK getter in scalars. A type added here needs its own branch
    // there, or it falls into the last one, which reads an integer and casts it.
    std::variant<int*, float*, bool*, IncrementalPurchaseType*, IncrementalRedirectType*> value;
};

// The rows point straight at the container's static members, so a write through them is what
// readers see. The array size must match the rows: a spare slot would hold a null key and a null
// pointer that scalars would dereference.
const std::array<ScalarSwitch, 9>& scalarSwitches() {
    using C = RemoteConfigContainer;
    static const std::array<ScalarSwitch, 9> switches{{
        {"max_skip_ads_upgrade_count", &C::MaxSkipAdsUpgradeCountInLevel},
        {"max_soft_currency_upgrade_count", &C::MaxSoftCurrencyUpgradeCountInLevel},
        {"incrementals_purchase_type", &C::IncrementalsPurchaseType},
        {"incrementals_redirect_type", &C::IncrementalsRedirectType},
        {"level_end_tap_timing_duration", &C::LevelEndTapTimingDuration},
        {"ignore_level_count_in_loop", &C::IgnoreLevelCountInLoop},
        {"clone_projectile_multiplier", &C::CloneProjectileMultiplier},
        {"reset_upgrade_on_boss_killed", &C::ResetUpgradeWhenSucceed},
        {"evolve_interval", &C::EvolveInterval},
    }};
    return switches;
}

void scalars() {
    auto& rc = sdk();
    // The current value is the fallback, and LoadConfigs does not reset the switches. If one load
    // sets evolve_interval to 5 and the next one lacks the key, it stays 5 and does not return to
    // 8.
    for (const auto& scalar : scalarSwitches()) {
        std::visit(
            [&](auto* value) {
                using T = std::remove_pointer_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int>) {
                    *value = rc.getInt(scalar.key, *value);
                } else if constexpr (std::is_same_v<T, float>) {
                    *value = rc.getFloat(scalar.key, *value);
                } else if constexpr (std::is_same_v<T, bool>) {
                    *value = rc.getBool(scalar.key, *value);
                } else {
                    *value = static_cast<T>(rc.getInt(scalar.key, static_cast<int>(*value)));
                }
            },
            scalar.value);
    }
}

// This asset carries a single integer instead of a record, so it bypasses readRecord and the
// rules. Readers must ask the container for an int under this key.
void doubleHandAb() {
    const auto& asset = firstOf<DoubleHandABRemoteConfig>("DoubleHandABRemoteConfig");
    RemoteConfigContainer::AddValueOrUpdate(asset.remoteConfigKey,
                                            sdk().getInt(asset.remoteConfigKey, asset.defaultValue));
}

void debugPanel() {
    auto& panel = engine::Engine::current().debugOptions();
    // A panel that is already initialized is left alone, so a repeated load event does not start
    // it twice. Turning the switch off in a later load does not close it either.
    if (!sdk().getBool(debuggerKey, false) || panel.isInitialized()) return;
    panel.init();
    panel.setTriggerEnabled(true);
}

struct Step {
    const char* name;
    void (*run)();
};

// A step function that has no row here does not run. The size must equal the number of rows,
// because a spare slot would be a null function pointer for the loop to call.
constexpr std::array<Step, 36> steps{{
    {"meteor-like spells", &meteorLikeSpells},
    {"chests", &chests},
    {"spell upgrades", &spellUpgrades},
    {"chapter-locked spells", &fakeSpellUnlocks},
    {"boss order", &bossOrder},
    {"upgrade formulas", &upgradeFormulas},
    {"upgrade steps", &upgradeSteps},
    {"level-end claim", &levelEndClaim},
    {"level-end field", &levelEndEntities},
    {"spell cards", &spellCards},
    {"glove offer", &gloveOffer},
    {"rate-us popup", &ratePopup},
    {"frenzy mode", &frenzyMode},
    {"double hand", &doubleHand},
    {"advertisements", &advertisement},
    {"spell gate offer", &spellGateOffer},
    {"stat gate offer", &statGateOffer},
    {"scroll capacity offer", &scrollCapacityOffer},
    {"crystal evolve offer", &crystalEvolveOffer},
    {"pets", &pets},
    {"level order", &levelOrder},
    {"no-ads offer", &noAds},
    {"claim factor offer", &claimFactorOffer},
    {"wand stats", &wandStats},
    {"unlock-spell offer", &unlockSpellOffer},
    {"wand progress", &wandProgress},
    {"spell unlock order", &spellUnlockOrder},
    {"capacity layer", &capacityLayer},
    {"stat gates", &gateStat},
    {"spell gates", &gateSpell},
    {"per-level overrides", &remoteLevelOverrides},
    {"bundle offers", &iapOffers},
    {"store products", &iapProducts},
    {"scalar switches", &scalars},
    {"double-hand variant", &doubleHandAb},
    {"debug panel", &debugPanel},
}};

// The tuple pointer serves type deduction alone: callers pass null and no tuple is built. The fold
// calls f once per record type, in list order, with a type_identity as the tag.
template <class... Records, class F>
void forEachRecordType(std::tuple<Records...>*, F&& f) {
    (f(std::type_identity<Records>{}), ...);
}

// A stored value as JSON: a record of any remote type, or an integer.
engine::Json storedJson(const std::any& value) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, which makes
    // it possible to try one type after another.
    if (const int* number = std::any_cast<int>(&value)) return *number;
    engine::Json out(nullptr);
    forEachRecordType(static_cast<RemoteRecordTypes*>(nullptr), [&](auto type) {
        using T = typename decltype(type)::type;
        // An any holds one exact type, so at most one record type matches. A stored type that is
        // missing from RemoteRecordTypes comes out as JSON null, so a new record type has to be
        // added to that list.
        if (const T* typed = std::any_cast<T>(&value)) out = engine::toJson(*typed);
    });
    return out;
}


}  // namespace

void RemoteConfigLoader::LoadConfigs() {
    RemoteConfigContainer::RemoteKeyValuePairs = {};
    g_resolutions = 0;
    g_products.reset();
    // Subscribing comes last, so that a resolution started by it would not have its results
    // cleared by the lines above.
    sdk().addLoadedHandler(&RemoteConfigLoader::OsprelCoreOnRemoteConfigLoaded);
}

void RemoteConfigLoader::OsprelCoreOnRemoteConfigLoaded() {
    for (const auto& step : steps) {
        // Nothing is rolled back when a step throws: what it stored before the exception remains.
        try {
            step.run();
        } catch (const std::exception& e) {
            engine::Log::error(std::string("Remote configuration, ") + step.name + ": " + e.what() +
                               "; the defaults stay");
        }
    }
    // Raised after the last step, so whoever sees the new count finds the whole pass done.
    ++g_resolutions;
}

int RemoteConfigLoader::ResolutionCount() { return g_resolutions; }

bool RemoteConfigLoader::IsSettled() {
    if (g_resolutions == 0) return false;
    auto* bosses = FirstRemoteConfig<BossOrderRemoteConfig>();
    // Without a boss order asset there is nothing to wait for, and one finished pass is enough.
    return !bosses || !bosses->IsApplyPending();
}

engine::Json RemoteConfigLoader::ResolvedConfiguration() {
    using C = RemoteConfigContainer;
    engine::Json out = engine::Json::object();
    // Besides the feature records this covers the double-hand integer and the product amounts and
    // orders, which are stored as plain ints.
    for (const auto& [key, value] : C::RemoteKeyValuePairs) out[key] = storedJson(value);
    // Uses the table that scalars writes through, so a switch added there is exported without
    // further work.
    for (const auto& scalar : scalarSwitches()) {
        std::visit([&](const auto* value) { out[scalar.key] = engine::toJson(*value); }, scalar.value);
    }
    // What is not stored as one record goes out as the document its step reads.
    if (auto* products = FirstRemoteConfig<IAPProductRemoteConfig>(); products && g_products) {
        // The record is empty until the store products step has run, hence the second half of the
        // condition.
        out[products->remoteConfigKey] = engine::toJson(*g_products);
    }
    auto* cards = FirstRemoteConfig<SpellAffectorsRemoteConfig>();
    if (SpellDataSo* spells = ScriptableObjectManager::SpellData(); cards && spells) {
        out[cards->remoteConfigKey] = spells->WriteRemoteSpellAffectors();
    }
    // Reports the state of the panel, not the remote value: it is true as well when something
    // other than debugPanel initialized it.
    out[debuggerKey] = engine::Engine::current().debugOptions().isInitialized();
    if (auto* bosses = FirstRemoteConfig<BossOrderRemoteConfig>()) {
        BossConfigList order;
        for (int i = 0; i < bosses->GetBossCount(); ++i) order.bossConfigs.push_back(bosses->GetBossConfig(i));
        engine::Json document = engine::Json::object();
        // The boss document nests its list under this name, while the records above are written
        // bare under their keys.
        document["defaultProperties"] = engine::toJson(order);
        out[bosses->remoteConfigKey] = std::move(document);
    }
    return out;
}

}  // namespace hexring
