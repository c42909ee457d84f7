/*
 * Fills one ring holder with an orb for each card of its order that needs a slot, moves the holder
 * between its resting place and the wand, and runs the countdown of the order's evolved shot. Init
 * must come first: until it has stored an order, selections are ignored. The orb list doubles as
 * memory, since its length at the next Init decides which orbs flash as new. Selections arrive
 * through a signal joined in awake and left in onDestroy, and they share just the stored order
 * with the display code.
 */
#include "game/run/combat/spell_holder.h"

#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object_pool.h"
#include "engine/signals/delegate.h"
#include "engine/tween/tweens.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_affector_data_base_so.h"
#include "game/foundation/spells/spell_order.h"
#include "game/run/effects/new_object_effect.h"

namespace hexring {
namespace {

const engine::ComponentType<SpellHolder> componentType("SpellHolder");

using Selection = engine::Delegate<void(SpellOrder&)>;

// The orb count of a holder that has shown nothing yet: no orb of its first fill flashes.
constexpr std::size_t NothingShown = 999;
// Equals the largest key of AffectorCountPositionPair. Raising it without adding a row there makes
// the lookup in Init throw.
constexpr std::size_t MostOrbs = 3;

// Empty slots and cards that need no slot are dropped, so positions follow the remaining cards:
// slots of card, null, card give two orbs, not three.
std::vector<const SpellAffectorDataBaseSo*> orbCards(const SpellOrder& order) {
    std::vector<const SpellAffectorDataBaseSo*> cards;
    if (!order.affectors) return cards;
    for (const auto& slot : *order.affectors) {
        const SpellAffectorDataBaseSo* card = slot.get();
        if (card && card->requiresSlot) cards.push_back(card);
    }
    return cards;
}

}  // namespace

const std::map<int, std::vector<engine::Vector3>> SpellHolder::AffectorCountPositionPair = {
    {1, {{0, 0, 0}}},
    {2, {{-1, 0, 0}, {1, 0, 0}}},
    {3, {{-1, 0, 0}, {1, 0, 0}, {0, 0, 1}}},
};

void SpellHolder::awake() { SpellSignals::SelectSpellOrder.add(Selection::bind<&SpellHolder::SelectSpellOrder>(*this)); }

void SpellHolder::onDestroy() {
    SpellSignals::SelectSpellOrder.remove(Selection::bind<&SpellHolder::SelectSpellOrder>(*this));
}

void SpellHolder::Init(const std::shared_ptr<SpellOrder>& order) {
    _spellOrder = order;
    // Read before TakeBackOrbs clears the list. With two orbs shown and three cards coming, only
    // index 2 flashes; an empty list counts as 999, so none does.
    const std::size_t shown = _spellVisuals.empty() ? NothingShown : _spellVisuals.size();
    TakeBackOrbs();
    std::vector<const SpellAffectorDataBaseSo*> cards = order ? orbCards(*order) : std::vector<const SpellAffectorDataBaseSo*>{};
    if (cards.size() > MostOrbs) {
        engine::Log::error("A ring holder shows at most " + std::to_string(MostOrbs) + " orbs; the order has " +
                           std::to_string(cards.size()));
        cards.resize(MostOrbs);
    }
    // One entry per card, even if its spawn fails below. The entry then stays empty, but the
    // length still tells the next Init how many cards were shown.
    _spellVisuals.assign(cards.size(), {});
    if (cards.empty()) return;
    // Without a holder part the orbs hang from this object itself, though SetPreview then has
    // nothing to move.
    engine::GameObject* parent = holder ? holder.get() : &gameObject();
    const auto& positions = AffectorCountPositionPair.at(static_cast<int>(cards.size()));
    auto& pool = engine::Engine::current().pool();
    for (std::size_t j = 0; j < cards.size(); ++j) {
        engine::GameObject* orb = pool.spawn(cards[j]->GetAffectorPrefab(), parent->transform().position(),
                                             engine::Quaternion::identity(), parent);
        if (!orb) continue;
        orb->transform().setLocalPosition(positions[j] * OrbSpacing);
        orb->transform().setLocalScale(engine::Vector3::one());
        _spellVisuals[j] = engine::Ref<engine::GameObject>(*orb);
        if (j >= shown) orb->addComponent<NewObjectEffect>();
    }
}

// An orb goes back without its highlight: a copy lent out again must not come out flashing.
void SpellHolder::TakeBackOrbs() {
    auto& pool = engine::Engine::current().pool();
    for (const auto& orb : _spellVisuals) {
        if (!orb) continue;
        for (NewObjectEffect* effect : orb->getComponentsInChildren<NewObjectEffect>()) effect->End();
        pool.despawn(orb);
    }
    _spellVisuals.clear();
}

void SpellHolder::SetPreview(bool previewMode, float timeScale) {
    engine::GameObject* part = holder.get();
    if (!part) return;
    // A flight still under way when the holder is called back would fight the way back.
    engine::Tweens::killTarget(*part);
    if (previewMode) {
        // A higher time scale shortens the move: 0.1 s at scale 2 takes 0.05 s. The scale must not
        // be zero.
        const float seconds = RestSeconds / timeScale;
        engine::Tweens::localMove(*part, RestPosition, seconds);
        engine::Tweens::scale(*part, 1.0f, seconds);
        return;
    }
    const float seconds = FlightSeconds / timeScale;
    engine::Tweens::jump(*part, PlayerSignals::GetBulletSpawnPoint(), 1.0f, 1, seconds);
    engine::Tweens::scale(*part, 0.0f, seconds);
}

void SpellHolder::SelectSpellOrder(SpellOrder& selected) {
    if (!_spellOrder) return;
    // The restart waits for the selection after the one that used up the countdown, so the order
    // keeps its finished countdown until the ring moves on. The same call then counts the
    // restarted countdown down by one interval if the order is evolved.
    if (_dirtyResetCooldown) {
        _spellOrder->RestartEvolvedCountdown();
        _dirtyResetCooldown = false;
    }
    if (!_spellOrder->isEvolved) return;
    const int interval = RemoteConfigContainer::EvolveInterval;
    static bool reported = false;
    // The flag is static and so shared by all holders: a negative interval is logged once, not at
    // each selection.
    if (interval < 0 && !std::exchange(reported, true)) {
        engine::Log::error("evolve_interval " + std::to_string(interval) + " is below 0; it counts as 0");
    }
    _spellOrder->CountDownEvolved(interval);
    // Orders are compared by address, so an equal order in another holder does not count. A
    // countdown that runs out while another order is selected stays finished until this one's
    // turn.
    if (&selected == _spellOrder.get() && _spellOrder->cooldownForEvolved <= 0.0f) _dirtyResetCooldown = true;
}

}  // namespace hexring
