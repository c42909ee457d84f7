/*
 * Checks how marked-up text is split into runs of one style, how it is stripped to plain text, and
 * how its size is measured. Table cases parse a string at base size 40 and compare the runs in a
 * short form that also covers sprites. The last tests measure parsed runs and then check the text
 * component, which takes its plain text and preferred size from the markup or from the raw string.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/font_metrics.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace {

using engine::Color;
using engine::RichText;
using engine::RichTextRun;

// One run written short: text (or "[sprite:name]" / "[sprite#index]"), colour, size.
struct RunView {
    std::string what;
    // Empty when no colour tag is in force, which is not the same as a run explicitly given some
    // colour.
    std::optional<Color> color;
    float size;
    // Compares every member exactly, floats included, so the expected colours must match what the
    // parser computes to the last digit.
    bool operator==(const RunView&) const = default;
};

void PrintTo(const RunView& r, std::ostream* os) {
    *os << "{" << r.what << ", " << (r.color ? "coloured" : "plain") << ", " << r.size << "}";
}

std::vector<RunView> view(const std::vector<RichTextRun>& runs) {
    std::vector<RunView> out;
    for (const auto& r : runs) {
        std::string what = r.text;
        if (r.kind == RichTextRun::Kind::Sprite) {
            // A negative index means that the sprite was chosen by name.
            what = r.spriteIndex >= 0 ? "[sprite#" + std::to_string(r.spriteIndex) + "]" : "[sprite:" + r.spriteName + "]";
        }
        out.push_back({what, r.color, r.size});
    }
    return out;
}

struct MarkupCase {
    const char* name;
    const char* markup;
    std::vector<RunView> runs;
    // What stripTags must return: sprites vanish, while tags that are not understood remain as
    // text.
    const char* plain;
};

void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.name; }

class Markup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(Markup, ParsesIntoStyledRunsAndStripsToPlainText) {
    const MarkupCase& c = GetParam();
    EXPECT_EQ(view(RichText::parse(c.markup, 40)), c.runs);
    EXPECT_EQ(RichText::stripTags(c.markup), c.plain);
}

const Color red{1, 0, 0, 1};
// Hex 80 is 128, and 128 / 255 gives 0.5019608.
const Color teal{0, 0.5019608f, 0.5019608f, 1};
const Color halfGreen{0, 1, 0, 0.5019608f};

// Relative sizes build on the size in force: +10 takes 40 to 50, then -20 takes that 50 to 30.
// Closing a tag returns to the value before it, so after the inner colour ends the text is red
// again. Rejected tags join the text around them in one run, and a stray closing tag is dropped
// without splitting the run.
INSTANTIATE_TEST_SUITE_P(
    Tags, Markup,
    ::testing::Values(
        MarkupCase{"PlainText", "Hello", {{"Hello", std::nullopt, 40}}, "Hello"},
        MarkupCase{"ColourByHex", "a<color=#008080>b</color>c",
                   {{"a", std::nullopt, 40}, {"b", teal, 40}, {"c", std::nullopt, 40}}, "abc"},
        MarkupCase{"ColourWithAlphaQuoted", "<color=\"#00FF0080\">x", {{"x", halfGreen, 40}}, "x"},
        MarkupCase{"ColourByNameAnyCase", "<COLOR=Red>x</Color>", {{"x", red, 40}}, "x"},
        MarkupCase{"ShortHex", "<color=#F00>x</color>", {{"x", red, 40}}, "x"},
        MarkupCase{"NestedColoursUnwind", "<color=red>a<color=#008080>b</color>c</color>d",
                   {{"a", red, 40}, {"b", teal, 40}, {"c", red, 40}, {"d", std::nullopt, 40}}, "abcd"},
        MarkupCase{"AbsoluteSize", "<size=60>Big</size>small", {{"Big", std::nullopt, 60}, {"small", std::nullopt, 40}},
                   "Bigsmall"},
        MarkupCase{"PercentAndRelativeSizes", "<size=50%>a</size><size=+10>b<size=-20>c",
                   {{"a", std::nullopt, 20}, {"b", std::nullopt, 50}, {"c", std::nullopt, 30}}, "abc"},
        MarkupCase{"SpriteByName", "x<sprite name=coin>y",
                   {{"x", std::nullopt, 40}, {"[sprite:coin]", std::nullopt, 40}, {"y", std::nullopt, 40}}, "xy"},
        MarkupCase{"SpriteByQuotedNameWithOtherAttributes", "<sprite name=\"gem blue\" tint=1>",
                   {{"[sprite:gem blue]", std::nullopt, 40}}, ""},
        MarkupCase{"SpriteByIndex", "<sprite index=3><sprite=7>",
                   {{"[sprite#3]", std::nullopt, 40}, {"[sprite#7]", std::nullopt, 40}}, ""},
        MarkupCase{"SpriteTakesTheSizeInForce", "<size=80><sprite index=0></size>", {{"[sprite#0]", std::nullopt, 80}}, ""},
        MarkupCase{"UnknownTagStaysText", "<wave>hi</wave>", {{"<wave>hi</wave>", std::nullopt, 40}}, "<wave>hi</wave>"},
        MarkupCase{"BadValuesStayText", "<color=#12>a<size=big>b<sprite index=-1>",
                   {{"<color=#12>a<size=big>b<sprite index=-1>", std::nullopt, 40}}, "<color=#12>a<size=big>b<sprite index=-1>"},
        MarkupCase{"UnclosedBracketAndStrayCloser", "1 < 2</color> >", {{"1 < 2 >", std::nullopt, 40}}, "1 < 2 >"},
        MarkupCase{"LineBreakTag", "a<br>b", {{"a\nb", std::nullopt, 40}}, "a\nb"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FontMetricsTest, MeasuresCharactersSpritesAndLines) {
    using engine::FontMetrics;
    EXPECT_EQ(FontMetrics::measure(RichText::parse("abcd", 40), 40), (engine::Vector2{80, 48}));
    // A sprite is one font size wide; the tallest size on a line sets its height.
    EXPECT_EQ(FontMetrics::measure(RichText::parse("ab<sprite=0><size=80>c", 40), 40), (engine::Vector2{40 + 40 + 40, 96}));
    // The trailing line break opens a third, empty line that still counts for height. The width is
    // that of the longest line, three characters of 20.
    EXPECT_EQ(FontMetrics::measure(RichText::parse("abc\nab\n", 40), 40), (engine::Vector2{60, 48 * 3}));
    // Characters, not bytes.
    EXPECT_EQ(FontMetrics::characterCount("h\xC3\xA9llo \xE2\x82\xAC"), 7);
    // Empty text yields no line at all, so its height is 0 and not 48.
    EXPECT_EQ(FontMetrics::measure(RichText::parse("", 40), 40), (engine::Vector2{0, 0}));
}

class Labels : public ui_testing::UiTest {};

TEST_F(Labels, PreferredSizeFollowsTheMarkupOnlyWhenRichTextIsOn) {
    auto& root = canvas();
    auto& label = box(root.gameObject(), "label", {540, 960}, {100, 100}).gameObject().addComponent<engine::Text>();
    label.setFontSize(20);
    label.setText("<color=red>12</color>345");
    EXPECT_EQ(label.plainText(), "12345");
    EXPECT_EQ(label.preferredSize(), (engine::Vector2{50, 24}));
    label.setRichText(false);
    EXPECT_EQ(label.plainText(), "<color=red>12</color>345");
    // With markup off the tags count as ordinary characters: 11 + 2 + 8 + 3 = 24, each 10 wide at
    // font size 20.
    EXPECT_EQ(label.preferredWidth(), 10.0f * 24);
    // A negative size is refused: the label keeps 20 and logs one error.
    label.setFontSize(-3);
    EXPECT_EQ(label.fontSize(), 20.0f);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "font size"), 1u);
}

}  // namespace
