#include "game/game_scenes.h"

#include "engine/scene_manager.h"

namespace hexring {

void GameScenes::RegisterAll(engine::SceneManager& scenes) {
    // The first scene is empty until the loading screen exists.
    scenes.registerScene(loadingScene, {});
}

}  // namespace hexring
