#pragma once

#include "engine/math/vector2.h"
#include "engine/signals/event_slot.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/forward_declarations.h"
#include "game/foundation/signals/state_enum.h"

namespace hexring {

// Run and level flow, and the popups.
class GameSignals {
public:
    GameSignals() = delete;

    static inline engine::EventSlot<> NextLevel;
    // The level's objects exist; the remote overrides' handler comes first.
    static inline engine::EventSlot<> LevelCreated;
    static inline engine::EventSlot<> FinishAdjusted;
    // (begin z, end z): the world z of the level-end field's first and last row as last built.
    static inline engine::LookupSlot<engine::Vector2> GetFinishLayerZRange;
    static inline engine::EventSlot<const PopupUIParams&> ShowDynamicUI;
    // (oldState, newState), after the new state has started.
    static inline engine::EventSlot<StateEnum, StateEnum> stateChange;
    // Once per level; true when the boss was killed.
    static inline engine::EventSlot<bool> EndGameAction;
    static inline engine::EventSlot<> StartGameAction;
    // (rowIndex, isNew)
    static inline engine::EventSlot<int, bool> SetHighscore;
    static inline engine::EventSlot<ProductBase&, SpellAffectorDataBaseSo&> OpenIAPSpellOfferPopup;
    static inline engine::EventSlot<ProductBase&> OpenIAPClaimFactorOfferPopup;
    static inline engine::EventSlot<> OnPopupsVisible;
    static inline engine::EventSlot<> OnAllPopupsCleared;

    // The tap to play: clears the ended flag, switches to the run state, reports the level start
    // and raises StartGameAction.
    static void StartGame();
    // The end of the run, once per level: the empty state, the per-level and (on a boss kill) the
    // per-chapter counters, EndGameAction, then the level advances and its completion is reported.
    // `passedBlockCount` is the row that stopped the player, or -1 after a boss kill.
    static void EndGame(bool success, int passedBlockCount);

    // Only StartGame and EndGame touch these two: the level has ended, and the block count the
    // latest end reported.
    static inline bool _isEnded = false;
    static inline CustomParams _levelCompletedParams{"passed_block_count", 0};
};

}  // namespace hexring
