#pragma once

#include <string>

#include "engine/signals/event_slot.h"

namespace engine {
class GameObject;
}

namespace hexring {

// The menu's bottom tab bar.
class NavBarSignals {
public:
    NavBarSignals() = delete;

    // (category)
    static inline engine::EventSlot<const std::string&> OnNavBarCategorySelected;
    static inline engine::EventSlot<const std::string&> OnNavBarPanelManuallyClosed;
    // The panel opened from outside the bar; valid for the call only.
    static inline engine::EventSlot<engine::GameObject*> OnNavBarPanelManuallyOpened;
    // (isHome)
    static inline engine::EventSlot<bool> OnNavBarHomePanelActivated;
};

}  // namespace hexring
