/*
 * Reads label markup in one left-to-right pass that collects plain text and, when asked, styled
 * runs. Parser::run hands what stands between a '<' and the next '>' to tag(), which changes the
 * open style or adds a line break or sprite and reports success; a refused tag is appended as
 * ordinary characters. A run copies the style in force when it is made, so a tag affects what
 * follows it. parse and stripTags share this pass and so agree on what counts as a tag.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Spaces outside the quotes go, those inside stay. The minimum of two characters keeps a lone
// quote mark from counting as both opening and closing one.
std::string_view unquote(std::string_view s) {
    s = trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
    return s;
}

// The whole trimmed text must be a finite number: 12 reads, 12abc does not. from_chars takes no
// leading '+', so that is dropped first, but it does accept inf and nan, which the last check
// turns away.
bool readFloat(std::string_view s, float& out) {
    s = trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool readInt(std::string_view s, int& out) {
    s = unquote(s);
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The attributes of a tag body after its name: `name=value` pairs, values maybe quoted.
std::optional<std::string> attribute(std::string_view body, std::string_view key) {
    std::size_t i = 0;
    while (i < body.size()) {
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        const std::size_t keyStart = i;
        while (i < body.size() && body[i] != '=' && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        const std::string name = lower(body.substr(keyStart, i - keyStart));
        // A word without '=' is passed over and the search goes on behind it.
        if (i >= body.size() || body[i] != '=') continue;
        ++i;
        std::size_t valueStart = i;
        if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
            const char quote = body[i];
            const std::size_t close = body.find(quote, i + 1);
            // Without the closing quote there is no telling where this value ends, so the search
            // gives up.
            if (close == std::string_view::npos) return std::nullopt;
            i = close + 1;
        } else {
            while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        }
        if (name == key) return std::string(unquote(body.substr(valueStart, i - valueStart)));
    }
    return std::nullopt;
}

// Colours and sizes are stacks because closing a tag has to bring back the value outside it. Bold
// and italic carry no value, so a count of open tags is enough: after two opening b tags and one
// closing, text is still bold.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
};

class Parser {
public:
    Parser(float baseSize, bool keepRuns) : _base(baseSize), _keepRuns(keepRuns) {}

    void run(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                const std::size_t close = text.find('>', i + 1);
                if (close != std::string_view::npos && tag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // Just this one character becomes text and the scan resumes right behind it. A stray
            // '<' may have searched as far as the '>' of a later, valid tag; going on from here
            // still finds that tag.
            append(text.substr(i, 1));
            ++i;
        }
    }

    std::vector<RichTextRun> runs;
    std::string plain;

private:
    float size() const { return _style.sizes.empty() ? _base : _style.sizes.back(); }

    RichTextRun styled() const {
        RichTextRun r;
        if (!_style.colors.empty()) r.color = _style.colors.back();
        r.size = size();
        r.bold = _style.bold > 0;
        r.italic = _style.italic > 0;
        return r;
    }

    // Text arrives one character at a time, so it joins the last run when the style matches. An
    // empty pair of tags therefore does not split text, while a sprite in between does.
    void append(std::string_view chars) {
        plain += chars;
        if (!_keepRuns) return;
        RichTextRun r = styled();
        if (!runs.empty()) {
            RichTextRun& last = runs.back();
            if (last.kind == RichTextRun::Kind::Text && last.color == r.color && last.size == r.size &&
                last.bold == r.bold && last.italic == r.italic) {
                last.text += chars;
                return;
            }
        }
        r.text = std::string(chars);
        runs.push_back(std::move(r));
    }

    // True when `body` (between the brackets) is a tag we know and it took effect.
    bool tag(std::string_view body) {
        if (body.empty()) return false;
        const bool closing = body.front() == '/';
        if (closing) body.remove_prefix(1);
        std::size_t nameEnd = 0;
        while (nameEnd < body.size() && body[nameEnd] != '=' && !std::isspace(static_cast<unsigned char>(body[nameEnd]))) {
            ++nameEnd;
        }
        // The name stops at '=' or a space: size=20 gives the name size and the rest =20. Every
        // path that returns false must leave style and runs untouched, since run() then shows the
        // tag as text.
        const std::string name = lower(body.substr(0, nameEnd));
        const std::string_view rest = body.substr(nameEnd);
        if (closing) return close(name, rest);
        const bool bare = trim(rest).empty();
        if (name == "b" && bare) {
            ++_style.bold;
            return true;
        }
        if (name == "i" && bare) {
            ++_style.italic;
            return true;
        }
        if (name == "br" && bare) {
            append("\n");
            return true;
        }
        if (name == "color") return openColor(rest);
        if (name == "size") return openSize(rest);
        if (name == "sprite") return sprite(rest);
        return false;
    }

    bool close(const std::string& name, std::string_view rest) {
        if (!trim(rest).empty()) return false;
        auto pop = [](auto& stack) {
            if (!stack.empty()) stack.pop_back();
            return true;
        };
        if (name == "color") return pop(_style.colors);
        if (name == "size") return pop(_style.sizes);
        if (name == "b") {
            // Stopping at 0 matters: a stray closing tag would otherwise leave -1, and the next
            // opening b would reach just 0 and not turn bold on.
            _style.bold = std::max(0, _style.bold - 1);
            return true;
        }
        if (name == "i") {
            _style.italic = std::max(0, _style.italic - 1);
            return true;
        }
        return false;
    }

    static std::optional<std::string_view> value(std::string_view rest) {
        rest = trim(rest);
        if (rest.empty() || rest.front() != '=') return std::nullopt;
        return unquote(rest.substr(1));
    }

    bool openColor(std::string_view rest) {
        auto v = value(rest);
        if (!v) return false;
        auto c = RichText::parseColor(*v);
        if (!c) return false;
        _style.colors.push_back(*c);
        return true;
    }

    bool openSize(std::string_view rest) {
        auto v = value(rest);
        if (!v || v->empty()) return false;
        std::string_view s = *v;
        float n = 0.0f;
        float result = 0.0f;
        // Tested before the sign, so +50% is half the label's size and not a step up. The
        // enclosing size plays no part: 50% inside size=80 on a label of 40 gives 20.
        if (s.back() == '%') {
            if (!readFloat(s.substr(0, s.size() - 1), n)) return false;
            result = _base * n / 100.0f;
        } else if (s.front() == '+' || s.front() == '-') {
            if (!readFloat(s.substr(1), n)) return false;
            // Relative to the size in force, so nested steps add up: +10 inside +10 on a label of
            // 40 gives 60.
            result = size() + (s.front() == '+' ? n : -n);
        } else {
            if (s.size() > 2 && lower(s.substr(s.size() - 2)) == "px") s.remove_suffix(2);
            if (!readFloat(s, n)) return false;
            result = n;
        }
        // A step down can pass zero: -50 at size 40 becomes 0, not -10.
        if (result < 0.0f) result = 0.0f;
        _style.sizes.push_back(result);
        return true;
    }

    bool sprite(std::string_view rest) {
        RichTextRun r = styled();
        r.kind = RichTextRun::Kind::Sprite;
        const std::string_view trimmed = trim(rest);
        // The short form is tried first, then name, then index, so a name wins over an index. A
        // form that is present with a bad value refuses the tag instead of trying the next one.
        if (!trimmed.empty() && trimmed.front() == '=') {
            if (!readInt(trimmed.substr(1), r.spriteIndex) || r.spriteIndex < 0) return false;
        } else if (auto name = attribute(rest, "name")) {
            if (name->empty()) return false;
            r.spriteName = *name;
        } else if (auto index = attribute(rest, "index")) {
            if (!readInt(*index, r.spriteIndex) || r.spriteIndex < 0) return false;
        } else {
            return false;
        }
        // The values are checked above even when runs are not kept, so a malformed sprite stays in
        // the stripped text just as it does in the parsed one.
        if (_keepRuns) runs.push_back(std::move(r));
        return true;
    }

    float _base;
    bool _keepRuns;
    Style _style;
};

// Keys must be lower case, since parseColor lowers the name before comparing.
const std::pair<const char*, Color> namedColors[] = {
    {"black", {0, 0, 0, 1}},       {"blue", {0, 0, 1, 1}},         {"green", {0, 1, 0, 1}},
    {"orange", {1, 0.5f, 0, 1}},   {"purple", {0.63f, 0.13f, 0.94f, 1}}, {"red", {1, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},       {"yellow", {1, 1, 0, 1}},
};

}  // namespace

std::optional<Color> RichText::parseColor(std::string_view value) {
    value = unquote(value);
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') {
        const std::string name = lower(value);
        for (const auto& [n, c] : namedColors) {
            if (name == n) return c;
        }
        return std::nullopt;
    }
    value.remove_prefix(1);
    std::vector<int> digits;
    for (char ch : value) {
        const int d = hexDigit(ch);
        if (d < 0) return std::nullopt;
        digits.push_back(d);
    }
    auto pair = [&](std::size_t i) { return static_cast<float>(digits[i] * 16 + digits[i + 1]) / 255.0f; };
    // A single digit counts as if written twice: d * 17 is d * 16 + d, so F80 equals FF8800 and
    // its 8 gives 136 / 255.
    auto single = [&](std::size_t i) { return static_cast<float>(digits[i] * 17) / 255.0f; };
    // Four digits carry alpha last, as eight do. Any other length, a lone '#' included, is
    // refused.
    switch (digits.size()) {
        case 3: return Color{single(0), single(1), single(2), 1.0f};
        case 4: return Color{single(0), single(1), single(2), single(3)};
        case 6: return Color{pair(0), pair(2), pair(4), 1.0f};
        case 8: return Color{pair(0), pair(2), pair(4), pair(6)};
        default: return std::nullopt;
    }
}

std::vector<RichTextRun> RichText::parse(std::string_view text, float baseSize) {
    Parser p(baseSize, true);
    p.run(text);
    return std::move(p.runs);
}

std::string RichText::stripTags(std::string_view text) {
    // A base size of 0 will do here: sizes go into runs, which are not kept, and no tag is refused
    // for the size it results in.
    Parser p(0.0f, false);
    p.run(text);
    return std::move(p.plain);
}

}  // namespace engine
