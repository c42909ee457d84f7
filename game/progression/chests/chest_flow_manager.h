#pragma once

#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"

namespace hexring {

// Opens the queued chests one at a time on the chest screen: when the game scene starts and when
// a chest is bought. A chest leaves the queue only when its prizes are claimed, so one whose
// screen did not get that far opens again (rolled afresh) in the next pass.
class ChestFlowManager : public engine::ComponentOf<ChestFlowManager> {
public:
    // The spell book screen, shown before chests open: cards fly into its slots.
    engine::Ref<engine::GameObject> spellbookUI;

    static constexpr auto fields() { return std::make_tuple(engine::field("spellbookUI", &ChestFlowManager::spellbookUI)); }

    void OnChestPurchased();
    bool IsPassing() const { return _passing; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    // Does nothing while a pass runs: that pass takes every chest queued meanwhile.
    void StartPass();
    engine::Task<> Pass();
    void ActivateSpellbook();

    bool _passing = false;
};

}  // namespace hexring
