#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/audio/audio.h"
#include "engine/cameras/camera_system.h"
#include "engine/data/preferences.h"
#include "engine/data/resources.h"
#include "engine/input/keyboard.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/rendering/render_settings.h"
#include "engine/scene/clock.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/services/analytics_journal.h"
#include "engine/services/debug_options.h"
#include "engine/services/haptics.h"
#include "engine/services/remote_config.h"
#include "engine/tasks/task_scheduler.h"

namespace engine {

class AdService;
class Object;
class StoreService;

// Points in a frame where engine services (physics, animation, tweens, layout, drawing) plug in.
enum class FramePhase { Input, PhysicsStep, Animation, Tweens, Layout, Draw, EndOfFrame };

// The platform layer's root: clocks, scenes and their objects, tasks and the frame loop. One
// exists at a time; the app drives it from the wall clock or a fixed step, tests by hand.
//
// One frame: input; fixed steps of the physics step taken from scaled time (physics-step
// callbacks, the physics phase, then trigger contacts); every-frame callbacks; task
// continuations; animators; tweens; late-frame callbacks; layout; drawing; deferred destroys; a
// requested scene load.
class Engine {
public:
    explicit Engine(std::uint64_t seed = 0);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* tryCurrent();

    const Clock& clock() const { return _clock; }
    World& world() { return _world; }
    Physics& physics() { return _physics; }
    SceneManager& scenes() { return _scenes; }
    TaskScheduler& tasks() { return _tasks; }
    Random& random() { return _random; }
    Preferences& preferences() { return _preferences; }
    Resources& resources() { return _resources; }
    DebugOptions& debugOptions() { return _debugOptions; }
    AnalyticsJournal& analytics() { return _analytics; }
    // The ad manager and the store purchase service, as local stand-ins with switches.
    AdService& ads() { return *_ads; }
    StoreService& store() { return *_store; }
    ObjectPool& pool() { return _pool; }
    Audio& audio() { return _audio; }
    Haptics& haptics() { return _haptics; }
    // Fed by the window; its presses last until the frame they fall in ends.
    Keyboard& keyboard() { return _keyboard; }
    // The publisher SDK's remote configuration; its loaded event follows the first scene load.
    RemoteConfig& remoteConfig() { return _remoteConfig; }
    AnimationSystem& animation() { return _animation; }
    CameraSystem& cameras() { return _cameras; }
    RenderSettings& renderSettings() { return _renderSettings; }

    // The persistent data folder: created when set; the preferences live in it (unsaved changes
    // are saved to the old folder first). Empty until set, and then nothing is written to disk.
    void setPersistentDataPath(const std::filesystem::path& folder);
    const std::filesystem::path& persistentDataPath() const { return _persistentDataPath; }
    // Made once per device and kept in the data folder.
    const std::string& deviceUniqueIdentifier();

    float timeScale() const { return _clock.timeScale(); }
    void setTimeScale(float scale) { _clock.setTimeScale(scale); }
    float fixedDeltaTime() const { return _clock.fixedDeltaTime(); }
    void setFixedDeltaTime(float step) { _clock.setFixedDeltaTime(step); }
    float listenerVolume() const { return _listenerVolume; }
    void setListenerVolume(float volume) { _listenerVolume = volume; }

    // Headless runs without a display; a few services behave differently there.
    bool isBatchMode() const { return _batchMode; }
    void setBatchMode(bool batch) { _batchMode = batch; }

    // Runs the start-up phases around the load of the first scene (build index 0).
    void startUp();
    bool isPlaying() const { return _playing; }

    void step(double dt);

    void setApplicationPaused(bool paused);
    void setApplicationFocused(bool focused);
    bool isApplicationPaused() const { return _paused; }
    bool isApplicationFocused() const { return _focused; }

    void requestQuit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }
    // Tells components and services that the application is quitting; once.
    void quit();
    int addQuittingHandler(std::function<void()> handler);
    void removeQuittingHandler(int id);

    int addPhaseHandler(FramePhase phase, std::function<void()> handler);
    void removePhaseHandler(int id);

    void destroy(Object& object) { _world.destroyDeferred(object); }
    void destroyImmediate(Object& object) { _world.destroyImmediate(object); }
    template <class T>
    T* findObjectOfType() const {
        return _world.findObjectOfType<T>();
    }

private:
    struct Handler {
        int id;
        FramePhase phase;
        std::function<void()> call;
    };

    void runPhase(FramePhase phase);
    void shutdown();

    Clock _clock;
    World _world;
    Physics _physics;
    SceneManager _scenes{_world};
    TaskScheduler _tasks{_clock};
    Random _random;
    Preferences _preferences;
    Resources _resources;
    DebugOptions _debugOptions;
    AnalyticsJournal _analytics;
    std::unique_ptr<AdService> _ads;
    std::unique_ptr<StoreService> _store;
    ObjectPool _pool;
    Audio _audio{_clock, _resources};
    Haptics _haptics;
    Keyboard _keyboard;
    RemoteConfig _remoteConfig;
    AnimationSystem _animation;
    CameraSystem _cameras;
    RenderSettings _renderSettings;
    std::filesystem::path _persistentDataPath;
    std::optional<std::string> _deviceId;
    std::vector<Handler> _phaseHandlers;
    std::vector<Handler> _quittingHandlers;
    int _nextHandlerId = 1;
    float _listenerVolume = 1.0f;
    bool _batchMode = false;
    bool _playing = false;
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
    bool _quitDone = false;
};

}  // namespace engine
