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

#include <stb_image.h>

#include "engine/data/json_value.h"
#include "support/shell_command.h"
#include "support/temporary_folder.h"

namespace {

using Rgb = std::array<float, 3>;

bool onPath(const char* program) { return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0; }

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    Rgb at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {static_cast<float>(rgb[i]), static_cast<float>(rgb[i + 1]), static_cast<float>(rgb[i + 2])};
    }
};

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

bool near(Rgb got, Rgb want, float tolerance) {
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(got[i] - want[i]) > tolerance) return false;
    }
    return true;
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
    if (!onPath("xvfb-run") || !onPath("Xvfb")) GTEST_SKIP() << "xvfb-run or Xvfb is not installed; the window is not tried";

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
    // second-long dissolve are over. The leak checker stays off for the window's process only (Mesa,
    // X11 and SDL keep memory to the end that is not ours); every other check stays on.
    const char* inherited = std::getenv("ASAN_OPTIONS");
    const std::string asan = std::string(inherited && *inherited ? inherited + std::string(":") : "") + "detect_leaks=0";
    const Outcome r = runShell("xvfb-run -a -s '-screen 0 800x1100x24' env SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS='" +
                      asan + "' " + HEXRING_EXE + " --window 540x960 --frames 150 --seed 1 --log-level error --data-dir " +
                      (folder / "data").string() + " --screenshot " + png.string() + " 2>&1");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("headless"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << r.output;

    Picture pic;
    int channels = 0;
    unsigned char* data = stbi_load(png.string().c_str(), &pic.width, &pic.height, &channels, 3);
    ASSERT_NE(data, nullptr) << r.output;
    pic.rgb.assign(data, data + static_cast<std::size_t>(pic.width) * pic.height * 3);
    stbi_image_free(data);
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
