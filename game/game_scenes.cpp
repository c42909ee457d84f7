/*
 * Registers the loading and game scenes, each with a builder that loads its document when the
 * scene is built, not at registration.
 */
#include "game/game_scenes.h"

#include <string>

#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/scene_manager.h"

namespace hexring {
namespace {

// A scene is the document at content/Scenes/<name>.json.
engine::SceneBuilder fromDocument(std::string name) {
    // The name is captured by value because the builder outlives this call. A failed load is
    // logged and leaves the scene without objects.
    return [name](engine::Scene&) {
        auto* document = engine::Engine::current().resources().load<engine::Template>("Scenes/" + name);
        if (!document) {
            engine::Log::error("The scene " + name + " has no document; it starts empty");
            return;
        }
        engine::ObjectDocument::buildScene(document->document());
    };
}

}  // namespace

void GameScenes::RegisterAll(engine::SceneManager& scenes) {
    scenes.registerScene(loadingScene, fromDocument(loadingScene));
    scenes.registerScene(gameScene, fromDocument(gameScene));
}

}  // namespace hexring
