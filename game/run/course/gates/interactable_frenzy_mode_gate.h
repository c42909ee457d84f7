/*
 * Declares a gate that plugs its own offer level, display step and claim into OfferGateBase, with
 * a configuration and a fire rate label as its data.
 */
#pragma once

#include <optional>
#include <tuple>

#include "engine/data/asset_ref.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/text.h"
#include "game/foundation/config/assets/frenzy_mode_remote_config.h"
#include "game/run/course/gates/offer_gate_base.h"

namespace hexring {

// The frenzy trial: the faster fire rate for the rest of the level.
class InteractableFrenzyModeGate : public engine::ComponentOf<InteractableFrenzyModeGate, OfferGateBase> {
public:
    engine::AssetRef<FrenzyModeRemoteConfig> config;
    engine::Ref<engine::Text> txtFireRate;

    // A new reference must be added here to be listed with the others.
    static constexpr auto fields() {
        using G = InteractableFrenzyModeGate;
        return std::make_tuple(engine::field("config", &G::config), engine::field("txtFireRate", &G::txtFireRate));
    }

protected:
    // The optional lets the gate answer with no level at all.
    std::optional<int> OfferLevel() const override;
    void Shown() override;
    void Claim() override;
};

}  // namespace hexring
