#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "game/monetisation/purchases/iap_action_base.h"

namespace hexring {

// Unlocks one entry of the spell unlock order.
class IAPActionSpellUnlock : public engine::AssetOf<IAPActionSpellUnlock, IAPActionBase> {
public:
    int unlockIndex = 0;

    static constexpr auto fields() {
        using S = IAPActionSpellUnlock;
        return std::make_tuple(engine::field("unlockIndex", &S::unlockIndex));
    }

    void Invoke() override;
};

}  // namespace hexring
