/*
 * Covers both ends of a screenshot: turning a frame read back from the screen into an upright
 * picture with alpha, and writing a picture as a PNG. Written files are decoded again with
 * stb_image and compared byte for byte. Failures must return false, log an error and leave no file
 * in the test's folder.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include <stb_image.h>

#include "engine/log.h"
#include "frontend/screenshot.h"
#include "support/content_folder.h"

namespace {

using frontend::Screenshot;

class Screenshots : public ::testing::Test {
protected:
    // The log is emptied because tests here count its entries, and those of an earlier test would
    // be counted too.
    void SetUp() override {
        engine::Log::clear();
        engine::Log::setStderrLevel(engine::LogLevel::Exception);
    }

    // 3 x 2 pixels, each its own colour.
    static Screenshot picture() {
        Screenshot shot;
        shot.width = 3;
        shot.height = 2;
        // Red runs 0, 40, 80 in the top row and 120, 160, 200 in the bottom one, so a swapped
        // pixel or row shows.
        for (int i = 0; i < 6; ++i) shot.rgba.insert(shot.rgba.end(), {static_cast<std::uint8_t>(40 * i), 7, 200, 255});
        return shot;
    }

    testing_support::ContentFolder folder;
};

TEST_F(Screenshots, AreWrittenAsPngsWithTheirRowsInOrderOverAnOldFile) {
    const auto file = folder.root() / "shot.png";
    // The unnamed stream closes at the end of this statement, so the old file is complete before
    // it is replaced.
    std::ofstream(file) << "an older file";
    ASSERT_TRUE(picture().writePng(file));

    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels gives 3 x 2 x 4 = 24 bytes in the layout of rgba; stb owns the buffer
    // until it is freed below.
    unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    const auto want = picture().rgba;
    EXPECT_TRUE(std::equal(want.begin(), want.end(), data));
    stbi_image_free(data);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.root()), {}), 1) << "no temporary file is left";
}

// Three pixels a row, so that a row is no whole number of words; the rows come bottom first.
TEST_F(Screenshots, OfAReadBackFrameAreTheRightWayUpAndOpaque) {
    Screenshot::ReadBack frame;
    frame.width = 3;
    frame.height = 2;
    for (int i = 0; i < 6; ++i) frame.rgb.insert(frame.rgb.end(), {static_cast<std::uint8_t>(40 * i), 7, 200});
    const Screenshot shot = Screenshot::of(frame);
    EXPECT_EQ(shot.width, 3);
    EXPECT_EQ(shot.height, 2);
    // The frame's first row, 0, 40, 80, ends up last, and each pixel gains an alpha of 255.
    const std::vector<std::uint8_t> topRowFirst{120, 7, 200, 255, 160, 7, 200, 255, 200, 7, 200, 255,
                                                0,   7, 200, 255, 40,  7, 200, 255, 80,  7, 200, 255};
    EXPECT_EQ(shot.rgba, topRowFirst);

    EXPECT_TRUE(Screenshot::of(Screenshot::ReadBack{}).isEmpty()) << "no frame was read";
    // 3 x 2 pixels of three bytes need 18, so with 10 the frame is refused as a whole rather than
    // read past its end.
    frame.rgb.resize(10);
    EXPECT_TRUE(Screenshot::of(frame).isEmpty()) << "a frame shorter than its size says";
}

TEST_F(Screenshots, ThatCannotBeWrittenAreLoggedAndLeaveNothing) {
    EXPECT_FALSE(picture().writePng(folder.root() / "no-such-folder" / "shot.png"));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "no-such-folder"), 1u);

    // A default screenshot holds no pixels and is turned down with its own message.
    EXPECT_FALSE(Screenshot{}.writePng(folder.root() / "empty.png"));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "No frame was drawn"), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(folder.root()));
}

}  // namespace
