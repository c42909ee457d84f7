#pragma once

#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"

namespace hexring {

// Spins the hand a full turn whenever a spell slot is gained.
class CapacityChangeListenerHand : public engine::ComponentOf<CapacityChangeListenerHand> {
public:
    static constexpr float SpinSeconds = 0.8f;

    engine::Ref<engine::GameObject> handParent;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("handParent", &CapacityChangeListenerHand::handParent));
    }

protected:
    void start() override;
    void onDestroy() override;

private:
    void OnUnlockedNewSlot();
};

}  // namespace hexring
