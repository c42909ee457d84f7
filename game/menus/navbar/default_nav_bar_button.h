/*
 * Declares a tab that is both a scene component, set up through its serialized fields, and an
 * INavBarButton the bar can drive without knowing the class. The category string ties the two
 * together: clicks carry it out, and the bar compares it to decide which tab is selected.
 * References to the sibling button and layout element are not serialized but looked up in awake.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"
#include "game/menus/navbar/i_nav_bar_button.h"

namespace hexring {

// A tab of the bottom bar: its label is its category; the selected tab grows and raises its
// label and icon.
class DefaultNavBarButton : public engine::ComponentOf<DefaultNavBarButton>, public INavBarButton {
public:
    // The sizes are preferred sizes for the layout element: a selected tab goes from 200 by 250 to
    // 250 by 280.
    static constexpr float SelectedWidth = 250.0f;
    static constexpr float SelectedHeight = 280.0f;
    static constexpr float UnselectedWidth = 200.0f;
    static constexpr float UnselectedHeight = 250.0f;
    // Applied to the label and the icon, not to the tab's own object; unselected they return to 1.
    static constexpr float SelectedScale = 1.2f;
    // Shared by the size and scale tweens, so they end together.
    static constexpr float ResizeSeconds = 0.15f;

    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> navBarImage;
    // SetInteractable activates one of these two roots and deactivates the other.
    engine::Ref<engine::GameObject> interactableRoot;
    engine::Ref<engine::GameObject> disabledRoot;
    engine::Ref<engine::Text> navBarName;
    // Handed to bg as they are; without a bg neither is used.
    std::string selectedSprite;
    std::string unselectedSprite;
    // Compared as exact text, so it has to equal the category the bar and its panels use,
    // including case. Changing it also changes the label.
    std::string category;

    static constexpr auto fields() {
        using S = DefaultNavBarButton;
        return std::make_tuple(engine::field("bg", &S::bg), engine::field("navBarImage", &S::navBarImage),
                               engine::field("interactableRoot", &S::interactableRoot),
                               engine::field("disabledRoot", &S::disabledRoot), engine::field("navBarName", &S::navBarName),
                               engine::field("selectedSprite", &S::selectedSprite),
                               engine::field("unselectedSprite", &S::unselectedSprite),
                               engine::field("category", &S::category));
    }

    void AddOnClickListener(ClickHandler handler) override;
    void RemoveOnClickListener(const ClickHandler& handler) override;
    // An inactive tab ignores it and keeps its last look.
    void SetSelected(bool selected) override;
    void SetInteractable(bool b) override;
    bool isSelected() const override { return _isSelected; }
    const std::string& categoryName() const override { return category; }

protected:
    void awake() override;

private:
    void OnClick();
    void Resize(float width, float height, float scale);

    engine::Ref<engine::LayoutElement> _layoutElement;
    // The tab's own listeners, apart from the button's onClick, which carries no category.
    engine::UiEvent<const std::string&> _onClick;
    // Empty until awake, and afterwards if the object has no button; SetInteractable then still
    // switches the roots.
    engine::Ref<engine::Button> _button;
    bool _isSelected = false;
    // Handles of the running width and height tweens, kept so that the next Resize can stop them.
    engine::Tween _layoutElementTween;
    engine::Tween _layoutElementTween2;
};

}  // namespace hexring
