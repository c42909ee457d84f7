/*
 * Builds small UI pieces as new child objects of a given parent and returns the component the
 * caller is likely to adjust. Each helper creates a rect, places it by anchors, then adds its
 * components; button also calls label for its caption.
 */
#include "engine/services/stand_in_ui.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::stand_in_ui {
namespace {

constexpr Color buttonColor{0.506f, 0.698f, 0.604f, 1.0f};  // the menus' primary green

}  // namespace

Image& panel(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Color color) {
    RectTransform& rect = RectTransform::create(name, &parent);
    rect.setAnchors(anchorMin, anchorMax);
    // With the anchors apart, a zero size delta makes the rect exactly as large as the area
    // between them.
    rect.setSizeDelta({0, 0});
    rect.setAnchoredPosition({0, 0});
    Image& image = rect.gameObject().addComponent<Image>();
    image.setColor(color);
    return image;
}

Text& label(GameObject& parent, const std::string& name, const std::string& text, float fontSize) {
    RectTransform& rect = RectTransform::create(name, &parent);
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    rect.setAnchoredPosition({0, 0});
    Text& label = rect.gameObject().addComponent<Text>();
    label.setText(text);
    label.setFontSize(fontSize);
    label.setAlignment(Alignment::MiddleCenter);
    // The text covers its whole parent, so it stays out of raycasts and leaves the hit to the
    // image beneath, as in button.
    label.setRaycastTarget(false);
    return label;
}

Button& button(GameObject& parent, const std::string& name, const std::string& text, Vector2 anchor, Vector2 size) {
    RectTransform& rect = RectTransform::create(name, &parent);
    // Both anchors are the same point, so nothing stretches and the size delta is the full size.
    rect.setAnchors(anchor, anchor);
    rect.setSizeDelta(size);
    rect.setAnchoredPosition({0, 0});
    rect.gameObject().addComponent<Image>().setColor(buttonColor);
    Button& button = rect.gameObject().addComponent<Button>();
    label(rect.gameObject(), name + "Label", text, 48.0f);
    return button;
}

}  // namespace engine::stand_in_ui
