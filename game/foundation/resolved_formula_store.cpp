/*
 * Keeps formula records in one static map, where storing under an existing key replaces the
 * record.
 */
#include "game/foundation/resolved_formula_store.h"

#include "engine/json_value.h"

namespace hexring {

void ResolvedFormulaStore::AddValueOrUpdate(const std::string& key, UpgradeFormulaProperties value) {
    _values.insert_or_assign(key, std::move(value));
}

bool ResolvedFormulaStore::TryGetValue(std::string_view key, UpgradeFormulaProperties& result) {
    // Reset before the lookup, so a miss cannot leave the caller's earlier record in place.
    result = engine::emptyValue<UpgradeFormulaProperties>();
    auto it = _values.find(key);
    if (it == _values.end()) return false;
    result = it->second;
    return true;
}

void ResolvedFormulaStore::Clear() { _values.clear(); }

}  // namespace hexring
