#pragma once

namespace hexring {

// One tab of the menu's bottom bar.
class INavBarButton {
public:
    virtual ~INavBarButton() = default;

    // A tab that is not interactable stays on the bar in its disabled look.
    virtual void SetInteractable(bool isInteractable) = 0;
};

}  // namespace hexring
