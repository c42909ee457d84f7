#pragma once

#include <optional>
#include <tuple>

#include "engine/data/asset_ref.h"
#include "engine/scene/component_of.h"
#include "game/foundation/config/assets/double_hand_remote_config.h"
#include "game/run/course/gates/offer_gate_base.h"

namespace hexring {

// The double-hand trial: a second hand for the rest of the level.
class InteractableDoubleHandGate : public engine::ComponentOf<InteractableDoubleHandGate, OfferGateBase> {
public:
    engine::AssetRef<DoubleHandRemoteConfig> config;

    static constexpr auto fields() { return std::make_tuple(engine::field("config", &InteractableDoubleHandGate::config)); }

protected:
    std::optional<int> OfferLevel() const override;
    void Claim() override;
};

}  // namespace hexring
