/*
 * Relays a button's click to the tab's listeners with its category, and draws the selected and
 * unselected looks. The bar answers a click by calling SetSelected on its tabs, which swaps the
 * background sprite at once and lets Resize tween the rest. Resize stops the running tweens before
 * starting new ones, so quick changes of tab turn around midway without two tweens writing the
 * same size. SetInteractable is separate from selection and switches between two child roots.
 */
#include "game/menus/navbar/default_nav_bar_button.h"

#include <functional>
#include <utility>

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/tween/easing.h"
#include "engine/tween/tweens.h"

namespace hexring {
namespace {

const engine::ComponentType<DefaultNavBarButton> componentType("DefaultNavBarButton");

using Click = engine::Delegate<void()>;

// The tween of one preferred size of `element`.
engine::Tween tweenSize(engine::Ref<engine::LayoutElement> element, float end, float duration,
                        float (engine::LayoutElement::*get)() const, void (engine::LayoutElement::*set)(float)) {
    // Both functions hold a Ref and test it on each call, since the element can be destroyed while
    // the tween runs. The caller must pass a live element, because setTarget dereferences it right
    // away.
    return engine::Tweens::to<float>([element, get] { return element ? std::invoke(get, *element) : 0.0f; },
                                     [element, set](float v) {
                                         if (element) std::invoke(set, *element, v);
                                     },
                                     end, duration)
        .setEase(engine::Ease::Linear)
        .setTarget(*element);
}

void tweenScale(const engine::Ref<engine::GameObject>& object, float end, float duration) {
    if (!object) return;
    // An earlier scale tween would keep pulling towards its old end; after the kill the new one
    // starts from the scale reached so far.
    engine::Tweens::killTarget(*object);
    engine::Tweens::scale(*object, end, duration);
}

// A null component gives an empty Ref, which tweenScale skips, so a tab may do without a label or
// an icon.
engine::Ref<engine::GameObject> objectOf(const engine::Component* component) {
    return component ? engine::Ref<engine::GameObject>(component->gameObject()) : engine::Ref<engine::GameObject>();
}

}  // namespace

void DefaultNavBarButton::awake() {
    _layoutElement = getComponent<engine::LayoutElement>();
    _button = getComponent<engine::Button>();
    if (!_button) {
        engine::Log::error("DefaultNavBarButton: tab '" + category + "' has no button");
        return;
    }
    _button->onClick().addListener(Click::bind<&DefaultNavBarButton::OnClick>(*this));
    if (navBarName) navBarName->setText(category);
    // Feeds the button's own state back through SetInteractable, so the two roots agree with it
    // from the start.
    SetInteractable(_button->interactable());
}

void DefaultNavBarButton::AddOnClickListener(ClickHandler handler) { _onClick.addListener(std::move(handler)); }

void DefaultNavBarButton::RemoveOnClickListener(const ClickHandler& handler) { _onClick.removeListener(handler); }

void DefaultNavBarButton::OnClick() { _onClick.invoke(category); }

void DefaultNavBarButton::SetInteractable(bool b) {
    if (_button) _button->setInteractable(b);
    if (interactableRoot) interactableRoot->setActive(b);
    if (disabledRoot) disabledRoot->setActive(!b);
}

void DefaultNavBarButton::SetSelected(bool selected) {
    // Returns before _isSelected changes, so isSelected() also keeps its old answer while the tab
    // is inactive.
    if (!gameObject().activeInHierarchy()) return;
    _isSelected = selected;
    if (bg) bg->setSprite(selected ? selectedSprite : unselectedSprite);
    if (selected) Resize(SelectedWidth, SelectedHeight, SelectedScale);
    else Resize(UnselectedWidth, UnselectedHeight, 1.0f);
}

void DefaultNavBarButton::Resize(float width, float height, float scale) {
    // Killed where they stand: the next look starts from the current size.
    _layoutElementTween.kill();
    // Width and height run as two tweens on the same element, each with its own handle, so both
    // have to be stopped.
    _layoutElementTween2.kill();
    if (_layoutElement) {
        using L = engine::LayoutElement;
        _layoutElementTween = tweenSize(_layoutElement, width, ResizeSeconds, &L::preferredWidth, &L::setPreferredWidth);
        _layoutElementTween2 =
            tweenSize(_layoutElement, height, ResizeSeconds, &L::preferredHeight, &L::setPreferredHeight);
    } else {
        // The label and the icon are still scaled below; without the element just the tab's size
        // stays as it is.
        engine::Log::error("DefaultNavBarButton: tab '" + category + "' has no layout element");
    }
    tweenScale(objectOf(navBarName.get()), scale, ResizeSeconds);
    tweenScale(objectOf(navBarImage.get()), scale, ResizeSeconds);
}

}  // namespace hexring
