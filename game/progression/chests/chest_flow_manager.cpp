/*
 * Runs a pass over the chest queue as a coroutine: it peeks at the front chest, opens the chest
 * screen on it and waits until that screen is gone before it peeks again. Both start and the
 * purchase signal ask for a pass, and _passing keeps it to one at a time.
 */
#include "game/progression/chests/chest_flow_manager.h"

#include <functional>

#include "core/ext_task.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/iap_signals.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/chests/chest_ui.h"

namespace hexring {
namespace {

const engine::ComponentType<ChestFlowManager> componentType("ChestFlowManager");

using Handler = engine::Delegate<void()>;

}  // namespace

void ChestFlowManager::awake() { IAPSignals::OnChestPurchased.add(Handler::bind<&ChestFlowManager::OnChestPurchased>(*this)); }

void ChestFlowManager::onDestroy() {
    // The signal outlives this component and would otherwise call a destroyed object.
    IAPSignals::OnChestPurchased.remove(Handler::bind<&ChestFlowManager::OnChestPurchased>(*this));
}

void ChestFlowManager::start() { StartPass(); }

void ChestFlowManager::OnChestPurchased() {
    ActivateSpellbook();
    StartPass();
}

void ChestFlowManager::ActivateSpellbook() {
    if (engine::GameObject* book = spellbookUI.get()) book->setActive(true);
    else engine::Log::error("The chest flow has no spell book screen to show");
}

void ChestFlowManager::StartPass() {
    // An empty queue ends here, so that the spell book is not shown for nothing.
    if (_passing || !ChestManager::HasChestReward()) return;
    kelvaro::ExtTask::NoWait(Pass());
}

engine::Task<> ChestFlowManager::Pass() {
    _passing = true;
    ActivateSpellbook();
    while (ChestManager::HasChestReward()) {
        ChestSo* chest = ChestManager::PeekChestReward();
        if (!chest) {
            // Dropping it logs the id.
            ChestManager::DequeueChestReward();
            continue;
        }
        ChestUI::Init(chest->RollRewards(), chest->chestType, chest->chestId);
        if (!ChestUI::HasInstance()) {
            engine::Log::error("The chest screen did not open; the chest stays queued");
            // Trying again would loop without end: the same chest is still in front and nothing
            // has been awaited.
            break;
        }
        std::function<bool()> closed = [] { return !ChestUI::HasInstance(); };
        co_await kelvaro::ExtTask::WaitUntil(closed, 0);
    }
    _passing = false;
}

}  // namespace hexring
