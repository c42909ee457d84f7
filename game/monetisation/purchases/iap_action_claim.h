#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"
#include "game/monetisation/purchases/i_countable.h"
#include "game/monetisation/purchases/iap_action_base.h"

namespace hexring {

// The level-end claim multiplier: raised to Count while the saved one is below the asset's own
// value; never lowered.
class IAPActionClaim : public engine::AssetOf<IAPActionClaim, IAPActionBase>, public ICountable {
public:
    int claimValue = 0;
    std::string remoteKey;

    static constexpr auto fields() {
        using S = IAPActionClaim;
        return std::make_tuple(engine::field("claimValue", &S::claimValue), engine::field("RemoteKey", &S::remoteKey));
    }

    std::string RemoteKey() const override { return remoteKey; }
    int Count() const override { return RemoteCountOr(remoteKey, claimValue); }
    void Invoke() override;
};

}  // namespace hexring
