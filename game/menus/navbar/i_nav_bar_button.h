#pragma once

#include <string>

#include "engine/signals/delegate.h"

namespace hexring {

// One tab of the menu's bottom bar.
class INavBarButton {
public:
    // Takes the tab's category.
    using ClickHandler = engine::Delegate<void(const std::string&)>;

    virtual ~INavBarButton() = default;

    virtual void AddOnClickListener(ClickHandler handler) = 0;
    virtual void RemoveOnClickListener(const ClickHandler& handler) = 0;
    virtual void SetSelected(bool isSelected) = 0;
    // A tab that is not interactable stays on the bar in its disabled look.
    virtual void SetInteractable(bool isInteractable) = 0;
    virtual bool isSelected() const = 0;
    virtual const std::string& categoryName() const = 0;
};

}  // namespace hexring
