/*
 * Decides whether a configuration record can be used by the code that reads it. Each Check
 * overload writes what it finds into a Report, and the loader drops a remote record for its
 * defaults when there is at least one problem. Checks over long lists go through EntryProblems,
 * which condenses them to one line. The second half registers content checks over the shipped
 * folder: required assets exist, their defaults keep the same rules, remote keys are distinct, and
 * bosses and rewards refer to things that exist. The asset key listing serves both the key check
 * and the loader's refusal of clashing product keys.
 */
#include "game/foundation/config/remote_config_rules.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string_view>

#include "engine/engine.h"
#include "game/foundation/config/first_remote_config.h"
#include "game/foundation/config/remote_config_assets.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/data/enum_names.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/spells/spell_affector_data_base_so.h"

namespace hexring {
namespace {

using Report = RemoteConfigRules::Report;

// Names a list entry by its zero-based index: "pets" and 2 give "pets[2]".
std::string item(std::string_view list, std::size_t i) {
    std::string out(list);
    out += '[';
    out += std::to_string(i);
    out += ']';
    return out;
}

// Joins with a dot, left out when the owner is empty. Combined with item it builds paths such as
// "pets[2].element", which lead a reader of the log to the exact value in the document.
std::string member(std::string_view owner, std::string_view name) {
    std::string out(owner);
    if (!out.empty()) out += '.';
    out += name;
    return out;
}

// A long list may break a rule in every entry: one line names the first offender and the count,
// so a hostile document cannot flood the log.
class EntryProblems {
public:
    // Keeps a reference to the report, which must outlive this object. Its line is written by the
    // destructor, so it comes after those the same Check reports directly.
    EntryProblems(Report& report, std::string list) : _report(report), _list(std::move(list)) {}
    // A copy would have a destructor of its own and report the same problems a second time.
    EntryProblems(const EntryProblems&) = delete;
    EntryProblems& operator=(const EntryProblems&) = delete;
    ~EntryProblems() {
        // No problem writes nothing, and a single one goes out unchanged. If entries 1, 4 and 6 of
        // an upgrade step list are 0, the line reads "steps[1] is 0, below 1 (3 problems in
        // steps)".
        if (_count == 1) _report.problem(std::move(_first));
        if (_count > 1) {
            _report.problem(_first + " (" + std::to_string(_count) + " problems in " + _list + ")");
        }
    }
    void problem(std::string text) {
        // The test sees the count before the increment, so only the first text is kept while later
        // ones are still counted. Callers walk their lists from the front, which makes the kept
        // text the earliest offender.
        if (_count++ == 0) _first = std::move(text);
    }

private:
    Report& _report;
    std::string _list;
    std::string _first;
    std::size_t _count = 0;
};

// Reports without stopping the caller. The loops that follow in a Check simply have no entries to
// visit when the list is empty.
void nonEmpty(Report& report, const std::string& name, std::size_t size) {
    if (size == 0) report.problem(name + " is empty");
}

// The sink is either the Report itself or an EntryProblems, as both offer problem(text). The bound
// is inclusive: 1 passes a least of 1, and 0 is reported.
template <class Sink>
void atLeast(Sink& sink, const std::string& name, long long value, long long least) {
    if (value < least) sink.problem(name + " is " + std::to_string(value) + ", below " + std::to_string(least));
}

// Readers switch on these, and an unnamed value throws there.
template <class Sink, class E>
void named(Sink& sink, const std::string& name, E value) {
    // The message prints the number, since a value outside the enumeration has no name to show.
    if (!IsDefined(value)) {
        sink.problem(name + " is " + std::to_string(static_cast<long long>(value)) + ", which is no " +
                     std::string(EnumNames<E>::typeName));
    }
}

// Entry 0 is where a gate starts and is never divided by; each later step is.
void checkGateSteps(const std::vector<RequiredHitRewardPair>& steps, Report& report) {
    nonEmpty(report, "requiredHitRewardPairs", steps.size());
    EntryProblems problems(report, "requiredHitRewardPairs");
    // Starting at 1 exempts the first step and also means that a list with one entry passes.
    // Required hits of 0, 5, 10 are accepted, whereas 0, 5, 0 reports
    // requiredHitRewardPairs[2].requiredHit.
    for (std::size_t i = 1; i < steps.size(); ++i) {
        atLeast(problems, member(item("requiredHitRewardPairs", i), "requiredHit"), steps[i].requiredHit, 1);
    }
}

}  // namespace

// checkKind applies this to the shipped order. The loader's boss step does not use readRecord, so
// it does not reach this rule that way.
void RemoteConfigRules::Check(const BossConfigList& record, Report& report) {
    // Chapters are taken modulo the count.
    nonEmpty(report, "bossConfigs", record.bossConfigs.size());
}

// An empty chest list is accepted; the rule concerns just the type of the chests that are listed.
void RemoteConfigRules::Check(const ChestsRC& record, Report& report) {
    EntryProblems problems(report, "chestConfigs");
    for (std::size_t i = 0; i < record.chestConfigs.size(); ++i) {
        named(problems, member(item("chestConfigs", i), "chestType"), record.chestConfigs[i].chestType);
    }
}

// The offer gates and buttons read the first offer level.
void RemoteConfigRules::Check(const DoubleHandProperties& record, Report& report) {
    nonEmpty(report, "offerLevels", record.offerLevels.size());
}

void RemoteConfigRules::Check(const FrenzyModeProperties& record, Report& report) {
    // Same need as for double hand: the first entry must exist. The contents of the offer levels
    // are not examined.
    nonEmpty(report, "offerLevels", record.offerLevels.size());
}

void RemoteConfigRules::Check(const GateSpellProperties& record, Report& report) {
    checkGateSteps(record.requiredHitRewardPairs, report);
}

void RemoteConfigRules::Check(const GateStatProperties& record, Report& report) {
    // Both gate records use the same kind of step list, so they share one rule, including the
    // exemption of entry 0.
    checkGateSteps(record.requiredHitRewardPairs, report);
}

// Having no gloves at all is accepted. A glove that is listed needs a buff type the enumeration
// defines.
void RemoteConfigRules::Check(const GloveOfferProperties& record, Report& report) {
    EntryProblems problems(report, "gloveProperties");
    for (std::size_t i = 0; i < record.gloveProperties.size(); ++i) {
        named(problems, member(item("gloveProperties", i), "buffType"), record.gloveProperties[i].buffType);
    }
}

// Amounts and orders share one table of integer keys: two entries under one key would lose one.
void RemoteConfigRules::Check(const IAPProductProperties& record, Report& report) {
    std::set<std::string> keys;
    // One collector spans both lists, so repeated keys yield a single line for the record, with
    // the count taken over bundles and products together.
    EntryProblems problems(report, "the store keys");
    const auto claim = [&](const std::string& name, const std::string& key) {
        // The insertion fails for a key that was seen before. If bundleOrders[0] and
        // productAmounts[0] share a key, the product is the one reported, because bundles claim
        // first. Entries with an empty key are passed over and do not count as repeats.
        if (!key.empty() && !keys.insert(key).second) problems.problem(name + " '" + key + "' comes twice");
    };
    for (std::size_t i = 0; i < record.bundleOrders.size(); ++i) {
        claim(member(item("bundleOrders", i), "bundleKey"), record.bundleOrders[i].bundleKey);
    }
    for (std::size_t i = 0; i < record.productAmounts.size(); ++i) {
        claim(member(item("productAmounts", i), "productKey"), record.productAmounts[i].productKey);
    }
}

// Judges the length alone and leaves the values free: three multipliers give "the length of
// multipliers is 3, below 4".
void RemoteConfigRules::Check(const LevelEndClaimProperties& record, Report& report) {
    // The timing needle has four slots at least, each read from this list.
    atLeast(report, "the length of multipliers", static_cast<long long>(record.multipliers.size()), 4);
}

void RemoteConfigRules::Check(const LevelEndProperties& record, Report& report) {
    nonEmpty(report, "entityLevelBased", record.entityLevelBased.size());
    // The same collector is used at every depth below, so a record with many bad fields,
    // placements and rewards still adds one line.
    EntryProblems problems(report, "entityLevelBased");
    for (std::size_t f = 0; f < record.entityLevelBased.size(); ++f) {
        const auto& field = record.entityLevelBased[f];
        const auto name = item("entityLevelBased", f);
        // Rows past the end take the last entry.
        if (field.entityProperties.empty()) problems.problem(member(name, "entityProperties") + " is empty");
        // A field without placements, or a placement without rewards, is accepted. Entity rows are
        // required, reward rows are not.
        for (std::size_t p = 0; p < field.rewardPlacements.size(); ++p) {
            const auto& rewards = field.rewardPlacements[p].rewards;
            for (std::size_t w = 0; w < rewards.size(); ++w) {
                // Builds the full path from the outside in, for example
                // "entityLevelBased[0].rewardPlacements[2].rewards[1]", to which the member name
                // is then added.
                const auto rewardName = item(member(item(member(name, "rewardPlacements"), p), "rewards"), w);
                named(problems, member(rewardName, "levelEndHexRewardType"), rewards[w].levelEndHexRewardType);
            }
        }
    }
}

// An index outside the level catalogue is the level manager's to replace; an empty order leaves
// nothing to play.
void RemoteConfigRules::Check(const LevelOrderProperties& record, Report& report) {
    nonEmpty(report, "levelIndexes", record.levelIndexes.size());
}

// A meteor's index in its shot is clamped into each list.
void RemoteConfigRules::Check(const MeteorLikeSpellProperties& record, Report& report) {
    // The three lists may differ in length because each is clamped by itself. With three distances
    // and one damage multiplier, the fourth meteor takes the third distance and the first
    // multiplier.
    nonEmpty(report, "distancePerBullet", record.distancePerBullet.size());
    nonEmpty(report, "damageMultiplierPerBullet", record.damageMultiplierPerBullet.size());
    nonEmpty(report, "radiusMultiplierPerBullet", record.radiusMultiplierPerBullet.size());
}

void RemoteConfigRules::Check(const PetProperties& record, Report& report) {
    // The pet gate shows the first pet.
    nonEmpty(report, "pets", record.pets.size());
    // The pets' elements must be defined values; their other members are not examined here.
    EntryProblems problems(report, "pets");
    for (std::size_t i = 0; i < record.pets.size(); ++i) {
        named(problems, member(item("pets", i), "element"), record.pets[i].element);
    }
}

void RemoteConfigRules::Check(const SpellUnlockOrderProperties& record, Report& report) {
    // The next unlock is taken modulo the length.
    nonEmpty(report, "spellUnlockOrders", record.spellUnlockOrders.size());
    // The spell book shows one slot per entry and sells entries by place: each entry is a spell of
    // the inventory, and none comes twice.
    EntryProblems problems(report, "spellUnlockOrders");
    // The inventory can be consulted only with a running engine that has spell data. Otherwise the
    // emptiness and repetition rules still apply and the inventory rule is skipped. The engine
    // test comes first, so SpellData is not called without an engine.
    const bool withSpells = engine::Engine::tryCurrent() && ScriptableObjectManager::SpellData();
    std::set<int> seen;
    for (std::size_t i = 0; i < record.spellUnlockOrders.size(); ++i) {
        const auto& entry = record.spellUnlockOrders[i];
        const auto name = member(item("spellUnlockOrders", i), "spellId");
        // With ids 4, 7, 4 the third entry is reported as "listed before", and the first one stays
        // the rightful owner of the id.
        if (!seen.insert(entry.spellId).second) {
            problems.problem(name + " is " + std::to_string(entry.spellId) + ", listed before");
            // A repeated id has had its inventory test at its first place. Going on would count
            // the same bad id under two headings for one entry.
            continue;
        }
        const SpellAffectorDataBaseSo* spell = withSpells ? entry.GetSpell() : nullptr;
        // An id that yields no spell and a spell kept out of the inventory are reported alike,
        // since neither can fill a slot in the spell book.
        if (withSpells && (!spell || !spell->addInventory))
            problems.problem(name + " is " + std::to_string(entry.spellId) + ", which is no spell of the inventory");
    }
}

void RemoteConfigRules::Check(const UpgradeStepProperties& record, Report& report) {
    // A step below 1 would never be passed.
    nonEmpty(report, "steps", record.steps.size());
    EntryProblems problems(report, "steps");
    // Checks the lower bound and not the order: 5, 3 passes, while 5, 0 reports steps[1].
    for (std::size_t i = 0; i < record.steps.size(); ++i) atLeast(problems, item("steps", i), record.steps[i], 1);
}

void RemoteConfigRules::Check(const WandProgressProperties& record, Report& report) {
    // Each entry divides the scrolls collected.
    nonEmpty(report, "requiredScrollsToUnlock", record.requiredScrollsToUnlock.size());
    EntryProblems problems(report, "requiredScrollsToUnlock");
    for (std::size_t i = 0; i < record.requiredScrollsToUnlock.size(); ++i) {
        // Entry 0 is included here, unlike in the gate step lists, because the first wand level
        // divides by its entry as well.
        atLeast(problems, item("requiredScrollsToUnlock", i), record.requiredScrollsToUnlock[i], 1);
    }
}

void RemoteConfigRules::Check(const WandStatsProperties& record, Report& report) {
    // Wands past the end take the last entry.
    nonEmpty(report, "properties", record.properties.size());
    EntryProblems problems(report, "properties");
    for (std::size_t w = 0; w < record.properties.size(); ++w) {
        // A wand whose buff list is empty is accepted; the list of wands itself must have an entry
        // to fall back on.
        const auto& buffs = record.properties[w].buffValueList;
        for (std::size_t b = 0; b < buffs.size(); ++b) {
            // The path names both the wand and the buff, as in
            // "properties[1].buffValueList[0].buffType".
            named(problems, member(item(member(item("properties", w), "buffValueList"), b), "buffType"),
                  buffs[b].buffType);
        }
    }
}

namespace {

// Each configuration asset with its remote key ("" for an asset without one), in folder order.
std::vector<std::pair<std::string, std::string>> remoteKeysByAsset() {
    std::vector<std::pair<std::string, std::string>> keys;
    auto* engine = engine::Engine::tryCurrent();
    // Without an engine there is no folder to read. FeatureKeys is then empty too, and the
    // loader's product step would refuse nothing.
    if (!engine) return keys;
    for (auto* asset : engine->resources().loadAll<engine::Asset>(ConstValues::RemoteConfigsPath)) {
        for (const auto& field : asset->fieldAccess()) {
            // The assets come from different instances of a template and share no typed base that
            // exposes the key, so it is found by its field name. The text must match the name
            // given in RemoteConfigAsset::remoteConfigFields; if one is changed alone, those
            // assets drop out of this listing. An asset without such a field adds no entry.
            if (std::string_view(field.name) != "remoteConfigKey") continue;
            const auto key = field.get();
            keys.emplace_back(asset->name(), key.is_string() ? key.get<std::string>() : std::string());
        }
    }
    return keys;
}

}  // namespace

std::set<std::string> RemoteConfigRules::FeatureKeys() {
    std::set<std::string> keys;
    for (auto& [asset, key] : remoteKeysByAsset()) {
        // Empty keys are left out so that they do not count as a feature's key. distinctKeys
        // reports them for the shipped assets.
        if (!key.empty()) keys.insert(std::move(key));
    }
    return keys;
}

// --- Checks over the shipped configuration folder.
namespace {

// Looks at the first asset of the kind. A kind that may have several assets needs its own loop, as
// the upgrade steps have in everyFeature.
template <class Asset>
void checkKind(Report& report, const char* kind) {
    auto* asset = FirstRemoteConfig<Asset>();
    if (!asset) {
        report.problem(std::string("no ") + kind + " in the configuration folder");
        return;
    }
    // Lets a kind without a defaultProperties member compile; for such a kind just its presence is
    // checked.
    if constexpr (requires(Asset * a) { a->defaultProperties; }) {
        // These are the rules the loader applies to remote records. Holding the defaults to them
        // matters because readRecord returns the defaults without a further test when a remote
        // record fails.
        for (const auto& p : RemoteConfigRules::Problems(asset->defaultProperties))
            report.problem(asset->name() + ": " + p);
    }
}

// The row list is passed as a pointer to member because the assets name it differently:
// renderObjects in one, renderObjectMap in the others.
template <class Asset>
void checkPreviewRows(Report& report, const std::vector<RenderObjectMap> Asset::*rows) {
    auto* asset = FirstRemoteConfig<Asset>();
    // The absence of the asset is left to checkKind, so it is reported once.
    if (!asset) return;
    for (auto environment : EnumValues<BossEnvironment>()) {
        const auto& all = asset->*rows;
        // Goes from arenas to rows, so an arena may appear in several rows and a row may list
        // several arenas. What counts is that no arena is left without a preview.
        const bool listed = std::any_of(all.begin(), all.end(), [&](const RenderObjectMap& row) {
            return std::find(row.environment.begin(), row.environment.end(), environment) != row.environment.end();
        });
        if (!listed) {
            report.problem(asset->name() + ": no preview row lists the arena " + std::string(ToString(environment)));
        }
    }
}

// Repeats the kinds that the loader's steps fetch with firstOf. A new step of that sort needs a
// line here as well; otherwise its absent asset shows up only when the step throws at run time.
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
    // The loader's upgrade step loop does nothing when the folder has no such asset, so the
    // absence has to be noticed here.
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
    // Maps a key to the first owner that claimed it, over assets and store entries together,
    // because they all end up in one container or one remote document.
    std::map<std::string, std::string> owners;
    const auto claim = [&](const std::string& key, const std::string& owner) {
        if (key.empty()) {
            report.problem(owner + " has no remote key");
            return;
        }
        // emplace leaves an existing entry as it is, so the message names the first owner, and a
        // third claimant is compared with that same one.
        auto [it, fresh] = owners.emplace(key, owner);
        if (!fresh) report.problem("the key '" + key + "' belongs to " + it->second + " and to " + owner);
    };
    for (const auto& [asset, key] : remoteKeysByAsset()) claim(key, asset);
    if (auto* products = FirstRemoteConfig<IAPProductRemoteConfig>()) {
        // Store entries are claimed after the assets, so a clash names the asset as the first
        // owner. An entry with an empty key is reported here, although the record's own Check
        // passes over it.
        for (const auto& order : products->defaultProperties.bundleOrders) claim(order.bundleKey, "a bundle order");
        for (const auto& amount : products->defaultProperties.productAmounts)
            claim(amount.productKey, "a product amount");
    }
});

