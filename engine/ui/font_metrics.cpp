/*
 * Measures text by adding up fixed advances run by run, closing a line at each newline and once
 * more at the end. For "ab\nc" at size 20 the lines are 20 and 10 wide, so the result is 20 by 48.
 */
#include "engine/ui/font_metrics.h"

#include <algorithm>

namespace engine {

int FontMetrics::characterCount(std::string_view text) {
    int n = 0;
    // UTF-8 continuation bytes have 10 as their top bits; skipping them counts a two-byte letter
    // once.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

Vector2 FontMetrics::measure(const std::vector<RichTextRun>& runs, float baseSize) {
    float widest = 0.0f;
    float height = 0.0f;
    float line = 0.0f;
    float tallest = 0.0f;
    auto endLine = [&] {
        widest = std::max(widest, line);
        height += lineHeight * (tallest > 0.0f ? tallest : baseSize);
        line = 0.0f;
        tallest = 0.0f;
    };
    bool any = false;
    for (const auto& run : runs) {
        if (run.kind == RichTextRun::Kind::Sprite) {
            line += spriteAdvance * run.size;
            tallest = std::max(tallest, run.size);
            any = true;
            continue;
        }
        std::string_view rest = run.text;
        while (true) {
            const std::size_t breakAt = rest.find('\n');
            const std::string_view piece = rest.substr(0, breakAt);
            const int count = characterCount(piece);
            if (count > 0) {
                line += characterAdvance * run.size * static_cast<float>(count);
                tallest = std::max(tallest, run.size);
            }
            any = true;
            if (breakAt == std::string_view::npos) break;
            endLine();
            rest.remove_prefix(breakAt + 1);
        }
    }
    // No runs measure zero, but a run with empty text still makes one line at baseSize.
    if (!any) return {0.0f, 0.0f};
    endLine();
    return {widest, height};
}

}  // namespace engine
