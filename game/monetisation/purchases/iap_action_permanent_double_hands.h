/*
 * Defines a purchase grant that reads no fields from its asset; running it saves a flag and raises
 * a signal.
 */
#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "game/monetisation/purchases/iap_action_base.h"

namespace hexring {

// The second hand for good.
class IAPActionPermanentDoubleHands : public engine::AssetOf<IAPActionPermanentDoubleHands, IAPActionBase> {
public:
    static constexpr auto fields() { return std::tuple<>(); }

    void Invoke() override;
};

}  // namespace hexring
