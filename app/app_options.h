#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"

namespace hexring {

// The command line of the executable.
struct AppOptions {
    // A window side in points, each way.
    static constexpr int minWindowSide = 64;
    static constexpr int maxWindowSide = 16384;

    bool headless = false;
    bool help = false;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<std::uint64_t> seed;
    std::string dataDir;  // empty: the default data folder
    std::string remoteConfig;  // empty: no remote configuration document
    bool printConfig = false;
    int autoplay = 0;  // levels the bot plays; 0: no bot
    double levelTimeout = 600.0;  // game seconds a bot's level may last
    int windowWidth = 540;
    int windowHeight = 960;
    std::string screenshot;  // empty: none
    engine::LogLevel logLevel = engine::LogLevel::Warning;

    // Nullopt after writing one line naming the bad flag or value to `error`.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
    // $XDG_DATA_HOME/hexring, else ~/.local/share/hexring.
    static std::string DefaultDataDir();
};

}  // namespace hexring
