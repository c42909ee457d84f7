#pragma once

#include <functional>
#include <string>

#include "engine/math/vector3.h"
#include "engine/signals/event_slot.h"
#include "game/foundation/signals/forward_declarations.h"
#include "game/foundation/stats/gate_type.h"

namespace hexring {

// The player rig: shooting stats, movement, hands and modes.
class PlayerSignals {
public:
    PlayerSignals() = delete;

    static inline engine::EventSlot<const BulletArgs&> OnChangedBulletArgs;
    static inline engine::EventSlot<float> OnChangedPlayerSpeed;
    static inline engine::EventSlot<bool> OnChangedShootingActive;
    static inline engine::EventSlot<bool> SetShootingActive;
    static inline engine::EventSlot<bool> SetMovementActive;
    static inline engine::EventSlot<float> SetPlayerSpeed;
    // (stat, value); a value of 0 only makes listeners read the stats again.
    static inline engine::EventSlot<GateType, float> AddBulletArgs;
    // The current bounded stat.
    static inline engine::LookupSlot<float, GateType> GetBulletArgs;
    static inline engine::LookupSlot<float> GetPlayerZPosition;
    static inline engine::LookupSlot<engine::Vector3> GetBulletSpawnPoint;
    // Valid for the call only; null while no player is registered.
    static inline engine::LookupSlot<PlayerController*> GetPlayerController;
    static inline engine::EventSlot<float> MovePlayerHorizontal;
    // (wandLevel)
    static inline engine::EventSlot<int> StartSetHand;
    static inline engine::EventSlot<int> UnlockNewHand;
    // (gloveIndex)
    static inline engine::EventSlot<int> UnlockGloves;
    static inline engine::EventSlot<HandModel&> OnUnlockedNewHand;
    static inline engine::EventSlot<> EvolveSpellGate;
    static inline engine::EventSlot<> EvolveStatGate;
    static inline engine::EventSlot<> EvolveSpellScrolls;
    static inline engine::EventSlot<> EvolveCrystals;
    static inline engine::EventSlot<bool> SetDoublehandActive;
    static inline engine::LookupSlot<bool> IsDoubleHandActive;
    static inline engine::EventSlot<bool> SetFrenzyModeActive;
    // (effectId); the modifier asset, valid for the call only.
    static inline engine::LookupSlot<FloatEffect*, const std::string&> GetFloatEffect;

    using FloatEffectLookup = std::function<FloatEffect*()>;

    // Shortcuts to the three modifiers: the same function every time, which asks GetFloatEffect
    // afresh on each call, so it follows whichever provider is registered then.
    static const FloatEffectLookup& GetSpeedEffect() {
        static const FloatEffectLookup lookup = [] { return GetFloatEffect("speed"); };
        return lookup;
    }
    static const FloatEffectLookup& GetFireRateEffect() {
        static const FloatEffectLookup lookup = [] { return GetFloatEffect("fire_rate"); };
        return lookup;
    }
    static const FloatEffectLookup& GetPowerEffect() {
        static const FloatEffectLookup lookup = [] { return GetFloatEffect("power"); };
        return lookup;
    }
};

}  // namespace hexring
