#pragma once

#include <memory>
#include <vector>

#include "engine/data/json_value.h"
#include "engine/ref.h"
#include "game/foundation/spells/elements.h"
#include "game/foundation/spells/shot_pattern_type.h"
#include "game/foundation/spells/spell_affector_data_base_so.h"

namespace hexring {

// One position of the spell ring: its slots of cards, and the shot derived from them.
//
// The loadout holds its orders by shared pointer and replaces them when it reloads its file;
// anything that keeps an order beyond a call keeps it through shared_from_this().
class SpellOrder : public std::enable_shared_from_this<SpellOrder> {
public:
    using AffectorList = std::vector<engine::Ref<SpellAffectorDataBaseSo>>;

    // The derived shot.
    Elements elementType = Elements::None;
    Elements evolvedElementType = Elements::None;
    int ricochetCount = 0;
    int bulletCount = 0;
    int pierceCount = 0;
    ShotPatternType shotPatternType = ShotPatternType::None;
    // The slots in slot order; an empty slot holds the empty card. Clones share the list.
    std::shared_ptr<AffectorList> affectors;
    // The slot cards' ids, filled just before each save and read back on load.
    std::vector<int> affectorIds;
    // Not saved: the derivation's evolved flag, and the ring's countdown to the evolved shot.
    bool isEvolved = false;
    float cooldownForEvolved = 1.0f;
    // Ring steps counted down since the countdown last restarted; the countdown follows from it
    // so that it lands on 0 exactly at the interval.
    int evolvedSteps = 0;

    // No slots yet, and a fresh countdown.
    SpellOrder();
    // The same, with these cards in the slots.
    explicit SpellOrder(const std::vector<SpellAffectorDataBaseSo*>& cards);

    // The order's power: the evolved part only once the countdown has run out.
    float power() const { return _nonEvolvedPower + (cooldownForEvolved <= 0.0f ? _evolvedPower : 0.0f); }
    // An evolved order whose countdown has run out throws evolved projectiles.
    bool FiresEvolved() const { return isEvolved && cooldownForEvolved <= 0.0f; }
    float NonEvolvedPower() const { return _nonEvolvedPower; }
    float EvolvedPower() const { return _evolvedPower; }

    // One ring step: the countdown becomes 1 - steps / evolveInterval. An interval of 0 or less
    // runs it out (to 0) at the first step.
    void CountDownEvolved(int evolveInterval);
    void RestartEvolvedCountdown();

    // Copies the derived shot, the flag and the countdown, and shares `from`'s slot list.
    void Clone(const SpellOrder& from);

    // Moves every slot's card to its spell's saved level, then derives the shot from the cards.
    void PrepareOrder();

private:
    float _nonEvolvedPower = 0.0f;
    float _evolvedPower = 0.0f;
};

// orderA with orderB's cards appended (in a new list), as orderA itself; orderA when orderB has no
// list; orderB when only it has one; a new empty order when neither has.
std::shared_ptr<SpellOrder> operator+(const std::shared_ptr<SpellOrder>& orderA,
                                      const std::shared_ptr<SpellOrder>& orderB);

}  // namespace hexring

namespace engine {

// The save file's order object: the derived shot, the slot cards' data, their ids and the power
// at saving. Reading takes the shot and the ids; the slots come from the ids.
template <>
struct JsonValue<hexring::SpellOrder> {
    static Json write(const hexring::SpellOrder& order);
    static void read(const Json& j, hexring::SpellOrder& out);
};

// A missing order reads as an order without slots.
template <>
struct JsonValue<std::shared_ptr<hexring::SpellOrder>> {
    static Json write(const std::shared_ptr<hexring::SpellOrder>& order) {
        return order ? toJson(*order) : Json(nullptr);
    }
    static void read(const Json& j, std::shared_ptr<hexring::SpellOrder>& out) {
        auto order = std::make_shared<hexring::SpellOrder>();
        if (!j.is_null()) fromJson(j, *order);
        out = std::move(order);
    }
};

}  // namespace engine
