#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/rich_text_run.h"

namespace engine {

// The rich-text markup of labels. Tags (names in any case):
//   <color=#RGB>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> (quotes allowed) ... </color>
//   <size=N> (absolute), <size=N%> (of the label's size), <size=+N> / <size=-N> ... </size>
//   <sprite name=NAME> or <sprite name="NAME">, <sprite index=N> or <sprite=N>
//   <b> ... </b>, <i> ... </i>, <br> (a line break)
// Closing tags end the innermost open one of their kind; a closing tag with none open is dropped.
// Anything else that looks like a tag, or a tag with a value that does not read, stays text.
class RichText {
public:
    // The runs of `text` with `baseSize` as the label's font size; adjacent text of one style
    // is one run.
    static std::vector<RichTextRun> parse(std::string_view text, float baseSize);
    // The characters without the markup (sprites dropped).
    static std::string stripTags(std::string_view text);
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name (black, blue, green, orange, purple, red,
    // white, yellow); none when it does not read.
    static std::optional<Color> parseColor(std::string_view value);
};

}  // namespace engine
