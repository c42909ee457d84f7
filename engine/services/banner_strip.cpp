/*
 * Builds the banner as its own canvas holding a coloured strip and a label, and returns it
 * inactive, so nothing shows until the root object is activated.
 */
#include "engine/services/banner_strip.h"

#include "engine/scene/game_object.h"
#include "engine/services/stand_in_ui.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr Color stripColor{0.788f, 0.8f, 0.847f, 1.0f};
constexpr Color textColor{0.169f, 0.176f, 0.259f, 1.0f};

}  // namespace

BannerStrip& BannerStrip::create() {
    Canvas& canvas = Canvas::create(objectName, sortingOrder);
    GameObject& root = canvas.gameObject();
    root.dontDestroyOnLoad();
    Image& strip = stand_in_ui::panel(root, "Strip", {0, 0}, {1, 0}, stripColor);
    // Both anchors lie on the bottom edge, so a size delta of 0 keeps the full width, and the
    // bottom pivot makes the 168 units of height grow upward.
    RectTransform& rect = strip.rectTransform();
    rect.setPivot({0.5f, 0.0f});
    rect.setSizeDelta({0, height});
    rect.setAnchoredPosition({0, 0});
    stand_in_ui::label(strip.gameObject(), "StripLabel", "Test banner ad", 40.0f).setColor(textColor);
    BannerStrip& banner = root.addComponent<BannerStrip>();
    root.setActive(false);
    return banner;
}

}  // namespace engine
