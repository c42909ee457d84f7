#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/async_operation.h"
#include "engine/scene/scene.h"

namespace engine {

class GameObject;
class World;

using SceneBuilder = std::function<void(Scene&)>;

// The scene catalogue (by name and build index) and the loaded scenes. Loads are single mode:
// the old scene is destroyed completely before the new one's objects are created. A requested
// load happens at the end of the frame.
class SceneManager {
public:
    static constexpr int asyncLoadFrames = 8;
    static constexpr const char* persistentSceneName = "DontDestroyOnLoad";

    explicit SceneManager(World& world);
    ~SceneManager();

    int registerScene(std::string name, SceneBuilder builder);
    int sceneCountInBuildSettings() const { return static_cast<int>(_catalogue.size()); }
    int buildIndexOf(std::string_view name) const;

    Scene& activeScene() { return *_active; }
    Scene& persistentScene() { return *_persistent; }
    Scene* sceneByHandle(int handle) const;
    std::vector<Scene*> loadedScenes() const;

    // A new root object in the active scene.
    GameObject& createObject(std::string name);

    // False (and logged) for an unknown scene.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);

    // Loads at once; used for the first scene of the process.
    bool loadNow(int buildIndex);
    // The end-of-frame step: advances an asynchronous load and performs a requested one.
    void processPending();

    // Every scene's objects are destroyed; used at shutdown.
    void unloadAll();

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    struct Pending {
        int buildIndex;
        std::shared_ptr<AsyncOperation> operation;
    };

    bool validIndex(int buildIndex) const;
    std::unique_ptr<Scene> makeScene(std::string name, int buildIndex);
    void destroyScene(Scene& scene);

    World& _world;
    std::vector<Entry> _catalogue;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::optional<Pending> _pending;
    int _nextHandle = 1;
};

}  // namespace engine
