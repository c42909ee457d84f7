#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/foundation/upgrade_formula_properties.h"

namespace hexring {

// The formula records resolved from remote configuration, by remote key: the resolution stores
// here and the formula assets read here. It stands in for the remote store until the
// resolution is wired in, with the same two operations.
class ResolvedFormulaStore {
public:
    ResolvedFormulaStore() = delete;

    static void AddValueOrUpdate(const std::string& key, UpgradeFormulaProperties value);
    // False, with `result` empty, when nothing was resolved under `key`.
    static bool TryGetValue(std::string_view key, UpgradeFormulaProperties& result);
    static void Clear();

private:
    static inline std::map<std::string, UpgradeFormulaProperties, std::less<>> _values;
};

}  // namespace hexring
