/*
 * Declares a product action whose only data is the chest's identifier, described to the engine as
 * "chestId"; Invoke acts on it at every grant.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"
#include "game/monetisation/purchases/iap_action_base.h"

namespace hexring {

// Queues a chest for the chest screen.
class IAPActionChestGive : public engine::AssetOf<IAPActionChestGive, IAPActionBase> {
public:
    std::string chestId;

    static constexpr auto fields() {
        using S = IAPActionChestGive;
        return std::make_tuple(engine::field("chestId", &S::chestId));
    }

    void Invoke() override;
};

}  // namespace hexring
