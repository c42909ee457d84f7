#include "game/progression/chests/boss_chest_reward_giver.h"

#include "engine/log.h"
#include "engine/scene/startup_hooks.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/progression/chests/chest_manager.h"
#include "game/run/bosses/boss_manager.h"

namespace hexring {
namespace {

const engine::StartupHook hook(engine::StartupPhase::AfterSceneLoad, "BossChestRewardGiver", &BossChestRewardGiver::Init);

}  // namespace

void BossChestRewardGiver::Init() {
    BossSignals::OnBossKilled.add(&BossChestRewardGiver::OnBossKilled);
    GameSignals::EndGameAction.add(&BossChestRewardGiver::EndGameAction);
    GameSignals::StartGameAction.add(&BossChestRewardGiver::StartGameAction);
}

// The index is the chapter before the kill is counted, so it names the killed boss.
void BossChestRewardGiver::OnBossKilled(int bossIndex) {
    BossManager* bosses = BossManager::Instance.get();
    if (!bosses) {
        engine::Log::error("No boss manager: the killed boss's chest is not known");
        return;
    }
    _pending = bosses->GetBossConfig(bossIndex).chestReward;
}

void BossChestRewardGiver::EndGameAction(bool success) {
    if (!success || !_pending) return;
    const std::string chest = *_pending;
    _pending.reset();
    ChestManager::EnqueueChestReward(chest, Source);
}

// A kill the game never counted wins nothing.
void BossChestRewardGiver::StartGameAction() { _pending.reset(); }

}  // namespace hexring
