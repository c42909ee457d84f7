/*
 * Keeps two scenes, the active one and a persistent one, and replaces the active one when a load
 * is carried out. A request only fills the single pending slot; processPending moves it forward
 * and ends in loadNow, which destroys the old roots through World, makes the new scene and runs
 * its builder. Build indices are positions in the catalogue, so a scene has to be registered
 * before it can be requested.
 */
#include "engine/scene/scene_manager.h"

#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

SceneManager::SceneManager(World& world) : _world(world) {
    // Handles count up from 1, so this scene gets 1 and the first active one 2; build index -1
    // puts both outside the catalogue.
    _persistent = makeScene(persistentSceneName, -1);
    // Objects made before the first load live here until that load replaces it.
    _active = makeScene("", -1);
}

SceneManager::~SceneManager() = default;

std::unique_ptr<Scene> SceneManager::makeScene(std::string name, int buildIndex) {
    return std::make_unique<Scene>(_nextHandle++, std::move(name), buildIndex);
}

int SceneManager::registerScene(std::string name, SceneBuilder builder) {
    _catalogue.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(_catalogue.size()) - 1;
}

// The first match wins when a name was registered twice; -1 when there is none.
int SceneManager::buildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < _catalogue.size(); ++i) {
        if (_catalogue[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool SceneManager::validIndex(int buildIndex) const {
    return buildIndex >= 0 && buildIndex < static_cast<int>(_catalogue.size());
}

Scene* SceneManager::sceneByHandle(int handle) const {
    if (_active && _active->handle() == handle) return _active.get();
    if (_persistent && _persistent->handle() == handle) return _persistent.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const { return {_active.get(), _persistent.get()}; }

GameObject& SceneManager::createObject(std::string name) {
    auto object = std::make_shared<GameObject>(std::move(name));
    GameObject& ref = *object;
    object->_sceneHandle = _active->handle();
    _active->addRoot(std::move(object));
    // The object is already a root with its scene handle set, so callbacks run from here find it
    // in place.
    _world.reconcile(ref);
    return ref;
}

bool SceneManager::loadScene(std::string_view name) {
    const int index = buildIndexOf(name);
    if (index < 0) {
        Log::error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    return loadScene(index);
}

bool SceneManager::loadScene(int buildIndex) {
    if (!validIndex(buildIndex)) {
        Log::error("Cannot load scene: invalid build index " + std::to_string(buildIndex));
        return false;
    }
    _pending = Pending{buildIndex, std::make_shared<AsyncOperation>()};
    // At 0.9 the next processPending loads at once instead of stepping through the asynchronous
    // frames.
    _pending->operation->_progress = 0.9f;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name) {
    const int index = buildIndexOf(name);
    if (index < 0) {
        Log::error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    return loadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex) {
    if (!validIndex(buildIndex)) {
        Log::error("Cannot load scene: invalid build index " + std::to_string(buildIndex));
        return nullptr;
    }
    if (_pending && _pending->operation) _pending->operation->_done = true;  // superseded
    _pending = Pending{buildIndex, std::make_shared<AsyncOperation>()};
    return _pending->operation;
}

void SceneManager::processPending() {
    if (!_pending) return;
    auto& operation = *_pending->operation;
    if (operation._progress < 0.9f) {
        // Each step adds 0.9 / 8 = 0.1125, so a load starting at 0 reaches 0.9 on the eighth call
        // and is carried out on the ninth.
        operation._progress = std::min(0.9f, operation._progress + 0.9f / asyncLoadFrames);
        if (operation._progress < 0.9f - 1e-6f) return;
        operation._progress = 0.9f;
        return;  // activates at the end of the next frame
    }
    const Pending pending = std::move(*_pending);
    // The slot is emptied before the load, so a load requested by the builder or an onDestroy
    // stays queued for a later call.
    _pending.reset();
    loadNow(pending.buildIndex);
    pending.operation->_progress = 1.0f;
    pending.operation->_done = true;
}

void SceneManager::destroyScene(Scene& scene) {
    // Copy: destroying a root removes it from the list.
    const auto roots = scene.roots();
    for (const auto& root : roots) _world.destroyImmediate(*root);
}

bool SceneManager::loadNow(int buildIndex) {
    if (!validIndex(buildIndex)) {
        Log::error("Cannot load scene: invalid build index " + std::to_string(buildIndex));
        return false;
    }
    // The old scene goes completely before anything of the new one exists.
    destroyScene(*_active);
    const Entry& entry = _catalogue[static_cast<std::size_t>(buildIndex)];
    // The new scene becomes active before its builder runs, so createObject calls inside the
    // builder land in it. A builder that throws leaves what it made so far, and the load still
    // counts as done.
    _active = makeScene(entry.name, buildIndex);
    if (entry.builder) {
        try {
            entry.builder(*_active);
        } catch (...) {
            Log::exception(std::current_exception());
        }
    }
    return true;
}

void SceneManager::unloadAll() {
    if (_active) destroyScene(*_active);
    if (_persistent) destroyScene(*_persistent);
}

}  // namespace engine
