/*
 * Drives the whole program through one process-wide Engine: start-up hooks and the first scene,
 * then one step per frame, then quitting and teardown. Each step walks a fixed sequence of world
 * callbacks, physics and phases, and other code joins in by adding handlers to a phase. Scene
 * changes, destroyed objects and preference writes are left to the end of the frame, after
 * drawing.
 */
#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/data/file_system.h"
#include "engine/log.h"
#include "engine/physics/physics_settings.h"
#include "engine/scene/startup_hooks.h"
#include "engine/services/ad_service.h"
#include "engine/services/device_identity.h"
#include "engine/services/service_switches.h"
#include "engine/services/store_service.h"

namespace engine {
namespace {

Engine* g_engine = nullptr;

}  // namespace

Engine::Engine(std::uint64_t seed) : _random(seed) {
    if (g_engine) throw std::logic_error("only one Engine may exist at a time");
    // Set before the services are made, so code they run can already reach current().
    g_engine = this;
    _ads = std::make_unique<AdService>(*this);
    _store = std::make_unique<StoreService>(*this);
    // The animators, and the cameras first thing after the late-frame callbacks.
    addPhaseHandler(FramePhase::Animation, [this] { _animation.update(_clock.deltaTime()); });
    // Handlers of a phase run in the order they were added, so these two come before any added
    // after construction.
    addPhaseHandler(FramePhase::Layout, [this] { _cameras.update(_clock.deltaTime()); });
}

Engine::~Engine() {
    // Runs while g_engine is still set, since teardown callbacks may call current().
    shutdown();
    g_engine = nullptr;
}

Engine& Engine::current() {
    if (!g_engine) throw std::logic_error("no Engine exists");
    return *g_engine;
}

Engine* Engine::tryCurrent() { return g_engine; }

void Engine::startUp() {
    // Project settings come before anything of the game runs.
    if (FileSystem::isRegularFile(_resources.root() / (std::string(PhysicsSettings::resourcePath) + ".json"))) {
        if (const auto* settings = _resources.load<PhysicsSettings>(PhysicsSettings::resourcePath)) {
            settings->applyTo(_physics);
        }
    }
    ServiceSwitches::addTo(_debugOptions, *_ads, *_store);
    StartupHooks::run(StartupPhase::SubsystemRegistration);
    StartupHooks::run(StartupPhase::AfterAssembliesLoaded);
    StartupHooks::run(StartupPhase::BeforeSplashScreen);
    StartupHooks::run(StartupPhase::BeforeSceneLoad);
    // The hooks above run with this still false; the first scene already loads with it true.
    _playing = true;
    if (_scenes.sceneCountInBuildSettings() > 0) _scenes.loadNow(0);
    else Log::error("No scene is registered; the game starts with an empty scene");
    StartupHooks::run(StartupPhase::AfterSceneLoad);
    _remoteConfig.scheduleDelivery(*this);
    _tasks.reapZombies();
}

void Engine::step(double dt) {
    _clock.beginFrame(dt);
    runPhase(FramePhase::Input);
    _world.runStarts();
    // A frame may take no fixed step or several, depending on the time the clock has gathered.
    while (_clock.takeFixedStep()) {
        _clock.setInFixedStep(true);
        _world.dispatch(World::Callback::FixedUpdate);
        runPhase(FramePhase::PhysicsStep);
        _physics.step();
        _clock.setInFixedStep(false);
    }
    // Repeated because the fixed steps may have added objects that are due to start before Update.
    _world.runStarts();
    _world.dispatch(World::Callback::Update);
    _tasks.runDue();
    runPhase(FramePhase::Animation);
    runPhase(FramePhase::Tweens);
    _world.dispatch(World::Callback::LateUpdate);
    runPhase(FramePhase::Layout);
    runPhase(FramePhase::Draw);
    _world.flushDeferredDestroys();
    _scenes.processPending();
    runPhase(FramePhase::EndOfFrame);
    // Once per frame, so many changes cost one write. A failed write leaves the store dirty and is
    // tried again next frame.
    _preferences.saveIfDirty();
    _tasks.reapZombies();
    _keyboard.endFrame();
    _world.endFrame();
}

void Engine::runPhase(FramePhase phase) {
    // Handlers added during the phase run from the next frame on.
    const std::size_t n = _phaseHandlers.size();
    // Goes by index because a handler may add others and reallocate the vector. The second bound
    // matters when a handler runs a phase itself: that inner call erases removed entries and can
    // shorten the list.
    for (std::size_t i = 0; i < n && i < _phaseHandlers.size(); ++i) {
        if (_phaseHandlers[i].phase != phase || !_phaseHandlers[i].call) continue;
        auto call = _phaseHandlers[i].call;  // the handler may remove itself
        World::guarded(call);
    }
    // Removed handlers are dropped only here. Erasing entry 0 while entry 1 runs would shift entry
    // 2 into slot 1, and the loop would skip it.
    std::erase_if(_phaseHandlers, [](const Handler& h) { return !h.call; });
}

int Engine::addPhaseHandler(FramePhase phase, std::function<void()> handler) {
    // Both handler lists draw from this counter, so an id is never shared between them.
    const int id = _nextHandlerId++;
    _phaseHandlers.push_back({id, phase, std::move(handler)});
    return id;
}

void Engine::removePhaseHandler(int id) {
    for (auto& h : _phaseHandlers) {
        if (h.id == id) h.call = nullptr;
    }
}

int Engine::addQuittingHandler(std::function<void()> handler) {
    const int id = _nextHandlerId++;
    // The phase is only a filler here; quit runs these handlers without looking at it.
    _quittingHandlers.push_back({id, FramePhase::EndOfFrame, std::move(handler)});
    return id;
}

void Engine::removeQuittingHandler(int id) {
    std::erase_if(_quittingHandlers, [id](const Handler& h) { return h.id == id; });
}

void Engine::setApplicationPaused(bool paused) {
    // Set before the broadcast, so callbacks see the new state; saving comes after it, so what
    // they change is written too.
    _paused = paused;
    _world.broadcastPause(paused);
    // The platform may kill a paused application without another word.
    if (paused) _preferences.saveIfDirty();
}

void Engine::setApplicationFocused(bool focused) {
    _focused = focused;
    _world.broadcastFocus(focused);
    if (!focused) _preferences.saveIfDirty();
}

void Engine::setPersistentDataPath(const std::filesystem::path& folder) {
    // Changes not yet saved belong to the folder they were made in.
    _preferences.saveIfDirty();
    _persistentDataPath = folder;
    // The cached identifier came from the former folder; the next request loads it from the new
    // one.
    _deviceId.reset();
    std::string error;
    if (!FileSystem::createDirectories(folder, &error)) Log::error(error);
    // A write killed before its rename leaves its temporary file behind; nothing reads it.
    for (const auto& leftover : FileSystem::removeLeftoverTemporaries(folder)) {
        Log::info("Removed the unfinished write " + leftover.string());
    }
    // Opening discards the values in memory, which is why the save has to come first.
    _preferences.open(folder / Preferences::fileName);
    _analytics.open(folder);
}

const std::string& Engine::deviceUniqueIdentifier() {
    if (!_deviceId) _deviceId = DeviceIdentity::load(_persistentDataPath);
    return *_deviceId;
}

void Engine::quit() {
    if (_quitDone) return;
    // Set before any callback, so a quit called from one of them returns at once.
    _quitDone = true;
    _quitRequested = true;
    _world.broadcastQuit();
    // A copy, because handlers may add or remove entries while it is walked; one removed meanwhile
    // is still called.
    const auto handlers = _quittingHandlers;
    for (const auto& h : handlers) World::guarded(h.call);
    _preferences.saveIfDirty();
    _playing = false;
}

// Also called by the destructor, so it can run twice. Scenes go before resources so that objects
// being torn down still find their assets, and preferences are saved last to catch values set on
// the way. Quit handlers are not run from here.
void Engine::shutdown() {
    _playing = false;
    _scenes.unloadAll();
    _world.flushDeferredDestroys();
    _resources.unloadAll();
    _tasks.shutdown();
    _world.endFrame();
    _preferences.saveIfDirty();
}

}  // namespace engine
