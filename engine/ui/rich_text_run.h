#pragma once

#include <optional>
#include <string>

#include "engine/math/color.h"

namespace engine {

// A piece of parsed rich text: characters of one style, or one inline sprite.
struct RichTextRun {
    enum class Kind { Text, Sprite };

    Kind kind = Kind::Text;
    std::string text;  // for Text; may hold line breaks
    std::optional<Color> color;  // none: the label's own colour
    float size = 0.0f;  // the font size in force
    bool bold = false;
    bool italic = false;
    std::string spriteName;  // for Sprite: by name ...
    int spriteIndex = -1;    // ... or by index (-1 when named)

    bool operator==(const RichTextRun&) const = default;
};

}  // namespace engine
