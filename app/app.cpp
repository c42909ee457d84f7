#include "app/app.h"

#include <atomic>
#include <cstdio>
#include <optional>
#include <random>

#include "app/autoplay.h"
#include "engine/engine.h"
#include "game/foundation/remote_config_loader.h"
#include "game/game_scenes.h"

namespace hexring {
namespace {

std::atomic<bool> g_stop{false};

bool limitReached(const AppOptions& options, const engine::Engine& e) {
    if (options.frames && e.clock().frameCount() >= *options.frames) return true;
    if (options.seconds && e.clock().unscaledTime() >= *options.seconds) return true;
    return false;
}

}  // namespace

void App::RequestStop() { g_stop = true; }

int App::Run(const AppOptions& options) {
    engine::Log::setStderrLevel(options.logLevel);
    if (!options.headless) std::fprintf(stderr, "hexring: there is no window yet; running headless\n");

    const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    engine::Engine e(seed);
    e.setBatchMode(true);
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
    e.startUp();
    std::optional<Autoplay> bot;
    if (options.autoplay > 0) bot.emplace(options.autoplay, options.levelTimeout, stdout);
    while (!limitReached(options, e) && !e.quitRequested() && !g_stop) {
        e.step(headlessStep);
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
    }
    e.quit();
    if (options.printConfig) {
        std::fprintf(stderr, "hexring: the run ended before the remote configuration was applied; nothing printed\n");
        return 1;
    }
    return 0;
}

}  // namespace hexring
