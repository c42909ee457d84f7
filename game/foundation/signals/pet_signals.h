#pragma once

#include "engine/signals/event_slot.h"

namespace hexring {

// Pets.
class PetSignals {
public:
    PetSignals() = delete;

    // (petIndex, duration): petIndex -1 takes the pet off; duration counts levels, -1 for good.
    static inline engine::EventSlot<int, int> EquipPet;
    static inline engine::EventSlot<int> OnPetChanged;
    static inline engine::EventSlot<int> OnClaimedOfferedPet;
    static inline engine::EventSlot<> ClaimOfferedPet;
};

}  // namespace hexring
