/*
 * Checks that a set of fonts loads from its default folder, and that one damaged file makes it
 * fall back as a whole. The parameterised test copies the folder, spoils one file in the copy and
 * builds the set from there, then reads both the set and the log. Where the DejaVu fonts are not
 * installed, the tests are skipped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <imgui.h>

#include "engine/log.h"
#include "frontend/font_set.h"
#include "support/content_folder.h"

namespace {

struct Damage {
    const char* name;
    const char* file;
    // The word "half" is a marker, not content: the test replaces it with the first half of the
    // real file.
    std::string bytes;  // what the file holds instead
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedFonts : public ::testing::TestWithParam<Damage> {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(frontend::FontSet::defaultFolder() / "DejaVuSans.ttf")) GTEST_SKIP() << "no DejaVu fonts here";
        // The test expects exactly one matching error, so entries left by earlier tests must go
        // first.
        engine::Log::clear();
        engine::Log::setStderrLevel(engine::LogLevel::Exception);
    }
};

// A font file that is not one, or is cut short, leaves the labels on the built-in face instead of
// stopping the game.
TEST_P(DamagedFonts, FallBackToTheBuiltInFace) {
    testing_support::ContentFolder folder;
    std::filesystem::copy(frontend::FontSet::defaultFolder(), folder.root(), std::filesystem::copy_options::recursive);
    const auto damaged = folder.root() / GetParam().file;
    std::string bytes = GetParam().bytes;
    // Both the bytes and the size are read before the write below replaces the file. A file of
    // 1000 bytes would keep its first 500.
    if (bytes == "half") bytes = testing_support::readFile(damaged).substr(0, std::filesystem::file_size(damaged) / 2);
    testing_support::writeFile(damaged, bytes);

    // Declared before the set that is built on it, so it is destroyed after it.
    ImFontAtlas atlas;
    frontend::FontSet fonts(atlas, folder.root());
    EXPECT_FALSE(fonts.usesDejaVu());
    ASSERT_NE(fonts.face(true, true), nullptr);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, damaged.string() + " is damaged"), 1u);
}

// Each row spoils a different file. The last one passes its length because a string made from the
// literal alone would end at the first zero byte.
INSTANTIATE_TEST_SUITE_P(Fonts, DamagedFonts,
                         ::testing::Values(Damage{"Text", "DejaVuSans.ttf", "not a font at all"},
                                           Damage{"Empty", "DejaVuSans-Bold.ttf", ""},
                                           Damage{"CutInHalf", "DejaVuSans-Oblique.ttf", "half"},
                                           Damage{"HeaderOnly", "DejaVuSans-BoldOblique.ttf",
                                                  std::string("\0\1\0\0\0\x20\0\0\0\0\0\0", 12)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Fonts, TheShippedFacesAreUsable) {
    if (!std::filesystem::exists(frontend::FontSet::defaultFolder() / "DejaVuSans.ttf")) GTEST_SKIP() << "no DejaVu fonts here";
    ImFontAtlas atlas;
    frontend::FontSet fonts(atlas);
    EXPECT_TRUE(fonts.usesDejaVu());
    EXPECT_NE(fonts.face(false, false), fonts.face(true, false));
}

}  // namespace
