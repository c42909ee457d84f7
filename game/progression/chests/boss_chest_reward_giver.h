#pragma once

#include <optional>
#include <string>

namespace hexring {

// Queues the killed boss's chest. The kill is noted when the boss dies and the chest queued only
// when the game counts the kill at its end, so an app closed in between wins it once, not twice.
class BossChestRewardGiver {
public:
    BossChestRewardGiver() = delete;

    static constexpr const char* Source = "boss";

    // Listens for the whole run, from the first scene on.
    static void Init();
    static void OnBossKilled(int bossIndex);
    static void EndGameAction(bool success);
    static void StartGameAction();

    // The chest of a kill not yet counted.
    static const std::optional<std::string>& PendingChest() { return _pending; }

private:
    static inline std::optional<std::string> _pending;
};

}  // namespace hexring
