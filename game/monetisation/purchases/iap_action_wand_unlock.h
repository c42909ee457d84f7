#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "game/monetisation/purchases/iap_action_base.h"

namespace hexring {

// Raises the saved wand level to the wand; never lowers it.
class IAPActionWandUnlock : public engine::AssetOf<IAPActionWandUnlock, IAPActionBase> {
public:
    int wandId = 0;

    static constexpr auto fields() {
        using S = IAPActionWandUnlock;
        return std::make_tuple(engine::field("wandId", &S::wandId));
    }

    void Invoke() override;
};

}  // namespace hexring
