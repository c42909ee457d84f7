#pragma once

namespace engine {
class CanvasGroup;
}

namespace hexring {

// A popup of the menu's stack: it stays open while hidden under a higher one.
class IPopup {
public:
    virtual ~IPopup() = default;

    // The popup's own group; the stack does not use it.
    virtual engine::CanvasGroup* CanvasGroup() const = 0;
    // Higher is on top; read anew at every evaluation.
    virtual int PopupOrder() const = 0;
    virtual void EnablePopup() = 0;
    // Hidden, still open.
    virtual void DisablePopup() = 0;
};

}  // namespace hexring
