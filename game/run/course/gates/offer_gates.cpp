/*
 * Fills in the base gate's hooks for three trials: double hand, frenzy mode and pet. Each takes
 * its offer level from the first entry of a configured list, and each claim raises a signal
 * instead of changing the player directly. An empty list gives no level, which makes the base hide
 * the gate.
 */
#include <optional>
#include <string>

#include "engine/scene/component_types.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/signals/pet_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/run/course/gates/gate_parts.h"
#include "game/run/course/gates/gate_steps.h"
#include "game/run/course/gates/interactable_double_hand_gate.h"
#include "game/run/course/gates/interactable_frenzy_mode_gate.h"
#include "game/run/course/gates/interactable_pet_gate.h"

namespace hexring {
namespace {

const engine::ComponentType<InteractableDoubleHandGate> doubleHandType("InteractableDoubleHandGate");
const engine::ComponentType<InteractableFrenzyModeGate> frenzyModeType("InteractableFrenzyModeGate");
const engine::ComponentType<InteractablePetGate> petType("InteractablePetGate");

// The first entry of a remote list, which may come empty.
template <class List>
std::optional<typename List::value_type> first(const List& list) {
    // Calling front() on an empty list is undefined, so emptiness has to be ruled out first.
    if (list.empty()) return std::nullopt;
    return list.front();
}

}  // namespace

std::optional<int> InteractableDoubleHandGate::OfferLevel() const {
    return first(gate_parts::PropertiesOf(config).offerLevels);
}

void InteractableDoubleHandGate::Claim() { PlayerSignals::SetDoublehandActive.raise(true); }

std::optional<int> InteractableFrenzyModeGate::OfferLevel() const {
    return first(gate_parts::PropertiesOf(config).offerLevels);
}

void InteractableFrenzyModeGate::Shown() {
    const std::string name(ConstValues::GateTypeNamePair().at(GateType::FireRate));
    gate_parts::SetText(txtFireRate, name + ": x" + gate_steps::Number(gate_parts::PropertiesOf(config).fireRateMultiplier));
}

void InteractableFrenzyModeGate::Claim() { PlayerSignals::SetFrenzyModeActive.raise(true); }

std::optional<int> InteractablePetGate::OfferLevel() const {
    const auto pet = first(gate_parts::PropertiesOf(config).pets);
    // The level sits inside the pet record here, so an empty table must be mapped to no level by
    // hand.
    return pet ? std::optional<int>(pet->offerLevel) : std::nullopt;
}

void InteractablePetGate::Shown() {
    if (const auto pet = first(gate_parts::PropertiesOf(config).pets)) _firstPetIndex = pet->index;
}

// Uses the index kept by Shown, so the entry does not read the table again.
void InteractablePetGate::Claim() { PetSignals::EquipPet.raise(_firstPetIndex, 1); }

}  // namespace hexring
