#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <stb_image.h>

namespace {

bool onPath(const char* program) { return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0; }

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    std::array<int, 3> at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

bool near(std::array<int, 3> got, std::array<int, 3> want, int tolerance) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(got[i] - want[i]) > tolerance) return false;
    }
    return true;
}

// Colours of the demo scene (tests/frontend/data/demo_scene.json), in bytes.
constexpr std::array<int, 3> sky{102, 166, 242};      // the camera's background, 0.40 0.65 0.95
constexpr std::array<int, 3> player{242, 38, 26};     // the unlit capsule, 0.95 0.15 0.10
constexpr std::array<int, 3> playButton{38, 191, 64};  // 0.15 0.75 0.25 at a group alpha of 0.9

// The real window under a virtual display: a few frames of a scene, then the screenshot, which
// must show the scene where its camera and its canvas put things.
TEST(WindowScreenshot, ShowsTheSkyThePlayerAndTheUi) {
    if (!onPath("xvfb-run") || !onPath("Xvfb")) GTEST_SKIP() << "xvfb-run or Xvfb is not installed; the window is not tried";
    const auto folder = std::filesystem::temp_directory_path() / ("hexring-shot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto png = folder / "shot.png";
    // The leak checker stays off for the window's process only: Mesa, X11 and SDL keep memory
    // to the end that is not ours. The other checks stay on.
    const std::string command = "xvfb-run -a -s '-screen 0 800x1100x24' env SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 "
                                "ASAN_OPTIONS=detect_leaks=0 " +
                                std::string(HEXRING_EXE) + " --scene " + HEXRING_DEMO_SCENE +
                                " --window 540x960 --frames 12 --seed 1 --log-level error --data-dir " +
                                (folder / "data").string() + " --screenshot " + png.string() + " 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    const int raw = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << output;
    EXPECT_EQ(output.find("headless"), std::string::npos) << output;

    Picture pic;
    int channels = 0;
    unsigned char* data = stbi_load(png.string().c_str(), &pic.width, &pic.height, &channels, 3);
    ASSERT_NE(data, nullptr) << output;
    pic.rgb.assign(data, data + static_cast<std::size_t>(pic.width) * pic.height * 3);
    stbi_image_free(data);
    std::filesystem::remove_all(folder);
    ASSERT_EQ(pic.width, 540);
    ASSERT_EQ(pic.height, 960);

    // Not blank: many colours, and the scene's own at their places.
    std::set<int> colours;
    for (int y = 0; y < pic.height; y += 7) {
        for (int x = 0; x < pic.width; x += 7) {
            const auto c = pic.at(x, y);
            colours.insert(c[0] << 16 | c[1] << 8 | c[2]);
        }
    }
    EXPECT_GT(colours.size(), 20u);
    EXPECT_TRUE(near(pic.at(20, 250), sky, 3)) << "sky at the upper left";
    EXPECT_TRUE(near(pic.at(520, 250), sky, 3)) << "sky at the upper right";
    EXPECT_TRUE(near(pic.at(270, 540), player, 3)) << "the player in the middle, below the horizon";
    EXPECT_TRUE(near(pic.at(150, 840), playButton, 12)) << "the play button low in the middle";
    const auto bar = pic.at(270, 60);
    EXPECT_LT(bar[0] + bar[1] + bar[2], 150) << "the dark top bar";
}

}  // namespace
