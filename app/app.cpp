#include "app/app.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "app/autoplay.h"
#include "app/output_line.h"
#include "engine/engine.h"
#include "frontend/frontend.h"
#include "game/foundation/config/remote_config_loader.h"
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
        std::string error;
        const bool printed = OutputLine::Write(stdout, RemoteConfigLoader::ResolvedConfiguration().dump(), error);
        if (!printed) std::fprintf(stderr, "hexring: the configuration could not be printed: %s\n", error.c_str());
        e.quit();
        return printed ? 0 : 1;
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
    // A run bounded by --frames or --seconds (a check, a screenshot) steps 1/60 s a frame as fast
    // as it draws, as headless does, so that its last frame shows the same game on any machine.
    const bool fixedStep = options.frames || options.seconds;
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
        e.step(first || fixedStep ? App::headlessStep : std::clamp(real, 0.0, longestFrame));
        first = false;
        window.present();
        if (auto status = afterFrame(options, e, bot)) return *status;
        // Without vsync the loop would spin as fast as it can draw; keep it near 60 frames a second.
        if (!window.hasVsync() && !fixedStep) {
            const auto spent = Clock::now() - now;
            const auto frame = std::chrono::duration<double>(App::headlessStep);
            if (spent < frame) std::this_thread::sleep_for(frame - spent);
        }
    }
    return endOfRun(options, e);
}

}  // namespace

void App::RequestStop() { g_stop = true; }

int App::Run(const AppOptions& options) {
    engine::Log::setStderrLevel(options.logLevel);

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
    GameScenes::RegisterAll(e.scenes());

    auto window = openWindow(options, e);
    if (!window) {
        const int status = runHeadless(options, e);
        // The run went on without a window, but the picture asked for was never drawn.
        if (options.screenshot.empty()) return status;
        std::fprintf(stderr, "hexring: no window was drawn, so the screenshot %s is not written\n", options.screenshot.c_str());
        return status != 0 ? status : 1;
    }
    const int status = runWindowed(options, e, *window);
    if (!options.screenshot.empty() && !window->writeScreenshot(options.screenshot)) {
        std::fprintf(stderr, "hexring: cannot write the screenshot %s\n", options.screenshot.c_str());
        return status != 0 ? status : 1;
    }
    return status;
}

}  // namespace hexring
