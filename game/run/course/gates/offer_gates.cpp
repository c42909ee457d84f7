#include <string>

#include "engine/scene/component_types.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/signals/pet_signals.h"
#include "game/foundation/signals/player_signals.h"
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
    if (list.empty()) return std::nullopt;
    return list.front();
}

// The configuration's record, or none without a configuration.
template <class Config>
auto propertiesOf(const engine::AssetRef<Config>& config) -> std::optional<decltype(config->RemoteProperties())> {
    if (const Config* asset = config.get()) return asset->RemoteProperties();
    return std::nullopt;
}

}  // namespace

std::optional<int> InteractableDoubleHandGate::OfferLevel() const {
    const auto properties = propertiesOf(config);
    return properties ? first(properties->offerLevels) : std::nullopt;
}

void InteractableDoubleHandGate::Claim() { PlayerSignals::SetDoublehandActive.raise(true); }

std::optional<int> InteractableFrenzyModeGate::OfferLevel() const {
    const auto properties = propertiesOf(config);
    return properties ? first(properties->offerLevels) : std::nullopt;
}

void InteractableFrenzyModeGate::Shown() {
    engine::Text* label = txtFireRate.get();
    const auto properties = propertiesOf(config);
    if (!label || !properties) return;
    const std::string name(ConstValues::GateTypeNamePair().at(GateType::FireRate));
    label->setText(name + ": x" + gate_steps::Number(properties->fireRateMultiplier));
}

void InteractableFrenzyModeGate::Claim() { PlayerSignals::SetFrenzyModeActive.raise(true); }

std::optional<int> InteractablePetGate::OfferLevel() const {
    const auto properties = propertiesOf(config);
    const auto pet = properties ? first(properties->pets) : std::nullopt;
    return pet ? std::optional<int>(pet->offerLevel) : std::nullopt;
}

void InteractablePetGate::Shown() {
    const auto properties = propertiesOf(config);
    if (const auto pet = properties ? first(properties->pets) : std::nullopt) _firstPetIndex = pet->index;
}

void InteractablePetGate::Claim() { PetSignals::EquipPet.raise(_firstPetIndex, 1); }

}  // namespace hexring
