/*
 * Credits skip-ads tickets in an amount that remote config can override. Invoke takes the amount
 * from Count(), never from skipAdsCount directly.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"
#include "game/monetisation/purchases/i_countable.h"
#include "game/monetisation/purchases/iap_action_base.h"

namespace hexring {

// Skip-ads tickets into their wallet.
class IAPActionSkipAds : public engine::AssetOf<IAPActionSkipAds, IAPActionBase>, public ICountable {
public:
    int skipAdsCount = 0;
    std::string remoteKey;

    static constexpr auto fields() {
        using S = IAPActionSkipAds;
        return std::make_tuple(engine::field("skipAdsCount", &S::skipAdsCount), engine::field("RemoteKey", &S::remoteKey));
    }

    std::string RemoteKey() const override { return remoteKey; }
    // Resolved afresh on each call, so the amount follows the remote config of that moment.
    int Count() const override { return RemoteCountOr(remoteKey, skipAdsCount); }
    void Invoke() override;
};

}  // namespace hexring
