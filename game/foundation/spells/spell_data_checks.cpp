// The content rules of the loadout: the card table, the level chains and the card texts.

#include <map>
#include <stdexcept>
#include <set>
#include <string>
#include <typeinfo>

#include "game/foundation/config/assets/spell_upgrades_remote_config.h"
#include "game/foundation/data/content_validator.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/spells/spell_affector_element_data_so.h"
#include "game/foundation/spells/spell_affector_evolve_so.h"
#include "game/foundation/spells/spell_affector_group_so.h"
#include "game/foundation/spells/spell_affector_ice_shard_so.h"
#include "game/foundation/spells/spell_affector_ricochet_data_so.h"
#include "game/foundation/spells/spell_affector_shot_pattern_data_so.h"
#include "game/foundation/spells/spell_data_so.h"

namespace hexring {
namespace {

// Compares whole values, not flags: Lightning (6) contains Fire (2) and Air (4) but equals
// neither, so pairs fail, and so does None.
bool isBaseElement(Elements element) {
    return element == Elements::Fire || element == Elements::Air || element == Elements::Water ||
           element == Elements::Earth;
}

// The kind of card each card currency upgrades, and for an element card its element.
bool fitsCardType(const SpellAffectorDataBaseSo& card, UpgradeCardType type) {
    if (const auto* element = dynamic_cast<const SpellAffectorElementDataSo*>(&card)) {
        switch (type) {
            case UpgradeCardType::CARD_FIRE: return element->element == Elements::Fire;
            case UpgradeCardType::CARD_AIR: return element->element == Elements::Air;
            case UpgradeCardType::CARD_WATER: return element->element == Elements::Water;
            case UpgradeCardType::CARD_EARTH: return element->element == Elements::Earth;
            // Also covers the currencies of the other kinds: an element card with CARD_DUAL does
            // not fit.
            default: return false;
        }
    }
    if (const auto* pattern = dynamic_cast<const SpellAffectorShotPatternDataSo*>(&card)) {
        // Currency and layout must agree: a Diagonal card with CARD_DUAL matches neither half.
        return (type == UpgradeCardType::CARD_DIAGONAL && pattern->shotPatternType == ShotPatternType::Diagonal) ||
               (type == UpgradeCardType::CARD_DUAL && pattern->shotPatternType == ShotPatternType::Dual);
    }
    if (dynamic_cast<const SpellAffectorRicochetDataSo*>(&card)) return type == UpgradeCardType::CARD_RICOCHET;
    if (dynamic_cast<const SpellAffectorIceShardSo*>(&card)) return type == UpgradeCardType::CARD_ICESHARD;
    // Evolve cards match none of the casts and end here, so no currency fits them.
    return false;
}

// Reports each broken rule separately, so one card can give several problems. The kind is found by
// dynamic_cast; an evolve card matches no branch and is held to the common rules only.
void checkCard(ContentValidator::Report& report, const std::string& label, const SpellAffectorDataBaseSo& card) {
    if (card.affectorName.empty()) report.problem(label + " has no name");
    if (card.affectorIcon.empty() || card.affectorIconDisabled.empty() || card.orbIcon.empty() ||
        card.affectorPrefab.empty())
        report.problem(label + " lacks an icon, a disabled icon, an orb icon or an orb");
    if (card.power < 0.0f || card.powerEvolve < 0.0f) report.problem(label + " has a negative power");
    if (const auto* element = dynamic_cast<const SpellAffectorElementDataSo*>(&card)) {
        if (!isBaseElement(element->element)) report.problem(label + " is an element card without exactly one base element");
    } else if (const auto* pattern = dynamic_cast<const SpellAffectorShotPatternDataSo*>(&card)) {
        // There are two ways to lack a pattern: None, and a number that names no entry of
        // ShotPatternType, such as 3.
        if (pattern->shotPatternType == ShotPatternType::None || !IsDefined(pattern->shotPatternType))
            report.problem(label + " is a pattern card without a pattern");
        if (pattern->extraBulletCount < 0 || pattern->evolvedExtraBulletCount < 0)
            report.problem(label + " has a negative projectile count");
    } else if (const auto* ricochet = dynamic_cast<const SpellAffectorRicochetDataSo*>(&card)) {
        if (ricochet->ricochetCount < 0 || ricochet->evolvedRicochetCount < 0)
            report.problem(label + " has a negative ricochet count");
    } else if (const auto* ice = dynamic_cast<const SpellAffectorIceShardSo*>(&card)) {
        if (ice->pierceCount < 0) report.problem(label + " has a negative pierce count");
    }
}

// Works in passes that build on each other: the table pass fills ids, the chain pass fills
// chainsOf and inventoryTypes, and the closing loops compare these to find cards and currencies
// left over. A missing loadout, missing chains or an empty table ends the check at once, because
// the later passes read them; other problems are collected and the check goes on.
const ContentCheck spellDataCheck("SpellData", [](ContentValidator::Report& report) {
    SpellDataSo* data = ScriptableObjectManager::SpellData();
    if (!data) return report.problem("the loadout is missing");
    // A path of blanks only finds no other character either, so it counts as missing just like an
    // empty one.
    if (data->savePath.find_first_not_of(" \t\r\n") == std::string::npos) report.problem("the loadout has no save path");
    const SpellAffectorGroupSo* groups = data->spellAffectorGroupSo.get();
    if (!groups) return report.problem("the level chains are missing");

    // Keyed by the card's address, so two table entries that lead to the same card collide.
    std::map<const SpellAffectorDataBaseSo*, int> ids;
    for (std::size_t id = 0; id < data->allSpellAffectors.size(); ++id) {
        SpellAffectorDataBaseSo* card = nullptr;
        if (!data->TryGetSpellAffectorById(static_cast<int>(id), card) || !card) {
            report.problem("card " + std::to_string(id) + " (" + data->allSpellAffectors[id].path() + ") does not load");
            continue;
        }
        // The first id stays: a card at 4 and 9 is reported here and appears as card 4 in the
        // chain count below.
        if (!ids.emplace(card, static_cast<int>(id)).second) report.problem(card->name() + " is in the table twice");
    }
    // Must stop here, since the next step asks for card 0.
    if (data->allSpellAffectors.empty()) return report.problem("the card table is empty");

    // The empty card fills empty slots: an element card that adds nothing to a shot.
    SpellAffectorDataBaseSo* empty = nullptr;
    data->TryGetSpellAffectorById(0, empty);
    // A dynamic_cast of null gives null, so a card 0 that did not load gets the same report as one
    // of another kind.
    const auto* emptyElement = dynamic_cast<const SpellAffectorElementDataSo*>(empty);
    if (!emptyElement || emptyElement->element != Elements::None || emptyElement->power != 0.0f ||
        emptyElement->powerEvolve != 0.0f || emptyElement->addInventory)
        report.problem("card 0 is not an empty element card without power");

    // Counts places rather than chains: a card standing at two levels of one chain reaches 2 as
    // well.
    std::map<const SpellAffectorDataBaseSo*, int> chainsOf;
    std::set<UpgradeCardType> inventoryTypes;
    std::set<std::string> spellNames;
    for (const auto& chain : groups->levelAffector) {
        const std::string label = "the chain \"" + chain.name + "\"";
        if (chain.levelAffector.empty()) {
            report.problem(label + " is empty");
            continue;
        }
        // Base and levels come from the handles that Init fills, so the chains must be linked
        // before this check runs. Init keeps the handles in step with levelAffector, which lets
        // the message below take the path from the same index.
        const SpellAffectorDataBaseSo* base = chain.GetBaseAffector();
        for (std::size_t level = 0; level < chain.Levels().size(); ++level) {
            const SpellAffectorDataBaseSo* card = chain.Levels()[level].get();
            const std::string cardLabel = label + " level " + std::to_string(level);
            if (!card) {
                report.problem(cardLabel + " (" + chain.levelAffector[level].path() + ") does not load");
                continue;
            }
            ++chainsOf[card];
            if (!ids.count(card)) report.problem(cardLabel + " is not in the card table");
            // The typeid of the dereferenced cards compares their exact classes. The card type
            // must match too, because costs are looked up by the base card's type whatever level
            // is asked. Without a loaded base there is nothing to compare with.
            if (base && (typeid(*card) != typeid(*base) || card->upgradeCardType != base->upgradeCardType))
                report.problem(cardLabel + " is not of its base card's kind and card type");
            if (level > 0 && card->addInventory) report.problem(cardLabel + " is in the inventory; only base cards are");
            // The empty card is left out by address: its element is None, which checkCard would
            // report.
            if (card != empty) checkCard(report, cardLabel, *card);
        }
        // The sets below take inventory spells only, so other chains may share a name or a card
        // type.
        if (!base || !base->addInventory) continue;
        // The name is also the key of the chapter lock, so two spells with one name would share a
        // lock.
        if (!spellNames.insert(base->affectorName).second)
            report.problem("two inventory spells are named \"" + base->affectorName + "\"");
        // Together with the loop over the card types below, this pairs inventory spells and
        // currencies one to one.
        if (!inventoryTypes.insert(base->upgradeCardType).second)
            report.problem("two inventory spells upgrade with " + std::string(ToString(base->upgradeCardType)));
        // NONE fits no kind, so an inventory spell without a currency is reported here.
        if (!fitsCardType(*base, base->upgradeCardType))
            report.problem(label + " does not fit its card type " + std::string(ToString(base->upgradeCardType)));
        if (base->description.empty()) report.problem(label + " has no description");
    }
    // Walks the table cards that loaded: 0 means that no chain holds the card, 2 or more that it
    // has several places. Card 0 is not exempt and needs its one place too.
    for (const auto& [card, id] : ids) {
        const auto it = chainsOf.find(card);
        const int count = it == chainsOf.end() ? 0 : it->second;
        if (count != 1) report.problem("card " + std::to_string(id) + " is in " + std::to_string(count) + " chains, not one");
    }
    for (UpgradeCardType type : EnumValues<UpgradeCardType>()) {
        if (type != UpgradeCardType::NONE && !inventoryTypes.count(type))
            report.problem("no inventory spell upgrades with " + std::string(ToString(type)));
    }
    // Editor orders (a fresh install's loadout) name their cards by id.
    const auto& source = data->sourceDocument();
    // A document without this member, or with something other than an array there, is passed over
    // without a problem.
    if (auto orders = source.find("savedSpellOrders"); orders != source.end() && orders->is_array()) {
        for (std::size_t i = 0; i < orders->size(); ++i) {
            const auto& order = (*orders)[i];
            // For an entry that is no object, end() is only a placeholder; the next test begins
            // with is_object, so slots is not dereferenced then.
            const auto slots = order.is_object() ? order.find("affectorIds") : order.end();
            if (!order.is_object() || slots == order.end() || !slots->is_array() || slots->empty() || slots->size() > 3) {
                report.problem("editor order " + std::to_string(i) + " does not name 1 to 3 cards");
                continue;
            }
            for (const auto& id : *slots) {
                // The integer test comes first, so get is not asked of a text or a fraction. Ids
                // run from 0 to size - 1: with 40 cards, 39 passes and 40 is reported. The
                // comparison is in long long, so a large id is not cut to int before it is judged.
                if (!id.is_number_integer() || id.get<long long>() < 0 ||
                    id.get<long long>() >= static_cast<long long>(data->allSpellAffectors.size()))
                    report.problem("editor order " + std::to_string(i) + " names a card outside the table");
            }
        }
    }
});

}  // namespace
}  // namespace hexring

