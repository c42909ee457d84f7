#pragma once

#include <string>
#include <vector>

namespace hexring {

class INavBarButton;

// The menu's bottom tab bar.
class INavBar {
public:
    virtual ~INavBar() = default;

    virtual void SetSelected(const std::string& category) = 0;
    // The live tabs, in hierarchy order; not to be kept past the caller's frame.
    virtual std::vector<INavBarButton*> navBarButtons() const = 0;
    virtual void SetInteractable(bool isInteractable) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace hexring
