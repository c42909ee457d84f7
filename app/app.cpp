#include "app/app.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "app/autoplay.h"
#include "engine/engine.h"
#include "engine/json_value.h"
#include "engine/object_document.h"
#include "frontend/frontend.h"
#include "game/foundation/remote_config_loader.h"
#include "game/game_scenes.h"

namespace hexring {
namespace {

std::atomic<bool> g_stop{false};

// A real frame longer than this (a stall, a debugger) is taken as this long, so the game does not leap.
constexpr double longestFrame = 0.1;

bool limitReached(const AppOptions& options, const engine::Engine& e) {
    if (options.frames && e.clock().frameCount() >= *options.frames) return true;
    if (options.seconds && e.clock().unscaledTime() >= *options.seconds) return true;
    return false;
}

// After each frame: the bot plays on, and ends the run once it is done; --print-config prints once
// the configuration is applied and ends the run. The run's exit status when it ends here.
std::optional<int> afterFrame(const AppOptions& options, engine::Engine& e, std::optional<Autoplay>& bot) {
    if (bot) {
        bot->afterFrame(e);
        if (bot->finished()) {
            e.quit();
            return bot->exitStatus();
        }
    }
    if (options.printConfig && RemoteConfigLoader::IsSettled()) {
        std::printf("%s\n", RemoteConfigLoader::ResolvedConfiguration().dump().c_str());
        std::fflush(stdout);
        e.quit();
        return 0;
    }
    return std::nullopt;
}

int endOfRun(const AppOptions& options, engine::Engine& e) {
    e.quit();
    if (options.printConfig) {
        std::fprintf(stderr, "hexring: the run ended before the remote configuration was applied; nothing printed\n");
        return 1;
    }
    return 0;
}

// The window, or none (said in one line) when there is no desktop or it cannot open.
std::unique_ptr<frontend::Frontend> openWindow(const AppOptions& options, engine::Engine& e) {
    if (options.headless) return nullptr;
    if (!frontend::Display::desktopAvailable()) {
        std::fprintf(stderr, "hexring: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); running headless\n");
        return nullptr;
    }
    frontend::Frontend::Settings settings;
    settings.display.width = options.windowWidth;
    settings.display.height = options.windowHeight;
    settings.keepFrames = !options.screenshot.empty();
    std::string error;
    auto window = frontend::Frontend::open(e, settings, error);
    if (!window) std::fprintf(stderr, "hexring: %s; running headless\n", error.c_str());
    return window;
}

int runHeadless(const AppOptions& options, engine::Engine& e) {
    e.setBatchMode(true);
    e.startUp();
    std::optional<Autoplay> bot;
    if (options.autoplay > 0) bot.emplace(options.autoplay, options.levelTimeout, stdout);
    while (!limitReached(options, e) && !e.quitRequested() && !g_stop) {
        e.step(App::headlessStep);
        if (auto status = afterFrame(options, e, bot)) return *status;
    }
    return endOfRun(options, e);
}

int runWindowed(const AppOptions& options, engine::Engine& e, frontend::Frontend& window) {
    using Clock = std::chrono::steady_clock;
    e.startUp();
    std::optional<Autoplay> bot;
    if (options.autoplay > 0) bot.emplace(options.autoplay, options.levelTimeout, stdout);
    auto last = Clock::now();
    bool first = true;
    while (!limitReached(options, e) && !e.quitRequested() && !g_stop) {
        window.pollEvents();
        if (e.quitRequested()) break;
        if (window.isMinimized()) {
            window.waitForEvents(100);
            last = Clock::now();
            continue;
        }
        const auto now = Clock::now();
        const double real = std::chrono::duration<double>(now - last).count();
        last = now;
        e.step(first ? App::headlessStep : std::clamp(real, 0.0, longestFrame));
        first = false;
        window.present();
        if (auto status = afterFrame(options, e, bot)) return *status;
        // Without vsync the loop would spin as fast as it can draw; keep it near 60 frames a second.
        if (!window.hasVsync() && !options.frames && !options.seconds) {
            const auto spent = Clock::now() - now;
            const auto frame = std::chrono::duration<double>(App::headlessStep);
            if (spent < frame) std::this_thread::sleep_for(frame - spent);
        }
    }
    return endOfRun(options, e);
}

// The object document of --scene, or none after saying why.
std::optional<engine::Json> readScene(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "hexring: cannot read the scene file %s\n", path.c_str());
        return std::nullopt;
    }
    auto document = engine::Json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        std::fprintf(stderr, "hexring: the scene file %s is not a JSON object\n", path.c_str());
        return std::nullopt;
    }
    return document;
}

}  // namespace

void App::RequestStop() { g_stop = true; }

int App::Run(const AppOptions& options) {
    engine::Log::setStderrLevel(options.logLevel);
    if (options.headless && !options.screenshot.empty()) {
        std::fprintf(stderr, "hexring: --screenshot needs the window; no screenshot is taken headless\n");
    }

    std::optional<engine::Json> scene;
    if (!options.scene.empty()) {
        scene = readScene(options.scene);
        if (!scene) return 2;
    }

    const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    engine::Engine e(seed);
    e.setPersistentDataPath(options.dataDir.empty() ? AppOptions::DefaultDataDir() : options.dataDir);
    e.resources().setRoot(HEXRING_CONTENT_DIR);
    if (!options.remoteConfig.empty()) {
        std::string error;
        if (!e.remoteConfig().loadFile(options.remoteConfig, error)) {
            std::fprintf(stderr, "hexring: %s\n", error.c_str());
            return 2;
        }
    }
    if (scene) {
        e.scenes().registerScene(std::filesystem::path(options.scene).stem().string(),
                                 [document = *scene](engine::Scene&) { engine::ObjectDocument::buildScene(document); });
    }
    GameScenes::RegisterAll(e.scenes());

    auto window = openWindow(options, e);
    if (!window) return runHeadless(options, e);
    const int status = runWindowed(options, e, *window);
    if (!options.screenshot.empty() && !window->writeScreenshot(options.screenshot)) {
        std::fprintf(stderr, "hexring: cannot write the screenshot %s\n", options.screenshot.c_str());
        return 2;
    }
    return status;
}

}  // namespace hexring
