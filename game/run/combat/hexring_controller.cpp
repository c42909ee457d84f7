#include "game/run/combat/hexring_controller.h"

#include <string>

#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/foundation/stats/boundaries_data.h"

namespace hexring {
namespace {

const engine::ComponentType<HexringController> componentType("HexringController");

using Handler = engine::Delegate<void()>;

}  // namespace

float HexringController::TimeScale() {
    const BoundariesData* bounds = ScriptableObjectManager::BoundariesData();
    const float top = bounds ? bounds->GetBoundariesByGateType(GateType::FireRate).max : 0.0f;
    return engine::Mathf::remap(PlayerSignals::GetBulletArgs(GateType::FireRate), 0.0f, top, 1.0f, 2.0f);
}

void HexringController::awake() {
    SpellSignals::PreviewBullet.add(Handler::bind<&HexringController::OnPreviewBullet>(*this));
    SpellSignals::OnThrewBullet.add(Handler::bind<&HexringController::OnThrewBullet>(*this));
    SpellSignals::SpellOrdersChanged.add(Handler::bind<&HexringController::SpellOrdersChanged>(*this));
    if (SpellDataSo* spells = ScriptableObjectManager::SpellData()) spells->ResetRuntimeSpellOrders(true);
}

void HexringController::onDestroy() {
    SpellSignals::PreviewBullet.remove(Handler::bind<&HexringController::OnPreviewBullet>(*this));
    SpellSignals::OnThrewBullet.remove(Handler::bind<&HexringController::OnThrewBullet>(*this));
    SpellSignals::SpellOrdersChanged.remove(Handler::bind<&HexringController::SpellOrdersChanged>(*this));
}

void HexringController::start() { SelectCurrent(); }

void HexringController::OnThrewBullet() {
    SpellDataSo* spells = ScriptableObjectManager::SpellData();
    const int holders = spells ? static_cast<int>(spells->GetSpellOrders(true).size()) : 0;
    if (holders == 0) return;
    _spellHolderIndex = (_spellHolderIndex + 1) % holders;
    SelectCurrent();
}

// The holders show the orders; until they exist there is nothing to refill.
void HexringController::SpellOrdersChanged() {}

void HexringController::SelectCurrent() {
    SpellDataSo* spells = ScriptableObjectManager::SpellData();
    if (!spells) {
        engine::Log::error("The spell ring has no loadout to select from");
        return;
    }
    auto& orders = spells->GetSpellOrders(true);
    if (_spellHolderIndex >= static_cast<int>(orders.size()) || !orders[static_cast<std::size_t>(_spellHolderIndex)]) {
        engine::Log::error("The spell ring has no order " + std::to_string(_spellHolderIndex));
        return;
    }
    SpellSignals::SelectSpellOrder.raise(*orders[static_cast<std::size_t>(_spellHolderIndex)]);
}

}  // namespace hexring
