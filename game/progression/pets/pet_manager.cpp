/*
 * Applies the saved pet choice to the pet models and counts down how long it lasts. Preferences
 * hold the state: a selection is written there first, and the models are then set from what is
 * read back. Equip requests arrive through a signal, and the end of a timed pet goes out through
 * that same signal, so it takes the same path as a choice made elsewhere.
 */
#include "game/progression/pets/pet_manager.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/pet_signals.h"

namespace hexring {
namespace {

const engine::ComponentType<PetManager> componentType("PetManager");

using Handler = engine::Delegate<void()>;
using EquipHandler = engine::Delegate<void(int, int)>;

engine::Preferences& prefs() { return engine::Engine::current().preferences(); }

}  // namespace

void PetManager::awake() {
    // The configured values go in before AdjustPets can start a pet, so it does not run with its
    // unconfigured cooldown or power.
    ConfigurePets();
    PetSignals::EquipPet.add(EquipHandler::bind<&PetManager::EquipPet>(*this));
    AdjustPets();
    GameSignals::LevelCreated.add(Handler::bind<&PetManager::LevelCreated>(*this));
}

void PetManager::onDestroy() {
    PetSignals::EquipPet.remove(EquipHandler::bind<&PetManager::EquipPet>(*this));
    GameSignals::LevelCreated.remove(Handler::bind<&PetManager::LevelCreated>(*this));
}

int PetManager::SelectedPetIndex() const {
    return prefs().getInt(PlayerPrefsKeys::SelectedPetIndexInt, PlayerPrefsKeys::SelectedPetIndexDefault);
}

int PetManager::SelectedPetDuration() const { return prefs().getInt(PlayerPrefsKeys::SelectedPetDurationInt, 0); }

void PetManager::ConfigurePets() {
    const PetRemoteConfig* config = remoteConfig.get();
    if (!config) {
        engine::Log::error("The pet manager has no pet configuration (" + remoteConfig.path() +
                           "); the pets keep their own values");
        return;
    }
    const PetProperties properties = config->RemoteProperties();
    for (std::size_t i = 0; i < allPets.size(); ++i) {
        PetController* pet = allPets[i].get();
        // An empty entry is skipped but keeps its place, so the models after it still match their
        // own configuration entries.
        if (!pet) continue;
        // With 4 models and 3 configured pets, model 3 gets the warning and none of the configured
        // values, not even the shared power multiplier.
        if (i >= properties.pets.size()) {
            engine::Log::warning("The pet configuration lists " + std::to_string(properties.pets.size()) +
                                 " pets; pet model " + std::to_string(i) + " (" + pet->petName +
                                 ") keeps its own values");
            continue;
        }
        const PetProperty& configured = properties.pets[i];
        pet->powerMultiplier = properties.powerMultiplier;
        pet->extraPower = configured.extraPower;
        pet->fireCooldown = configured.fireCooldown;
        pet->spellOrder.elementType = configured.element;
    }
}

void PetManager::EquipPet(int index, int duration) { SelectPet(index, duration); }

void PetManager::SelectPet(int index, int duration) {
    prefs().setInt(PlayerPrefsKeys::SelectedPetIndexInt, index);
    prefs().setInt(PlayerPrefsKeys::SelectedPetDurationInt, duration);
    // AdjustPets reads the index from preferences, so both values must be saved before it. The
    // signal comes last, when listeners find the choice saved and the models switched.
    AdjustPets();
    PetSignals::OnPetChanged.raise(index);
}

void PetManager::AdjustPets() {
    const int selected = SelectedPetIndex();
    for (std::size_t i = 0; i < allPets.size(); ++i) {
        PetController* pet = allPets[i].get();
        if (!pet) continue;
        // The sign is tested before the cast, since -1 as a size_t would become a huge index. With
        // no pet chosen, each model is switched off.
        const bool equipped = selected >= 0 && static_cast<std::size_t>(selected) == i;
        pet->gameObject().setActive(equipped);
        pet->SetActivate(equipped);
    }
    if (selected >= 0 && static_cast<std::size_t>(selected) >= allPets.size()) {
        engine::Log::warning("Pet " + std::to_string(selected) + " is equipped but there are " +
                             std::to_string(allPets.size()) + " pet models; none is shown");
    }
    if (engine::PositionConstraint* follow = constraint.get()) follow->setEnabled(selected >= 0);
}

void PetManager::LevelCreated() {
    const int duration = SelectedPetDuration();
    // Zero, which is also what an unsaved duration reads as, and negative values mean there is
    // nothing to count down.
    if (duration <= 0) return;
    const int left = duration - 1;
    prefs().setInt(PlayerPrefsKeys::SelectedPetDurationInt, left);
    // A duration of 2 becomes 1 at the first level creation and 0 at the second, which raises the
    // signal. EquipPet then saves the default choice with duration 0, so later levels stop at the
    // check above.
    if (left == 0) PetSignals::EquipPet.raise(PlayerPrefsKeys::SelectedPetIndexDefault, 0);
}

}  // namespace hexring
