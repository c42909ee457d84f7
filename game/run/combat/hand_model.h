#pragma once

#include <tuple>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "game/run/combat/wand_index_data.h"

namespace hexring {

// A hand of the rig: shows the wand model of the wand level it is given, and tells the shooter,
// the animation and the wand's stats which wand that is.
class HandModel : public engine::ComponentOf<HandModel> {
public:
    // The shooter's spawn point and muzzle while this hand is shown.
    engine::Ref<engine::GameObject> handSpawnPoint;
    engine::Ref<engine::GameObject> handMuzzlePoint;
    std::vector<WandIndexData> wandIndexData;
    // The entry shown last.
    WandIndexData activeWandIndexData;
    // Copied from the nearest shooter above when the hand is created.
    bool isCloneHand = false;

    static constexpr auto fields() {
        using H = HandModel;
        return std::make_tuple(engine::field("handSpawnPoint", &H::handSpawnPoint),
                               engine::field("handMuzzlePoint", &H::handMuzzlePoint),
                               engine::field("wandIndexData", &H::wandIndexData),
                               engine::field("_handAnimator", &H::_handAnimator));
    }

    // Shows the first wand of that level and raises OnUnlockedNewHand; a level without a wand
    // hides the whole hand and raises nothing.
    void SetHand(int wandLevel);

    engine::GameObject* CurrentWand() const { return _currentWand.get(); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Ref<engine::Animator> _handAnimator;
    engine::Ref<engine::GameObject> _currentWand;
};

}  // namespace hexring
