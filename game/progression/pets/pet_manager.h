#pragma once

#include <tuple>
#include <vector>

#include "engine/data/asset_ref.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/position_constraint.h"
#include "game/foundation/config/assets/pet_remote_config.h"
#include "game/progression/pets/pet_controller.h"

namespace hexring {

// Keeps the saved pet choice and its remaining levels, gives the pet models their configured
// values and shows only the equipped one, its carrier following the player. One per game scene.
class PetManager : public engine::ComponentOf<PetManager> {
public:
    engine::AssetRef<PetRemoteConfig> remoteConfig;
    // Entry i is pet i of the configuration.
    std::vector<engine::Ref<PetController>> allPets;
    // Makes the pets' carrier follow the player; on only while a pet is equipped.
    engine::Ref<engine::PositionConstraint> constraint;

    static constexpr auto fields() {
        using S = PetManager;
        return std::make_tuple(engine::field("remoteConfig", &S::remoteConfig), engine::field("allPets", &S::allPets),
                               engine::field("constraint", &S::constraint));
    }

    // The saved choice: -1 for none.
    int SelectedPetIndex() const;
    // Levels the choice still lasts: -1 for good.
    int SelectedPetDuration() const;

    void EquipPet(int index, int duration);
    void SelectPet(int index, int duration);
    void AdjustPets();
    // A timed pet loses a level at every level creation and comes off once none is left.
    void LevelCreated();

protected:
    void awake() override;
    void onDestroy() override;

private:
    void ConfigurePets();
};

}  // namespace hexring
