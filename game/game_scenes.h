#pragma once

namespace engine {
class SceneManager;
}

namespace hexring {

// The game's scene catalogue, in build order.
class GameScenes {
public:
    static constexpr const char* loadingScene = "Loading";
    // The loading scene loads the scene after it.
    static constexpr const char* gameScene = "Game";

    static void RegisterAll(engine::SceneManager& scenes);
};

}  // namespace hexring
