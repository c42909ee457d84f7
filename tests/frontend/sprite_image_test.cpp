/*
 * Writes small PNG and JSON files into a content folder made for each test, loads them back
 * through SpriteImage::load and checks pixel order, border and logged errors. Errors are counted
 * through static log functions, so SetUp clears the log first; otherwise counts would carry over
 * between tests.
 */
#include <gtest/gtest.h>

#include <stb_image_write.h>

#include "engine/log.h"
#include "frontend/sprite_image.h"
#include "support/content_folder.h"

namespace {

using frontend::SpriteImage;

class SpriteImages : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::clear(); }
    // Writes an opaque RGBA picture whose red is 200 except in its first pixel. The folder is
    // created first, so a name with a slash such as "ui/panel" works.
    void writePng(const std::string& name, int w, int h) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h * 4));
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = 200;
            pixels[i + 3] = 255;
        }
        pixels[0] = 10;  // the top-left pixel, to tell the rows apart
        const auto file = content.root() / "sprites" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(stbi_write_png(file.string().c_str(), w, h, 4, pixels.data(), w * 4));
    }
    testing_support::ContentFolder content;
};

TEST_F(SpriteImages, LoadWithTheirPixelsTopRowFirstAndTheirBorder) {
    writePng("ui/panel", 16, 8);
    testing_support::writeFile(content.root() / "sprites/ui/panel.json",
                               R"({"border": {"left": 4, "bottom": 2, "right": 4, "top": -3}})");
    const auto image = SpriteImage::load(content.root(), "ui/panel");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 16);
    EXPECT_EQ(image->height, 8);
    // Index 0 is the red of the first pixel, index 4 that of its right neighbour; rows loaded
    // bottom first would give 200 at index 0.
    EXPECT_EQ(image->rgba[0], 10);
    EXPECT_EQ(image->rgba[4], 200);
    EXPECT_EQ(image->border.left, 4);
    EXPECT_EQ(image->border.bottom, 2);
    EXPECT_EQ(image->border.top, 0);  // a negative side reads as none
}

TEST_F(SpriteImages, MissingBrokenOrEscapingSpritesAreLoggedAndNone) {
    EXPECT_FALSE(SpriteImage::load(content.root(), "icons/none"));
    testing_support::writeFile(content.root() / "sprites/broken.png", "not a png");
    EXPECT_FALSE(SpriteImage::load(content.root(), "broken"));
    EXPECT_FALSE(SpriteImage::load(content.root(), "../secrets"));
    EXPECT_FALSE(SpriteImage::load(content.root(), "/etc/passwd"));
    // Four failed loads, four errors: a silent failure or a doubled message would change the
    // count.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 4u);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "icons/none"), 1u);
    // A settings file that does not read leaves the sprite usable, without a border.
    writePng("plain", 4, 4);
    testing_support::writeFile(content.root() / "sprites/plain.json", "[1, 2]");
    const auto plain = SpriteImage::load(content.root(), "plain");
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->border.isEmpty());
}

}  // namespace
