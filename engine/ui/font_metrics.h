#pragma once

#include <string_view>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/rich_text_run.h"

namespace engine {

// Fixed font metrics, so text measures the same with or without a window: every character
// advances half its font size, an inline sprite its whole font size, and a line is 1.2 times the
// largest size on it tall (the label's size for a line with nothing on it).
struct FontMetrics {
    static constexpr float characterAdvance = 0.5f;
    static constexpr float spriteAdvance = 1.0f;
    static constexpr float lineHeight = 1.2f;

    // Characters, not bytes, of UTF-8 text.
    static int characterCount(std::string_view text);
    // Width of the widest line and height of all lines; nothing wraps.
    static Vector2 measure(const std::vector<RichTextRun>& runs, float baseSize);
};

}  // namespace engine
