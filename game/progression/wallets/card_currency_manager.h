#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/foundation/spells/upgrade_card_type.h"

namespace hexring {

// The spell-card wallets, one balance per card type. Every caller saves and adds together, so the
// shown and saved counts stay equal; a spend is tested against the saved count.
class CardCurrencyManager {
public:
    CardCurrencyManager() = delete;

    // The shown balances by card type, read from the saved ones on first use.
    static std::vector<int>& CardCurrencyValues();

    static int CardCount(UpgradeCardType type);
    static int CardCountPlayerPrefs(UpgradeCardType type);
    static void AddCard(UpgradeCardType type, int amount);
    static void AddCardSave(const std::string& source, UpgradeCardType type, int amount);
    static void SpendCard(const std::string& source, UpgradeCardType type, int cost,
                          const std::function<void(bool)>& onSpend);
    static void LogDump();
};

}  // namespace hexring
