/*
 * Derives the shot of one ring position from the cards in its slots. PrepareOrder first swaps the
 * cards for those of the saved levels, which it takes from the loadout, then adds up their data;
 * the evolve countdown is kept apart and survives the derivation. Joining two orders replaces the
 * left one's slot list, after which the shot has to be prepared again. The JSON code restores the
 * derived values and the card ids, and SpellDataSo::Load fills the slots from those ids.
 */
#include "game/foundation/spells/spell_order.h"

#include <algorithm>

#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/spells/spell_affector_element_data_so.h"
#include "game/foundation/spells/spell_affector_group.h"
#include "game/foundation/spells/spell_affector_ice_shard_so.h"
#include "game/foundation/spells/spell_affector_ricochet_data_so.h"
#include "game/foundation/spells/spell_affector_shot_pattern_data_so.h"
#include "game/foundation/spells/spell_data_so.h"

namespace hexring {
namespace {

// Element values are flags, but an order's elements grow by plain addition: with at most two
// element cards per order that gives the named pairs.
Elements added(Elements a, Elements b) { return static_cast<Elements>(static_cast<int>(a) + static_cast<int>(b)); }

// The card of `card`'s spell at the spell's saved level. A saved level past the chain (a chain
// shortened since) reads as the chain's last level, so the slot keeps a card.
SpellAffectorDataBaseSo* atSavedLevel(SpellDataSo& data, const SpellAffectorDataBaseSo& card) {
    int level = data.GetSpellSave(card.GetBaseAffector()).level;
    if (const SpellAffectorGroup* chain = card.connectedGroup(); chain && !chain->Levels().empty()) {
        // With three levels in the chain, a saved level of 5 becomes 2. The chain must not be
        // empty here, since the upper bound would then be -1, below the lower one, which
        // std::clamp does not allow.
        level = std::clamp(level, 0, static_cast<int>(chain->Levels().size()) - 1);
    }
    return card.GetLevelAffector(level);
}

}  // namespace

SpellOrder::SpellOrder() : affectors(std::make_shared<AffectorList>()) {}

SpellOrder::SpellOrder(const std::vector<SpellAffectorDataBaseSo*>& cards) : SpellOrder() {
    for (SpellAffectorDataBaseSo* card : cards) affectors->emplace_back(card);
}

// The list itself is shared, so a slot changed through one order shows in the other, including the
// level swap in PrepareOrder, until one of them is given a new list.
void SpellOrder::Clone(const SpellOrder& from) {
    _nonEvolvedPower = from._nonEvolvedPower;
    _evolvedPower = from._evolvedPower;
    elementType = from.elementType;
    ricochetCount = from.ricochetCount;
    bulletCount = from.bulletCount;
    pierceCount = from.pierceCount;
    shotPatternType = from.shotPatternType;
    isEvolved = from.isEvolved;
    cooldownForEvolved = from.cooldownForEvolved;
    evolvedSteps = from.evolvedSteps;
    affectors = from.affectors;
}

// With an interval of 4, the steps give 0.75, 0.5, 0.25 and 0. Further steps go below 0, which
// still counts as run out, until RestartEvolvedCountdown.
void SpellOrder::CountDownEvolved(int evolveInterval) {
    ++evolvedSteps;
    if (evolveInterval <= 0) {
        cooldownForEvolved = 0.0f;
        return;
    }
    // (interval - steps) is exact, so its sign is: subtracting float steps of 1 / interval is not.
    cooldownForEvolved = static_cast<float>(evolveInterval - evolvedSteps) / static_cast<float>(evolveInterval);
}

void SpellOrder::RestartEvolvedCountdown() {
    evolvedSteps = 0;
    cooldownForEvolved = 1.0f;
}

void SpellOrder::PrepareOrder() {
    // The powers are summed straight into the members, so they have to start from 0 or each call
    // would add to the last.
    _nonEvolvedPower = 0.0f;
    _evolvedPower = 0.0f;
    isEvolved = false;

    SpellDataSo* data = ScriptableObjectManager::SpellData();
    if (affectors && data) {
        for (auto& slot : *affectors) {
            if (const SpellAffectorDataBaseSo* card = slot.get()) slot = engine::Ref<SpellAffectorDataBaseSo>(atSavedLevel(*data, *card));
        }
    }

    Elements elements = Elements::None;
    Elements evolvedElements = Elements::None;
    ShotPatternType pattern = ShotPatternType::None;
    int bullets = 1;
    int pierce = 0;
    int ricochets = 0;
    if (affectors) {
        for (const auto& slot : *affectors) {
            const SpellAffectorDataBaseSo* card = slot.get();
            if (!card) continue;
            const bool evolved = card->IsEvolved();
            if (const auto* ricochet = dynamic_cast<const SpellAffectorRicochetDataSo*>(card)) {
                const auto& d = ricochet->RemoteData();
                ricochets += evolved ? d.evolvedRicochetCount : d.ricochetCount;
                _nonEvolvedPower += d.power;
            } else if (const auto* element = dynamic_cast<const SpellAffectorElementDataSo*>(card)) {
                const auto& d = element->RemoteData();
                _nonEvolvedPower += d.power;
                // The comparison is with the running sum, so a second card of the same element is
                // not added twice, while flags 1 and 2 give 3. It recognises a repeat only while
                // the sum holds a single element, hence the limit of two element cards.
                if (d.element != elements) elements = added(elements, d.element);
                if (evolved) {
                    isEvolved = true;
                    _evolvedPower += d.powerEvolve;
                    if (evolvedElements != d.element) evolvedElements = added(evolvedElements, d.element);
                }
            } else if (const auto* shotPattern = dynamic_cast<const SpellAffectorShotPatternDataSo*>(card)) {
                const auto& d = shotPattern->RemoteData();
                // Diagonal, once set, stays whatever follows; among other patterns the last slot
                // wins.
                if (pattern != ShotPatternType::Diagonal) pattern = d.shotPatternType;
                // The count starts from one bullet, so a single card with 2 extra gives 3.
                bullets += evolved ? d.evolvedExtraBulletCount : d.extraBulletCount;
                _nonEvolvedPower += d.power;
            } else if (const auto* iceShard = dynamic_cast<const SpellAffectorIceShardSo*>(card)) {
                const auto& d = iceShard->RemoteData();
                _nonEvolvedPower += d.power;
                pierce += d.pierceCount;
                // An ice shard adds evolved power but does not evolve the order.
                if (evolved) _evolvedPower += d.powerEvolve;
            }
        }
    }

    pierceCount = pierce;
    ricochetCount = ricochets;
    elementType = elements;
    if (isEvolved) {
        // The switch to the evolved elements happens here, not in CountDownEvolved, so the order
        // has to be prepared again after the countdown runs out or restarts. power() needs no such
        // call, as it reads the countdown itself.
        if (cooldownForEvolved <= 0.0f) elementType = evolvedElements;
        evolvedElementType = evolvedElements;
    }
    bulletCount = bullets;
    shotPatternType = pattern;
}

// The cards are joined in a copy, so clones that share orderA's old list keep it unchanged. With 2
// and 1 cards, orderA ends with 3 and orderB keeps its 1.
std::shared_ptr<SpellOrder> operator+(const std::shared_ptr<SpellOrder>& orderA,
                                      const std::shared_ptr<SpellOrder>& orderB) {
    const bool aHasList = orderA && orderA->affectors;
    const bool bHasList = orderB && orderB->affectors;
    if (aHasList && bHasList) {
        auto joined = std::make_shared<SpellOrder::AffectorList>(*orderA->affectors);
        joined->insert(joined->end(), orderB->affectors->begin(), orderB->affectors->end());
        orderA->affectors = std::move(joined);
        return orderA;
    }
    if (aHasList) return orderA;
    if (bHasList) return orderB;
    // The result is never null, which lets GetSpellOrders call PrepareOrder on it unchecked.
    return std::make_shared<SpellOrder>();
}

}  // namespace hexring

