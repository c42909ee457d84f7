/*
 * Gives a popup a rank to compare and a way to be shown or hidden, the latter through one helper
 * that logs and skips a missing canvas group.
 */
#include "game/menus/popups/popup_canvas.h"

#include <string>

#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace hexring {
namespace {

void setVisible(engine::CanvasGroup* group, bool visible) {
    if (!group) {
        engine::Log::error("PopupCanvas: a popup without a canvas group");
        return;
    }
    // The object itself stays active, so Order can still find the canvas of a hidden popup.
    group->setAlpha(visible ? 1.0f : 0.0f);
    group->setBlocksRaycasts(visible);
}

}  // namespace

int PopupCanvas::Order(const engine::GameObject& popup) {
    engine::Canvas* canvas = popup.getComponentInChildren<engine::Canvas>();
    if (!canvas) {
        engine::Log::error("PopupCanvas: popup '" + popup.name() + "' has no active canvas");
        return -1;
    }
    // A canvas that does not draw separately has no position of its own to report.
    return canvas->drawsSeparately() ? canvas->renderOrder() : canvas->rootCanvas().renderOrder();
}

void PopupCanvas::Show(engine::CanvasGroup* group) { setVisible(group, true); }

void PopupCanvas::Hide(engine::CanvasGroup* group) { setVisible(group, false); }

}  // namespace hexring
