#pragma once

#include "engine/signals/event_slot.h"
#include "game/foundation/signals/forward_declarations.h"

namespace hexring {

// The boss fight. The look-ups answer scene objects valid for the call only, or null.
class BossSignals {
public:
    BossSignals() = delete;

    static inline engine::LookupSlot<PlayerControllerBoss*> GetPlayerController;
    static inline engine::LookupSlot<BossLayer*> GetBossLayer;
    static inline engine::LookupSlot<BossUI*> GetBossUI;
    // (bossIndex): the bosses beaten before this one.
    static inline engine::EventSlot<int> OnBossKilled;
    static inline engine::EventSlot<float> OnPlayerTakeDamage;
    static inline engine::EventSlot<> OnBossEndAnimationStarted;
};

}  // namespace hexring
