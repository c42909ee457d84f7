#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/popups/i_popup.h"
#include "game/menus/popups/popup_canvas.h"

namespace menus_testing {

using Journal = std::vector<std::string>;

// A stacked popup that answers as the game's popups do and writes "<name>.enable" and
// "<name>.disable" as the stack drives it. An order set by hand stands in for its canvas's.
class FixturePopup : public engine::ComponentOf<FixturePopup>, public hexring::IPopup {
public:
    static constexpr auto fields() { return std::tuple<>(); }

    engine::CanvasGroup* CanvasGroup() const override { return getComponent<engine::CanvasGroup>(); }
    int PopupOrder() const override { return order ? *order : hexring::PopupCanvas::Order(gameObject()); }
    void EnablePopup() override {
        if (journal) journal->push_back(gameObject().name() + ".enable");
        hexring::PopupCanvas::Show(CanvasGroup());
    }
    void DisablePopup() override {
        if (journal) journal->push_back(gameObject().name() + ".disable");
        hexring::PopupCanvas::Hide(CanvasGroup());
    }

    std::optional<int> order;
    Journal* journal = nullptr;
};

// A popup on its own full-screen canvas with a backdrop that takes pointers, as the popup frame is.
inline FixturePopup& makePopup(const std::string& name, int sortingOrder, Journal* journal = nullptr) {
    engine::Canvas& canvas = engine::Canvas::create(name, sortingOrder);
    canvas.gameObject().addComponent<engine::CanvasGroup>();
    auto& backdrop = engine::RectTransform::create(name + "Backdrop", &canvas.gameObject());
    backdrop.setAnchors({0, 0}, {1, 1});
    backdrop.setSizeDelta({0, 0});
    backdrop.gameObject().addComponent<engine::Image>();
    auto& popup = canvas.gameObject().addComponent<FixturePopup>();
    popup.journal = journal;
    return popup;
}

}  // namespace menus_testing
