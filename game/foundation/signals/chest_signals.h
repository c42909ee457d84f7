#pragma once

#include <vector>

#include "engine/signals/event_slot.h"
#include "game/foundation/signals/forward_declarations.h"

namespace hexring {

// The chest-opening screen.
class ChestSignals {
public:
    ChestSignals() = delete;

    // The rolled rewards the screen was set up with.
    static inline engine::EventSlot<const std::vector<ChestRewardResult>&> OnChestAnimationSpawned;
    static inline engine::EventSlot<> OnChestAnimationStarted;
    static inline engine::EventSlot<> OnChestAnimationFinished;
};

}  // namespace hexring
