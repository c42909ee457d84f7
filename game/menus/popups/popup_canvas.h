#pragma once

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace hexring {

// How every stacked popup of the game answers its stack: ranked by where its canvas draws, shown
// and hidden through its canvas group.
class PopupCanvas {
public:
    // The drawing position of the first active canvas on `popup` or below it (the object itself
    // first, then depth first), so the popup drawn on top ranks highest. A nested canvas draws with
    // its root. Without an active canvas: logged, -1.
    static int Order(const engine::GameObject& popup);
    // Alpha 1 and takes pointers again; its interactable flag stays the popup's own.
    static void Show(engine::CanvasGroup* group);
    // Alpha 0 and lets pointers through, so a hidden backdrop does not swallow the taps below it.
    static void Hide(engine::CanvasGroup* group);
};

}  // namespace hexring
