/*
 * Checks how numbers, vectors, colours and text are blended from a start to an end. Apart from the
 * fixed-start case, the tweens read and write their variable through getter and setter lambdas
 * that hold references, so a local variable must outlive the stepping. Ends are compared exactly,
 * fractional values on the way with a tolerance.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/tween/tweens.h"
#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::Tweens;

class Values : public tween_testing::TweenTest {};

TEST_F(Values, EveryValueKindBlendsAndLandsExactlyOnItsEnd) {
    int whole = 0;
    long long money = 1000;
    double precise = 0.0;
    engine::Vector2 flat;
    engine::Color colour = engine::Color::white();
    Tweens::to<int>([&] { return whole; }, [&](int v) { whole = v; }, 10, 0.5f).setEase(Ease::Linear);
    Tweens::to<long long>([&] { return money; }, [&](long long v) { money = v; }, 2000, 0.5f).setEase(Ease::Linear);
    Tweens::to<double>([&] { return precise; }, [&](double v) { precise = v; }, 0.1, 0.5f).setEase(Ease::Linear);
    Tweens::to<engine::Vector2>([&] { return flat; }, [&](engine::Vector2 v) { flat = v; }, {4, -2}, 0.5f)
        .setEase(Ease::Linear);
    Tweens::to<engine::Color>([&] { return colour; }, [&](engine::Color c) { colour = c; }, engine::Color::green(),
                              0.5f)
        .setEase(Ease::Linear);
    // 9 of 30 frames: 0.3 of 10 is 3, 1000 + 0.3 * 1000 is 1300, and red falls from 1 to 0.7 while
    // green is 1 at both ends.
    step(9);  // 0.3 of the way
    EXPECT_EQ(whole, 3);
    EXPECT_EQ(money, 1300);
    EXPECT_NEAR(precise, 0.03, 1e-6);
    EXPECT_NEAR(flat.x, 1.2f, 1e-5);
    EXPECT_NEAR(colour.r, 0.7f, 1e-5);
    EXPECT_EQ(colour.g, 1.0f);
    step(21);
    EXPECT_EQ(whole, 10);
    EXPECT_EQ(money, 2000);
    // The end must stay a double throughout; 0.1 passed through a float would not compare equal.
    EXPECT_EQ(precise, 0.1);
    EXPECT_EQ(flat, (engine::Vector2{4, -2}));
    EXPECT_EQ(colour, engine::Color::green());
}

TEST_F(Values, RelativeEndIsAnOffsetFromTheStartValue) {
    value = 3.0f;
    valueTo(2.0f, 0.5f).setRelative();
    step(30);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(Values, FixedStartValueTweenHandsEachStepOver) {
    std::vector<float> seen;
    // 0.05 seconds is three frames, and the setter hears one value in each; the start value 0 is
    // not reported, so the first entry is already a third.
    Tweens::value(0.0f, 1.0f, 0.05f, [&](float v) { seen.push_back(v); }).setEase(Ease::Linear);
    step(3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 1.0f / 3.0f, 1e-5);
    EXPECT_EQ(seen[2], 1.0f);
}

struct TextCase {
    const char* name;
    std::string from;
    std::string to;
    std::vector<std::string> frames;  // the text after each of the frames, a tween of that many frames
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// The number of steps follows the longer of the two texts. After k characters the result is the
// first k of the end, followed by the start without its first k: "Loading" to "Go" at k = 4 gives
// "Go" + "ing". A tag costs no step of its own and a two-byte letter counts as one, so no frame
// holds half of either.
const std::vector<TextCase> kTexts = {
    {"GrowsFromEmpty", "", "Hello", {"H", "He", "Hel", "Hell", "Hello"}},
    {"ReplacesCharacterByCharacter", "abcd", "WXYZ", {"Wbcd", "WXcd", "WXYd", "WXYZ"}},
    {"LongerStartFadesOut", "Loading", "Go", {"Goading", "Goading", "Goding", "Going", "Gong", "Gog", "Go"}},
    {"ClearsToEmpty", "abc", "", {"bc", "c", ""}},
    {"TagsComeWholeWithTheNextCharacter", "", "<b>ab</b>c", {"<b>a", "<b>ab</b>c"}},
    {"MultiByteCharactersStayWhole", "", "\xC3\xA9t\xC3\xA9", {"\xC3\xA9", "\xC3\xA9t", "\xC3\xA9t\xC3\xA9"}},
};

class Text : public tween_testing::TweenTest, public testing::WithParamInterface<TextCase> {};

TEST_P(Text, RevealsTheEndTextCharacterByCharacter) {
    const TextCase& c = GetParam();
    std::string text = c.from;
    const auto frames = static_cast<float>(c.frames.size());
    Tweens::to<std::string>([&] { return text; }, [&](std::string s) { text = std::move(s); }, c.to, frames / 60.0f)
        .setEase(Ease::Linear);
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        step();
        EXPECT_EQ(text, c.frames[i]) << "frame " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Strings, Text, testing::ValuesIn(kTexts),
                         [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

}  // namespace