namespace hexring {
namespace {

// Every chain's kind has an upgrade cost for each level a spell of the chain can climb from.
const ContentCheck upgradeCostCheck("SpellUpgrades", [](ContentValidator::Report& report) {
    SpellDataSo* data = ScriptableObjectManager::SpellData();
    if (!data) return report.problem("the spell data is missing");
    const SpellAffectorGroupSo* groups = data->spellAffectorGroupSo.get();
    const SpellUpgradesRemoteConfig* upgrades = data->spellUpgrades.get();
    if (!groups || !upgrades) return report.problem("the level chains or the spell upgrades are missing");
    for (const auto& chain : groups->levelAffector) {
        // Reads the data references, not the linked handles, so unlike the check above this one
        // does not depend on Init.
        const SpellAffectorDataBaseSo* base = chain.levelAffector.empty() ? nullptr : chain.levelAffector.front().get();
        // A base card that did not load is skipped quietly here; the loadout check above deals
        // with loading.
        if (!base || base->upgradeCardType == UpgradeCardType::NONE) continue;
        try {
            // The lookup throws for a kind without costs. The try stands inside the loop, so one
            // missing kind does not keep the remaining chains from being checked.
            const auto cost = upgrades->GetUpgradeProperty(base->upgradeCardType);
            // Climbs, not cards: a chain of 5 cards has 4 steps up and needs 4 entries in each
            // list. The subtraction cannot wrap, since a non-null base means at least one card.
            const std::size_t levels = chain.levelAffector.size() - 1;
            // Longer lists pass; only a list too short for the chain is a problem.
            if (cost.upgradeCardRequirementPerLevel.size() < levels || cost.upgradeCoinRequirementPerLevel.size() < levels)
                report.problem("the upgrade costs of " + std::string(ToString(base->upgradeCardType)) +
                               " are shorter than the chain " + chain.name);
        } catch (const std::out_of_range&) {
            report.problem("no upgrade costs for " + std::string(ToString(base->upgradeCardType)));
        }
    }
});

}  // namespace
}  // namespace hexring
