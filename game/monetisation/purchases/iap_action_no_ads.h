#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "game/monetisation/purchases/iap_action_base.h"

namespace hexring {

// Ends interstitials and the banner.
class IAPActionNoAds : public engine::AssetOf<IAPActionNoAds, IAPActionBase> {
public:
    static constexpr auto fields() { return std::tuple<>(); }

    void Invoke() override;
};

}  // namespace hexring
