#pragma once

#include <cstdint>
#include <tuple>

#include "engine/data/asset.h"
#include "engine/data/asset_ref.h"
#include "game/foundation/stats/upgrade_data_base.h"
#include "game/foundation/stats/upgrade_formula_base_so.h"

namespace hexring {

// An upgrade whose levels come from a formula asset. Without its formula it logs an error and
// answers price 0 and value 0.
class UpgradeDataFormula : public engine::AssetOf<UpgradeDataFormula, UpgradeDataBase> {
public:
    engine::AssetRef<UpgradeFormulaBaseSo> formulaBase;

    static constexpr auto fields() {
        return engine::fieldsOf(UpgradeDataBase::fields(),
                                std::make_tuple(engine::field("formulaBase", &UpgradeDataFormula::formulaBase)));
    }

    bool IsMaxed() const override;
    PriceValuePair GetCurrentPriceValue() const override;
    PriceValuePair GetNextPriceValue() const override;
    PriceValuePair GetPreviousPriceValue() const override;
    int GetSkipAdsPrice() const override;
    void Upgrade() override;

private:
    const UpgradeFormulaBaseSo* formula() const;
    PriceValuePair evaluate(std::int64_t at) const;
};

}  // namespace hexring
