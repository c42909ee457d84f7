// The level's start and end, which GameSignals declares.
#include "game/foundation/signals/game_signals.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/progression/tutorials/tutorial_base.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/run/level_manager.h"
#include "game/run/states/input_manager.h"

namespace hexring {
namespace {

// A missing input manager is logged and the caller carries on, so the signals and the saving
// around the switch still happen.
void switchTo(StateEnum state) {
    if (InputManager* input = InputManager::Instance()) input->SetState(state);
    else engine::Log::error("No input manager to switch the game state with");
}

}  // namespace

void GameSignals::StartGame() {
    // Clearing the flag lets the next EndGame through; without it the second level of a session
    // could never end.
    _isEnded = false;
    switchTo(StateEnum::RunState);
    OsprelSignals::LogLevelStarted.raise(LevelManager::AnalyticsLevel());
    // Raised last, after the run state has been requested, so listeners are called once the switch
    // is under way.
    StartGameAction.raise();
}

void GameSignals::EndGame(bool success, int passedBlockCount) {
    // Further calls are ignored until StartGame runs again, so one level cannot pay its income or
    // count its success twice.
    if (_isEnded) return;
    _isEnded = true;
    switchTo(StateEnum::EmptyState);
    // Kept in a member and sent with the level report at the end of this method.
    _levelCompletedParams = CustomParams("passed_block_count", passedBlockCount);

    auto& prefs = engine::Engine::current().preferences();
    // A copy: building the keys remembers the ids again.
    const std::set<std::string> usedIds = PlayerPrefsKeys::UsedClampedIds();
    // Both use counters return to 0 for each remembered id, whether the level was won or lost.
    for (const std::string& id : usedIds) {
        prefs.setInt(PlayerPrefsKeys::UsedSkipAdsCountInt(id), 0);
        prefs.setInt(PlayerPrefsKeys::UsedSoftCurrencyCountInt(id), 0);
    }

    if (success) {
        // With 4 successes stored this gives 5, which is saved under both keys and reported as
        // "boss_killed_5".
        const int chapter = prefs.getInt(PlayerPrefsKeys::SuccessLevelCountInt, 0) + 1;
        prefs.setInt(PlayerPrefsKeys::SuccessLevelCountInt, chapter);
        prefs.setInt(PlayerPrefsKeys::LevelEndEntitiesIndex, chapter);
        // The high score is cleared on a success only; after a loss it stands.
        prefs.setInt(PlayerPrefsKeys::HighscoreInt, 0);
        PlayerPrefsKeys::ResetScrollCapacityOfferAccept();
        PlayerPrefsKeys::ResetStatGateCapacityOfferAccept();
        PlayerPrefsKeys::ResetCrystalOfferAccept();
        OsprelSignals::OsprelEvent.raise("boss_killed_" + std::to_string(chapter), {});
        OsprelSignals::OsprelEvent.raise("chapter_unlocked", {});
    }

    prefs.setInt(PlayerPrefsKeys::HasPlayedAtLeastOneLevelCompletely, 1);
    TutorialBase::ClearTutorialList();
    // The level's income is saved here, with the level's end, so an app closed on the level-end
    // screen keeps it.
    std::int64_t earnedMoney = 0;
    if (EconomyManager* economy = EconomyManager::Instance()) {
        // Read once into a local, so the amount saved and the amount reported below are the same.
        // Without an economy manager it stays 0.
        earnedMoney = economy->IncomeForLevel();
        economy->AddMoneySave(earnedMoney, "level_end");
    }
    // Comes after the income is saved, so listeners that read the balance find it already added.
    EndGameAction.raise(success);

    // Success is not tested here: the level manager is told of both outcomes.
    if (LevelManager* levels = LevelManager::Instance()) levels->LevelUp();
    else engine::Log::error("No level manager: the level does not advance");

    // The number is read after LevelUp, so one is taken off to name the level that has just ended.
    OsprelSignals::LogLevelSucceeded.raise(LevelManager::AnalyticsLevel() - 1,
                                           {_levelCompletedParams, CustomParams("earned_money", static_cast<double>(earnedMoney))});
}

}  // namespace hexring
