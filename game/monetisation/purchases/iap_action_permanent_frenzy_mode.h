/*
 * Defines a purchase grant without settings: its field list is empty, and running it saves a flag
 * and signals it.
 */
#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "game/monetisation/purchases/iap_action_base.h"

namespace hexring {

// Frenzy mode for good.
class IAPActionPermanentFrenzyMode : public engine::AssetOf<IAPActionPermanentFrenzyMode, IAPActionBase> {
public:
    static constexpr auto fields() { return std::tuple<>(); }

    void Invoke() override;
};

}  // namespace hexring
