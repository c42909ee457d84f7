#pragma once

#include <cstdint>
#include <tuple>

#include "engine/data/asset.h"
#include "engine/math/animation_curve.h"
#include "game/foundation/stats/upgrade_data_base.h"

namespace hexring {

// An upgrade whose price and value are editor curves over the level.
class UpgradeDataIncremental : public engine::AssetOf<UpgradeDataIncremental, UpgradeDataBase> {
public:
    int maxLevel = 0;  // 0 or less: no maximum
    engine::AnimationCurve priceCurve;
    engine::AnimationCurve valueCurve;

    static constexpr auto fields() {
        using S = UpgradeDataIncremental;
        return engine::fieldsOf(UpgradeDataBase::fields(),
                                std::make_tuple(engine::field("maxLevel", &S::maxLevel),
                                                engine::field("priceCurve", &S::priceCurve),
                                                engine::field("valueCurve", &S::valueCurve)));
    }

    bool IsMaxed() const override;
    PriceValuePair GetCurrentPriceValue() const override;
    PriceValuePair GetNextPriceValue() const override;
    PriceValuePair GetPreviousPriceValue() const override;
    int GetSkipAdsPrice() const override { return 0; }
    void Upgrade() override;

    // The price curve truncated towards zero (and held inside the 64-bit range), with the value.
    PriceValuePair At(std::int64_t at) const;
};

}  // namespace hexring
