#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "core/mono_singleton.h"
#include "engine/scene/component_of.h"

namespace hexring {

// The coin wallet of a scene. The shown balance is what the counters display; a reward is saved
// at once and shown when its flying icon lands, so a crash in between loses nothing.
class EconomyManager : public engine::ComponentOf<EconomyManager, kelvaro::MonoSingleton<EconomyManager>> {
public:
    static constexpr const char* DamagedMoneyKey = "Money_damaged";

    // The shown balance.
    std::int64_t money = 0;
    // Coins from the level-end blocks of this run, before the income upgrade.
    std::int64_t incomeForLevel = 0;

    static constexpr auto fields() { return std::tuple<>(); }

    std::int64_t IncomeForLevel() const { return IncomeForLevelCalculation(incomeForLevel); }

    void AddMoney(std::int64_t value);
    void AddMoneySave(std::int64_t value, const std::string& source);
    void SpendMoney(std::int64_t cost, const std::function<void(bool)>& onSpend, const std::string& source);

    // 0, with the text kept aside, when the saved text is no whole 64-bit decimal.
    static std::int64_t GetSavedMoney();
    static void SetMoneyPrefs(std::int64_t m);
    // Adds to the saved balance alone, held to 64 bits.
    static void SaveMoney(std::int64_t value);
    // A reward saved through the scene's wallet, which it returns; with none in the scene it is
    // still saved, only not reported (logged), and the answer is null.
    static EconomyManager* SaveReward(std::int64_t value, const std::string& source);
    // The income upgrade's value times the coins, truncated and held to 64 bits.
    static std::int64_t IncomeForLevelCalculation(std::int64_t pureCoin);

    void Init();
    void ResetMoney();

protected:
    void awake() override;
    void onDestroy() override;

private:
    void OnStartGame() { incomeForLevel = 0; }
};

}  // namespace hexring
