/*
 * Reads an upgrade's price and value from its formula asset at the current, next or previous
 * level. Queries fetch the asset through formula(), which logs when there is none, and then answer
 * with zeros or false instead of using a null pointer.
 */
#include "game/foundation/stats/upgrade_data_formula.h"

#include <algorithm>

#include "engine/data/asset_types.h"
#include "engine/log.h"

namespace hexring {
namespace {

const engine::AssetType<UpgradeDataFormula> assetType("UpgradeDataFormula");

}  // namespace

const UpgradeFormulaBaseSo* UpgradeDataFormula::formula() const {
    const UpgradeFormulaBaseSo* found = formulaBase.get();
    if (!found) engine::Log::error("The upgrade " + name() + " has no formula (" + formulaBase.path() + ")");
    return found;
}

PriceValuePair UpgradeDataFormula::evaluate(std::int64_t at) const {
    const UpgradeFormulaBaseSo* f = formula();
    return f ? f->Evaluate(at) : PriceValuePair{};
}

bool UpgradeDataFormula::IsMaxed() const {
    const UpgradeFormulaBaseSo* f = formula();
    if (!f) return false;
    const int max = f->MaxLevel();
    // A maximum of 0 or less means no limit. With a maximum of 10, level 9 can still rise, while
    // 10 and a saved 12 count as maxed.
    return max > 0 && level >= max;
}

PriceValuePair UpgradeDataFormula::GetCurrentPriceValue() const { return evaluate(level); }

PriceValuePair UpgradeDataFormula::GetNextPriceValue() const { return evaluate(NextLevel()); }

PriceValuePair UpgradeDataFormula::GetPreviousPriceValue() const {
    // Level 0 has no level before it: -1 is raised to 0, so it answers with its own price and
    // value.
    return evaluate(std::max<std::int64_t>(PreviousLevel(), 0));
}

int UpgradeDataFormula::GetSkipAdsPrice() const {
    const UpgradeFormulaBaseSo* f = formula();
    return f ? f->SkipAdsPrice() : 0;
}

void UpgradeDataFormula::Upgrade() {
    const UpgradeFormulaBaseSo* f = formula();
    // IsMaxed gives false without a formula, so calling it alone would let the level rise; here a
    // missing formula refuses the step.
    if (!f) return;
    const int max = f->MaxLevel();
    if (max > 0 && level >= max) return;
    StepUp();
}

}  // namespace hexring
