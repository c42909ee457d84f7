#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "game/monetisation/purchases/iap_action_base.h"

namespace hexring {

// Switches the double hand on until the chapter's boss is beaten.
class IAPActionChapterBasedDoubleHands : public engine::AssetOf<IAPActionChapterBasedDoubleHands, IAPActionBase> {
public:
    static constexpr auto fields() { return std::tuple<>(); }

    void Invoke() override;
};

}  // namespace hexring
