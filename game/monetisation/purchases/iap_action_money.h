#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/data/json_field.h"
#include "game/monetisation/purchases/i_countable.h"
#include "game/monetisation/purchases/iap_action_base.h"

namespace hexring {

// Coins into the wallet: saved with their transaction, then shown.
class IAPActionMoney : public engine::AssetOf<IAPActionMoney, IAPActionBase>, public ICountable {
public:
    std::int64_t money = 0;
    std::string remoteKey;

    static constexpr auto fields() {
        using S = IAPActionMoney;
        return std::make_tuple(engine::field("money", &S::money), engine::field("RemoteKey", &S::remoteKey));
    }

    std::string RemoteKey() const override { return remoteKey; }
    // The low 32 bits of `money` as a signed integer, unless the remote holds an amount.
    int Count() const override { return RemoteCountOr(remoteKey, LowBits(money)); }
    void Invoke() override;

    static int LowBits(std::int64_t value) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
    }
};

}  // namespace hexring
