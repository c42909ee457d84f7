#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/json_value.h"
#include "support/picture.h"
#include "support/shell_command.h"
#include "support/temporary_folder.h"
#include "support/virtual_display.h"

namespace {

using testing_support::near;
using testing_support::Picture;
using testing_support::Rgb;

Rgb bytes(const engine::Json& color) {
    return {color.value("r", 0.0f) * 255.0f, color.value("g", 0.0f) * 255.0f, color.value("b", 0.0f) * 255.0f};
}

// The colours the game scene's document gives its camera's background and the player's shapes.
struct SceneColours {
    std::optional<Rgb> sky;
    std::vector<Rgb> player;
};

void read(const engine::Json& object, bool inPlayer, SceneColours& out) {
    const bool player = inPlayer || object.value("tag", "") == "Player";
    for (const auto& c : object.value("components", engine::Json::array())) {
        const auto fields = c.value("fields", engine::Json::object());
        if (c.value("type", "") == "Camera" && object.value("tag", "") == "MainCamera" && fields.contains("backgroundColor")) {
            out.sky = bytes(fields["backgroundColor"]);
        }
        if (player && c.value("type", "") == "MeshRenderer" && fields.contains("color")) out.player.push_back(bytes(fields["color"]));
    }
    for (const auto& child : object.value("children", engine::Json::array())) read(child, player, out);
}

// A lit surface of `base` shows it darkened by its shading, never brightened past it.
bool shadeOf(Rgb got, Rgb base) {
    const float bb = base[0] * base[0] + base[1] * base[1] + base[2] * base[2];
    if (bb <= 0.0f) return false;
    const float k = (got[0] * base[0] + got[1] * base[1] + got[2] * base[2]) / bb;
    if (k < 0.4f || k > 1.02f) return false;
    return near(got, {base[0] * k, base[1] * k, base[2] * k}, 4.0f);
}

using Outcome = testing_support::CommandResult;
using testing_support::runShell;

// The real game in the real window under a virtual display: the loading screen, the game scene
// loading behind it and dissolving into view, then the screenshot of the last frame, which must
// show the scene: its sky, and the player low in the middle where the cameras put it.
TEST(WindowScreenshot, ShowsTheGameSceneWithItsSkyAndThePlayer) {
    if (!testing_support::virtualDisplayAvailable()) GTEST_SKIP() << "xvfb-run or Xvfb is not installed; the window is not tried";

    SceneColours colours;
    {
        std::ifstream in(std::string(HEXRING_CONTENT_DIR) + "/Scenes/Game.json");
        ASSERT_TRUE(in) << "no game scene in " << HEXRING_CONTENT_DIR;
        const auto document = engine::Json::parse(in);
        for (const auto& root : document.at("roots")) read(root, false, colours);
    }
    ASSERT_TRUE(colours.sky) << "the game scene's main camera has no background colour";
    ASSERT_FALSE(colours.player.empty()) << "the game scene's player has no coloured shapes";

    const testing_support::TemporaryFolder folder("hexring-shot");
    const auto png = folder / "shot.png";
    // A bounded run steps 1/60 s a frame, so 150 frames are 2.5 s of the game: the load and the
    // second-long dissolve are over.
    const Outcome r = runShell(testing_support::onVirtualDisplay() + HEXRING_EXE +
                               " --window 540x960 --frames 150 --seed 1 --log-level error --data-dir " + (folder / "data").string() +
                               " --screenshot " + png.string() + " 2>&1");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("headless"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << r.output;

    const std::optional<Picture> shot = Picture::load(png);
    ASSERT_TRUE(shot) << r.output;
    const Picture& pic = *shot;
    ASSERT_EQ(pic.width, 540);
    ASSERT_EQ(pic.height, 960);

    // Not blank: many colours.
    std::set<int> seen;
    for (int y = 0; y < pic.height; y += 5) {
        for (int x = 0; x < pic.width; x += 5) {
            const Rgb c = pic.at(x, y);
            seen.insert(static_cast<int>(c[0]) << 16 | static_cast<int>(c[1]) << 8 | static_cast<int>(c[2]));
        }
    }
    EXPECT_GT(seen.size(), 30u);

    // The sky shows in the corners just below the menu's top bar (80 of the shot's 960 rows), above
    // the track and the scenery: the loading screen is gone.
    for (const auto& [x, y] : {std::pair{4, 88}, std::pair{535, 88}, std::pair{4, 104}, std::pair{535, 104}}) {
        EXPECT_TRUE(near(pic.at(x, y), *colours.sky, 2.0f)) << "sky at " << x << ", " << y;
    }

    // The player: its colour, shaded, gathered low in the middle of the screen.
    long count = 0;
    double sumX = 0, sumY = 0;
    for (int y = 0; y < pic.height; ++y) {
        for (int x = 0; x < pic.width; ++x) {
            const Rgb c = pic.at(x, y);
            for (const Rgb& base : colours.player) {
                if (!shadeOf(c, base)) continue;
                ++count;
                sumX += x;
                sumY += y;
                break;
            }
        }
    }
    ASSERT_GT(count, 500) << "the player's colours hardly show";
    EXPECT_NEAR(sumX / count, pic.width / 2.0, pic.width / 8.0) << "the player stands in the middle";
    EXPECT_GT(sumY / count, pic.height * 0.5) << "the player stands in the lower half";
    EXPECT_LT(sumY / count, pic.height * 0.9) << "the player stands above the bottom edge";
}

}  // namespace
