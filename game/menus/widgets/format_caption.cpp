/*
 * Replaces each "{0}" in a caption with a decimal number.
 */
#include "game/menus/widgets/format_caption.h"

namespace hexring {

std::string FormatCaption(std::string_view format, int value) {
    constexpr std::string_view slot = "{0}";
    std::string caption(format);
    const std::string number = std::to_string(value);
    // The search resumes after the inserted digits: "{0}/{0}" with 12 becomes "12/12".
    for (auto at = caption.find(slot); at != std::string::npos; at = caption.find(slot, at + number.size())) {
        caption.replace(at, slot.size(), number);
    }
    return caption;
}

}  // namespace hexring