namespace engine {

Json JsonValue<hexring::SpellOrder>::write(const hexring::SpellOrder& order) {
    Json o = Json::object();
    o["elementType"] = toJson(order.elementType);
    o["evolvedElementType"] = toJson(order.evolvedElementType);
    o["ricochetCount"] = toJson(order.ricochetCount);
    o["bulletCount"] = toJson(order.bulletCount);
    o["pierceCount"] = toJson(order.pierceCount);
    o["shotPatternType"] = toJson(order.shotPatternType);
    Json cards = Json::array();
    if (order.affectors) {
        for (const auto& slot : *order.affectors) {
            // A slot without a card is written as null, so the array keeps the slot positions.
            const hexring::SpellAffectorDataBaseSo* card = slot.get();
            cards.push_back(card ? card->WriteData() : Json(nullptr));
        }
    }
    o["affectors"] = std::move(cards);
    o["affectorIds"] = toJson(order.affectorIds);
    o["power"] = toJson(order.power());
    return o;
}

void JsonValue<hexring::SpellOrder>::read(const Json& j, hexring::SpellOrder& out) {
    if (!j.is_object()) detail::mismatch(j, "an object");
    hexring::SpellOrder order;
    const auto member = [&](const char* name, auto& target) {
        if (auto it = j.find(name); it != j.end()) detail::within(name, [&] { fromJson(*it, target); });
    };
    member("elementType", order.elementType);
    member("evolvedElementType", order.evolvedElementType);
    member("ricochetCount", order.ricochetCount);
    member("bulletCount", order.bulletCount);
    member("pierceCount", order.pierceCount);
    member("shotPatternType", order.shotPatternType);
    member("affectorIds", order.affectorIds);
    // Reading goes into a local order first, so an exception from a bad member leaves the target
    // untouched. Members that are absent keep their defaults, and the target ends with an empty
    // slot list and a fresh countdown.
    out = std::move(order);
}

}  // namespace engine
