/*
 * Blends two strings by replacing the old text with the new one from the left, a visible character
 * at a time. Both texts are cut at the same kind of boundaries, so neither a tag nor a UTF-8
 * sequence is split.
 */
#include "engine/tween/detail/tween_value.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::detail {
namespace {

// Byte offsets where each visible character ends: cuts[k] ends the k-th character together with
// the tags before it; the last cut is the end of the text, trailing tags included.
std::vector<std::size_t> characterCuts(const std::string& text) {
    std::vector<std::size_t> cuts{0};
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            const std::size_t reopen = text.find('<', i + 1);
            // A '<' with no '>' before the next '<' is not a tag and counts as a visible
            // character.
            if (close != std::string::npos && close < reopen) {
                i = close + 1;
                continue;
            }
        }
        ++i;
        while (i < n && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        cuts.push_back(i);
    }
    // A text of tags alone keeps the single cut 0, so its visible length is 0.
    if (cuts.size() > 1) cuts.back() = n;
    return cuts;
}

}  // namespace

std::size_t TweenValue<std::string>::visibleLength(const std::string& text) { return characterCuts(text).size() - 1; }

double TweenValue<std::string>::distance(const std::string& a, const std::string& b) {
    return static_cast<double>(std::max(visibleLength(a), visibleLength(b)));
}

std::string TweenValue<std::string>::blend(const std::string& a, const std::string& b, float t) {
    if (t >= 1.0f) return b;
    if (!(t > 0.0f)) return a;
    const std::vector<std::size_t> from = characterCuts(a);
    const std::vector<std::size_t> to = characterCuts(b);
    const std::size_t fromCount = from.size() - 1;
    const std::size_t toCount = to.size() - 1;
    const std::size_t longest = std::max(fromCount, toCount);
    // The small addition absorbs float error: 0.7f * 10 falls just below 7 and would otherwise
    // show 6.
    const auto shown = static_cast<std::size_t>(std::floor(static_cast<double>(t) * longest + 1e-6));
    // From "hello" to "hi" at t = 0.5, shown is 2 of 5, giving "hi" + "llo".
    std::string out = b.substr(0, to[std::min(shown, toCount)]);
    if (shown < fromCount) out += a.substr(from[shown]);
    return out;
}

}  // namespace engine::detail
