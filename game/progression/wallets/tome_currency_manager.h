#pragma once

#include <functional>
#include <string>

namespace hexring {

// The tome wallet. The counter is always given the saved count, so two rewards saved one after
// the other both show when the first icon lands.
class TomeCurrencyManager {
public:
    TomeCurrencyManager() = delete;

    // The shown balance, read from the saved one on first use.
    static int& CurrentTome();
    static int CurrentTomeCount();

    static void AddTome(int amount);
    static void AddTomeSave(const std::string& source, int amount);
    static void SpendTome(const std::string& source, int cost, const std::function<void(bool)>& onSpend);
};

}  // namespace hexring
