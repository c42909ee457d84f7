#pragma once

#include <any>

#include "core/action_sorted_multi.h"
#include "core/action_sorted_single.h"
#include "engine/ref.h"
#include "engine/scene/component.h"

namespace kelvaro {

// The persistent application object: turns the engine's load phases, pause and focus into
// ordered events that any module can subscribe to with an order key.
class VaroApp : public engine::Component {
public:
    static constexpr const char* objectName = "Kelvaro.App";

    static inline ActionSortedSingle<std::any> InitAfterAssembliesLoaded{std::any{}};
    static inline ActionSortedSingle<std::any> InitBeforeSplashScreen{std::any{}};
    static inline ActionSortedSingle<std::any> InitBeforeSceneLoad{std::any{}};
    static inline ActionSortedSingle<std::any> InitAfterSceneLoad{std::any{}};
    static inline ActionSortedSingle<std::any> InitBeforeStart{std::any{}};
    static inline ActionSortedMulti<std::any> AppEvent{std::any{}};
    static inline engine::Ref<VaroApp> ins;
    static inline ActionSortedSingle<std::any> InitOnStart{std::any{}};
    static inline ActionSortedSingle<bool> OnApplication_Pause{false};
    static inline ActionSortedSingle<bool> OnApplication_Focus{true};
    static inline float oldTimeScale = 1.0f;
    static inline float oldVolume = 1.0f;

    // The runtime platform the game reports: Android, on every device.
    static constexpr int platformTarget() { return 11; }

    // Start-up hooks.
    static void AfterAssembliesLoaded();
    static void BeforeSplashScreen();
    static void BeforeSceneLoad();
    static void AfterSceneLoad();
    static void BeforeStart();

    static void InitInstance();
    static void SetPause(bool state);

protected:
    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
};

}  // namespace kelvaro
