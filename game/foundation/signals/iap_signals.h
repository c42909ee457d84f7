#pragma once

#include "engine/signals/event_slot.h"
#include "game/foundation/signals/forward_declarations.h"

namespace hexring {

// Granted purchases and the store's popups.
class IAPSignals {
public:
    IAPSignals() = delete;

    static inline engine::EventSlot<> NoAdsClaimed;
    // The three claim slots are assigned whole by Init; scene objects may add beside that later.
    static inline engine::EventSlot<> PermanentDoubleHandsClaimed;
    static inline engine::EventSlot<> ChapterBasedDoubleHandsClaimed;
    static inline engine::EventSlot<> PermanentFrenzyModeClaimed;
    static inline engine::EventSlot<ProductBase&> IAPProductPurchased;
    // (tabIndex)
    static inline engine::EventSlot<int> OpenIAPStore;
    static inline engine::EventSlot<> OpenCoinBundlePopup;
    static inline engine::EventSlot<const BundlePopupArgs&> IAPPopupRequest;
    static inline engine::EventSlot<> OnChestPurchased;

    // Runs once the first scene has loaded: turns the claim slots into player-rig signals.
    static void Init();

    static void DoubleHandsClaimed();
    static void FrenzyModeClaimed();
    static void ChapterDoubleHandsClaimed();
};

}  // namespace hexring
