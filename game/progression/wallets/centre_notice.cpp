/*
 * Places a red text at the centre of the screen, in pixels, and leaves the drawing to ItemFactory.
 */
#include "game/progression/wallets/centre_notice.h"

#include "engine/math/color.h"
#include "engine/ui/screen.h"
#include "game/run/combat/item_factory.h"

namespace hexring {

void CentreNotice::Show(const std::string& text, float fontSize) {
    // Whole halves, as the screen's pixel size gives them.
    const int halfWidth = static_cast<int>(engine::Screen::width()) / 2;
    // Integer division drops the odd pixel: a height of 1335 gives 667.
    const int halfHeight = static_cast<int>(engine::Screen::height()) / 2;
    ItemFactory::UINotification(text, {static_cast<float>(halfWidth), static_cast<float>(halfHeight), 0.0f},
                                engine::Color{1, 0, 0, 1}, fontSize);
}

}  // namespace hexring