// The shipped boss order and level-end fields name shipped chests. Remote documents are not held
// to this: a chest nobody defines is dropped where chests are queued.
const ContentCheck chestReferences("RemoteConfigs chests", [](Report& report) {
    // Stays empty when there is no chest asset; each chest named below is then reported as
    // unknown.
    std::set<std::string> chests;
    if (auto* asset = FirstRemoteConfig<ChestsRemoteConfig>()) {
        for (const auto& chest : asset->defaultProperties.chestConfigs) chests.insert(chest.chestId);
    }
    const auto known = [&](const std::string& owner, const std::string& chestId) {
        if (!chests.count(chestId)) report.problem(owner + " names the chest '" + chestId + "', which no chest has");
    };
    if (auto* bosses = FirstRemoteConfig<BossOrderRemoteConfig>()) {
        for (const auto& boss : bosses->defaultProperties.bossConfigs)
            known("the boss '" + boss.bossId + "'", boss.chestReward);
    }
    if (auto* levelEnd = FirstRemoteConfig<LevelEndEntitiesRemoteConfig>()) {
        const auto& fields = levelEnd->defaultProperties.entityLevelBased;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            for (const auto& placement : fields[f].rewardPlacements) {
                for (const auto& reward : placement.rewards) {
                    // The chest id is looked up for chest rewards alone; for the other reward
                    // types it is ignored, whatever it holds.
                    if (reward.levelEndHexRewardType != LevelEndHexRewardType::CHEST) continue;
                    known("a chest block of level-end field " + std::to_string(f), reward.chestId);
                }
            }
        }
    }
});

// The arenas host three kinds of boss, known by the start of their ids.
const ContentCheck bossKinds("RemoteConfigs bosses", [](Report& report) {
    auto* bosses = FirstRemoteConfig<BossOrderRemoteConfig>();
    // A missing boss asset is reported by everyFeature, so this check simply ends.
    if (!bosses) return;
    constexpr std::array<std::string_view, 3> kinds{"mage", "paladin", "valkyrie"};
    for (auto kind : kinds) {
        const auto& list = bosses->defaultProperties.bossConfigs;
        const bool present = std::any_of(list.begin(), list.end(), [&](const BossConfig& boss) {
            // substr shortens itself to the length of the id, so an id shorter than the kind
            // compares unequal instead of throwing. "mage_02" cut to four characters is "mage" and
            // matches; the comparison is case-sensitive.
            return std::string_view(boss.bossId).substr(0, kind.size()) == kind;
        });
        if (!present) report.problem("the boss order has no " + std::string(kind));
    }
});

}  // namespace
}  // namespace hexring
