/*
 * Turns the spell ring by a quarter at each RotateCircle and announces the spell order of the
 * holder it arrives at. The orders are reset in awake and dealt to the holders by position in
 * SpellOrdersChanged, and start announces the one at the current index. From then on
 * _spellHolderIndex moves when a turn begins, and the announcement follows when the turn's tween
 * completes. Turns and holder previews share the pace that TimeScale derives from the fire rate.
 */
#include "game/run/combat/hexring_controller.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "engine/tween/tweens.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/foundation/spells/spell_order.h"
#include "game/foundation/stats/boundaries_data.h"

namespace hexring {
namespace {

const engine::ComponentType<HexringController> componentType("HexringController");

using Handler = engine::Delegate<void()>;

// The fire-rate bound that maps to a time scale of 2; 0 when the table cannot give one.
float fireRateTop() {
    const BoundariesData* bounds = ScriptableObjectManager::BoundariesData();
    if (!bounds) return 0.0f;
    try {
        return bounds->GetBoundariesByGateType(GateType::FireRate).max;
    } catch (const std::exception&) {
        return 0.0f;
    }
}

}  // namespace

float HexringController::TimeScale() {
    const float top = fireRateTop();
    // Written as a negation so that NaN is caught along with 0 and negative bounds, none of which
    // gives a usable range to map from.
    if (!(top > 0.0f)) {
        // Static, so the error is logged once for the whole process, although each turn and
        // preview asks for the scale.
        static bool reported = false;
        if (!std::exchange(reported, true)) engine::Log::error("The fire-rate bound is not above 0; the ring keeps its own pace");
        return 1.0f;
    }
    // With a bound of 10, a fire rate of 0 gives 1, 5 gives 1.5 and 10 gives 2.
    return engine::Mathf::remap(PlayerSignals::GetBulletArgs(GateType::FireRate), 0.0f, top, 1.0f, 2.0f);
}

void HexringController::awake() {
    SpellSignals::PreviewBullet.add(Handler::bind<&HexringController::OnPreviewBullet>(*this));
    SpellSignals::OnThrewBullet.add(Handler::bind<&HexringController::OnThrewBullet>(*this));
    SpellSignals::SpellOrdersChanged.add(Handler::bind<&HexringController::SpellOrdersChanged>(*this));
    // Comes after the subscriptions, so this ring is already listening should the reset raise
    // SpellOrdersChanged.
    if (SpellDataSo* spells = ScriptableObjectManager::SpellData()) spells->ResetRuntimeSpellOrders(true);
}

void HexringController::onDestroy() {
    SpellSignals::PreviewBullet.remove(Handler::bind<&HexringController::OnPreviewBullet>(*this));
    SpellSignals::OnThrewBullet.remove(Handler::bind<&HexringController::OnThrewBullet>(*this));
    SpellSignals::SpellOrdersChanged.remove(Handler::bind<&HexringController::SpellOrdersChanged>(*this));
}

void HexringController::start() { SelectCurrent(); }

void HexringController::SpellOrdersChanged() {
    SpellDataSo* spells = ScriptableObjectManager::SpellData();
    if (!spells) return;
    auto& orders = spells->GetSpellOrders(true);
    if (orders.size() != spellHolders.size()) {
        engine::Log::error("The spell ring has " + std::to_string(spellHolders.size()) + " holders for " +
                           std::to_string(orders.size()) + " orders");
    }
    // A mismatch is logged but does not stop the dealing: with 4 holders and 3 orders, the first
    // three are filled and the fourth keeps what it had.
    for (std::size_t i = 0; i < spellHolders.size() && i < orders.size(); ++i) {
        if (SpellHolder* holder = spellHolders[i].get()) holder->Init(orders[i]);
    }
}

// Just the current holder's preview goes off; OnTurned switches the previews of all holders on
// again.
void HexringController::OnPreviewBullet() { SetActiveHolder(_spellHolderIndex, false); }

void HexringController::SetActiveHolder(int index, bool active) {
    if (SpellHolder* holder = HolderAt(index)) holder->SetPreview(active, TimeScale());
}

void HexringController::ActiveAllHolders() {
    for (int i = 0; i < static_cast<int>(spellHolders.size()); ++i) SetActiveHolder(i, true);
}

// The index moves at once but the selection waits for the tween. An earlier turn must therefore be
// completed before the index changes, or its OnTurned would select the new holder too soon.
void HexringController::RotateCircle() {
    // A turn still under way ends first, selection included, so the ring stays on quarter turns.
    engine::Tweens::complete(TurnTweenId, true);
    if (spellHolders.empty()) {
        engine::Log::error("The spell ring has no holders to turn to");
        return;
    }
    // Wraps at the end, so with 4 holders index 3 is followed by 0. The check above keeps the
    // divisor from being 0.
    _spellHolderIndex = (_spellHolderIndex + 1) % static_cast<int>(spellHolders.size());
    // A time scale of 2 halves the turn itself; the delay before it stays the same.
    const float seconds = TurnSeconds / TimeScale();
    // Without an object to rotate, an empty call of the same total length stands in, so the
    // selection still moves on at the same moment.
    engine::Tween turn = rotationRef ? engine::Tweens::rotate(*rotationRef, {0.0f, QuarterTurnDegrees, 0.0f}, seconds,
                                                              engine::RotateMode::WorldAxisAdd)
                                           .setDelay(TurnDelaySeconds)
                                     : engine::Tweens::delayedCall(TurnDelaySeconds + seconds, [] {});
    // The callback holds a Ref and not `this`, and does nothing when the ring is gone by the time
    // it runs.
    turn.setId(TurnTweenId).setOwner(gameObject()).onComplete([ring = engine::Ref<HexringController>(*this)] {
        if (HexringController* self = ring.get()) self->OnTurned();
    });
}

void HexringController::OnTurned() {
    SelectCurrent();
    ActiveAllHolders();
}

// Without a holder or an order nothing is raised, so listeners are told of no new selection.
void HexringController::SelectCurrent() {
    SpellHolder* holder = HolderAt(_spellHolderIndex);
    if (!holder || !holder->GetSpellOrder()) {
        engine::Log::error("The spell ring has no order at holder " + std::to_string(_spellHolderIndex));
        return;
    }
    SpellSignals::SelectSpellOrder.raise(*holder->GetSpellOrder());
}

// Null stands for an index out of range as well as for an empty entry, so callers need a single
// test.
SpellHolder* HexringController::HolderAt(int index) const {
    if (index < 0 || index >= static_cast<int>(spellHolders.size())) return nullptr;
    return spellHolders[static_cast<std::size_t>(index)].get();
}

}  // namespace hexring
