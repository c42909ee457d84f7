/*
 * Raises an ordered event for each engine load phase and for the app object's start, pause and
 * focus callbacks. Start-up hooks call the static phase methods, and the before-scene-load phase
 * also creates the one persistent object whose callbacks raise the rest. SetPause() is separate:
 * it stops time and sound, and keeps the earlier values in static fields for the resume.
 */
#include "core/varo_app.h"

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/startup_hooks.h"

namespace kelvaro {
namespace {

// Raisers do not wait for the handlers: a phase returns once they reach their first wait.
template <class V>
void Raise(ActionSortedSingle<V>& event, V value) {
    ExtTask::NoWait(event.Invoke(std::move(value), ViewCore::ConstClient, false));
}

using engine::StartupPhase;
const engine::StartupHook afterAssembliesHook(StartupPhase::AfterAssembliesLoaded, "VaroApp.AfterAssembliesLoaded",
                                              &VaroApp::AfterAssembliesLoaded);
const engine::StartupHook beforeSplashHook(StartupPhase::BeforeSplashScreen, "VaroApp.BeforeSplashScreen",
                                           &VaroApp::BeforeSplashScreen);
const engine::StartupHook beforeSceneHook(StartupPhase::BeforeSceneLoad, "VaroApp.BeforeSceneLoad",
                                          &VaroApp::BeforeSceneLoad);
const engine::StartupHook afterSceneHook(StartupPhase::AfterSceneLoad, "VaroApp.AfterSceneLoad", &VaroApp::AfterSceneLoad);
// The second hook of the after-scene-load phase, after the first and the phase's other hooks.
const engine::StartupHook beforeStartHook(StartupPhase::AfterSceneLoad, "VaroApp.BeforeStart", &VaroApp::BeforeStart, 100);

}  // namespace

void VaroApp::AfterAssembliesLoaded() { Raise(InitAfterAssembliesLoaded, std::any{}); }
void VaroApp::BeforeSplashScreen() { Raise(InitBeforeSplashScreen, std::any{}); }

void VaroApp::BeforeSceneLoad() {
    Raise(InitBeforeSceneLoad, std::any{});
    // Runs after the raise, so handlers of this phase run up to their first wait before the object
    // is created.
    InitInstance();
}

void VaroApp::AfterSceneLoad() { Raise(InitAfterSceneLoad, std::any{}); }
void VaroApp::BeforeStart() { Raise(InitBeforeStart, std::any{}); }

void VaroApp::InitInstance() {
    if (ins) return;
    auto& object = engine::GameObject::create(objectName);
    // Kept inactive so that awake() does not run inside addComponent(), before ins is set; it
    // would then find ins different from itself and destroy the object.
    object.setActive(false);
    object.dontDestroyOnLoad();
    ins = object.addComponent<VaroApp>();
    // Waking now, it finds itself recorded and stays.
    object.setActive(true);
    oldTimeScale = 1.0f;
    oldVolume = 1.0f;
}

void VaroApp::SetPause(bool state) {
    auto& e = engine::Engine::current();
    if (state) {
        // A zero is not recorded, so pausing twice keeps the real value: pausing at scale 2 stores
        // 2, and a second pause, seeing 0, leaves it.
        if (e.timeScale() != 0.0f) oldTimeScale = e.timeScale();
        if (e.listenerVolume() != 0.0f) oldVolume = e.listenerVolume();
        e.setTimeScale(0.0f);
        e.setListenerVolume(0.0f);
        return;
    }
    if (oldTimeScale != 0.0f) e.setTimeScale(oldTimeScale);
    if (oldVolume != 0.0f) e.setListenerVolume(oldVolume);
    // Zero marks that nothing is left to restore, so a second resume changes neither time scale
    // nor volume.
    oldTimeScale = 0.0f;
    oldVolume = 0.0f;
}

void VaroApp::awake() {
    // Any other instance removes its whole game object at once, not just this component.
    if (ins.get() != this) engine::Engine::current().destroyImmediate(gameObject());
}

void VaroApp::start() { Raise(InitOnStart, std::any{}); }
void VaroApp::onApplicationPause(bool paused) { Raise(OnApplication_Pause, paused); }
void VaroApp::onApplicationFocus(bool focused) { Raise(OnApplication_Focus, focused); }

}  // namespace kelvaro
