/*
 * Plugs a pet table into the base gate's flow: the base asks for the offer level at start, then
 * Shown stores a pet index that Claim equips on the player's first entry.
 */
#pragma once

#include <optional>
#include <tuple>

#include "engine/data/asset_ref.h"
#include "engine/scene/component_of.h"
#include "game/foundation/config/assets/pet_remote_config.h"
#include "game/run/course/gates/offer_gate_base.h"

namespace hexring {

// The pet trial: the first pet of the table for one level.
class InteractablePetGate : public engine::ComponentOf<InteractablePetGate, OfferGateBase> {
public:
    engine::AssetRef<PetRemoteConfig> config;

    static constexpr auto fields() { return std::make_tuple(engine::field("config", &InteractablePetGate::config)); }

    int FirstPetIndex() const { return _firstPetIndex; }

protected:
    std::optional<int> OfferLevel() const override;
    void Shown() override;
    void Claim() override;

private:
    // Stays 0 until Shown finds a pet.
    int _firstPetIndex = 0;
};

}  // namespace hexring
