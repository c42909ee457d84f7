#pragma once

#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "game/foundation/spells/upgrade_card_type.h"

namespace hexring {

// What others may read of one inventory slot of the spell book: its spell's card type, whether
// the spell is really locked, and the slot's object (cards fly into it).
struct SpellInventorySlotInfo {
    UpgradeCardType upgradeCardType = UpgradeCardType::NONE;
    bool isLocked = true;
    engine::Ref<engine::GameObject> slot;
};

}  // namespace hexring
