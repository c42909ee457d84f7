/*
 * Checks the command-line parser directly on argument lists, without starting the program. A
 * parameterized suite feeds it lines it must refuse and looks at the error text, then plain tests
 * read accepted lines and the defaults. Parse reports failure through an empty result plus the
 * error string, which the accepting tests print when they fail.
 */
#include <gtest/gtest.h>

#include "app/app_options.h"

namespace {

using hexring::AppOptions;

// A command line to refuse, and the text its error has to contain.
struct BadLine {
    std::vector<std::string> args;
    std::string mentions;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter, so a
// failing case prints its arguments rather than raw bytes.
void PrintTo(const BadLine& line, std::ostream* os) {
    for (const auto& a : line.args) *os << a << ' ';
}

class BadCommandLines : public ::testing::TestWithParam<BadLine> {};

// The mention is searched for anywhere in the message, so its wording may change as long as the
// offending text stays in it and it remains a single line.
TEST_P(BadCommandLines, AreRefusedWithOneLineNamingTheProblem) {
    std::string error;
    EXPECT_FALSE(AppOptions::Parse(GetParam().args, error));
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

// The mention is the value where the value is at fault, as "ten" for --frames, and the flag where
// the flag is unknown, lacks its value or was given one it doesn't take, as --headless=yes. Cases
// are named by index because test names can't hold the dashes and dots of the arguments.
INSTANTIATE_TEST_SUITE_P(AppOptions, BadCommandLines,
                         ::testing::Values(BadLine{{"--bogus"}, "--bogus"}, BadLine{{"--frames"}, "--frames"},
                                           BadLine{{"--frames", "ten"}, "ten"}, BadLine{{"--frames", "-1"}, "-1"},
                                           BadLine{{"--seconds", "nan"}, "nan"}, BadLine{{"--seed", "1.5"}, "1.5"},
                                           BadLine{{"--log-level", "loud"}, "loud"},
                                           BadLine{{"--headless=yes"}, "--headless"}, BadLine{{"frames"}, "frames"},
                                           BadLine{{"--remote-config"}, "--remote-config"},
                                           BadLine{{"--print-config=1"}, "--print-config"},
                                           BadLine{{"--window", "540"}, "540"}, BadLine{{"--window", "540x"}, "540x"},
                                           BadLine{{"--window", "0x960"}, "0x960"}, BadLine{{"--window", "-540x960"}, "-540x960"},
                                           BadLine{{"--window", "540x960x2"}, "540x960x2"},
                                           BadLine{{"--window", "99999x960"}, "99999x960"},
                                           BadLine{{"--screenshot"}, "--screenshot"}, BadLine{{"--scene", "a.json"}, "--scene"},
                                           BadLine{{"--autoplay", "0"}, "0"}, BadLine{{"--autoplay", "2.5"}, "2.5"},
                                           BadLine{{"--level-timeout", "0"}, "0"},
                                           BadLine{{"--level-timeout", "inf"}, "inf"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(AppOptions, ReadsEveryFlag) {
    std::string error;
    // Mixes both spellings of a value, "--seed 99" and "--seconds=2.5", and puts --print-config
    // before another flag to show that it doesn't swallow what follows.
    auto o = AppOptions::Parse({"--headless", "--frames", "12", "--seconds=2.5", "--seed", "99", "--log-level", "info",
                                "--remote-config", "remote.json", "--print-config", "--autoplay", "3", "--level-timeout=45"},
                               error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 12);
    // Exact comparison works here because 2.5 has an exact binary form.
    EXPECT_EQ(o->seconds, 2.5);
    EXPECT_EQ(o->seed, 99u);
    EXPECT_EQ(o->logLevel, engine::LogLevel::Info);
    EXPECT_EQ(o->remoteConfig, "remote.json");
    EXPECT_TRUE(o->printConfig);
    EXPECT_EQ(o->autoplay, 3);
    EXPECT_EQ(o->levelTimeout, 45.0);
}

// Zero means no bot only as the default; an explicit "--autoplay 0" is among the refused lines
// above. The level timeout is in seconds, so 600 is the ten minutes.
TEST(AppOptions, WithoutFlagsNoBotPlaysAndALevelMayLastTenMinutes) {
    std::string error;
    auto o = AppOptions::Parse({}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->autoplay, 0);
    EXPECT_EQ(o->levelTimeout, 600.0);
}

TEST(AppOptions, TheWindowFlags) {
    std::string error;
    auto defaults = AppOptions::Parse({}, error);
    ASSERT_TRUE(defaults) << error;
    EXPECT_EQ(defaults->windowWidth, 540);
    EXPECT_EQ(defaults->windowHeight, 960);
    EXPECT_TRUE(defaults->screenshot.empty());

    auto o = AppOptions::Parse({"--window", "720x1280", "--screenshot=shot.png"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->windowWidth, 720);
    EXPECT_EQ(o->windowHeight, 1280);
    EXPECT_EQ(o->screenshot, "shot.png");
    // Asking for a screenshot doesn't switch the window off.
    EXPECT_FALSE(o->headless);
}

}  // namespace
