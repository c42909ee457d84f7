/*
 * Checks the application object through its life: the order of its start-up events, that one
 * instance exists and outlives scene loads, and how pause and focus are handled. In the start-up
 * test handlers write their names into a shared journal, which the fixture empties before each
 * test, and the registered scene notes its own construction there, so one list shows events and
 * scene load in order. The events belong to the class, so handlers are registered without going
 * through the instance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/varo_app.h"
#include "engine/scene/game_object.h"
#include "engine/scene/startup_hooks.h"
#include "support/engine_fixture.h"

namespace {

using kelvaro::VaroApp;
using Journal = std::vector<std::string>;

Journal g_journal;

void noteHook(const char* what) { g_journal.push_back(what); }

// A coroutine that keeps just the pointer in its frame, so the text must outlive it; the callers
// here pass string literals.
engine::Task<> noteAny(const char* what) {
    g_journal.push_back(what);
    co_return;
}

class Application : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_journal.clear();
        e().scenes().registerScene("game", [](engine::Scene&) { noteHook("scene built"); });
    }
};

void subscribe(kelvaro::ActionSortedSingle<std::any>& event, const char* name) {
    event.Register(true, kelvaro::TaskDelegate<std::any>::callable(name, [name](std::any) { return noteAny(name); }));
}

TEST_F(Application, RaisesItsEventsAroundTheFirstSceneLoad) {
    // Handlers have to be in place before the first event, so they are registered in a phase that
    // runs ahead of InitAfterAssembliesLoaded.
    engine::StartupHooks::add(engine::StartupPhase::SubsystemRegistration, "test.subscribe", [] {
        subscribe(VaroApp::InitAfterAssembliesLoaded, "InitAfterAssembliesLoaded");
        subscribe(VaroApp::InitBeforeSplashScreen, "InitBeforeSplashScreen");
        subscribe(VaroApp::InitBeforeSceneLoad, "InitBeforeSceneLoad");
        subscribe(VaroApp::InitAfterSceneLoad, "InitAfterSceneLoad");
        subscribe(VaroApp::InitBeforeStart, "InitBeforeStart");
        subscribe(VaroApp::InitOnStart, "InitOnStart");
    });
    e().startUp();
    EXPECT_EQ(g_journal, (Journal{"InitAfterAssembliesLoaded", "InitBeforeSplashScreen", "InitBeforeSceneLoad",
                                  "scene built", "InitAfterSceneLoad", "InitBeforeStart"}));
    ASSERT_TRUE(VaroApp::ins);
    EXPECT_EQ(VaroApp::ins->gameObject().name(), "Kelvaro.App");
    // InitOnStart is absent from the list above and comes with the first frame.
    step();
    EXPECT_EQ(g_journal.back(), "InitOnStart");
}

TEST_F(Application, OneApplicationObjectThatSurvivesLoads) {
    e().startUp();
    auto first = VaroApp::ins;
    // Asking for the instance again keeps the existing one. It sits in the persistent scene, so
    // loading "game" below leaves it alone.
    VaroApp::InitInstance();
    EXPECT_TRUE(VaroApp::ins == first);
    EXPECT_EQ(VaroApp::ins->gameObject().scene(), &e().scenes().persistentScene());

    auto& stray = engine::GameObject::create("stray");
    stray.addComponent<VaroApp>();
    EXPECT_TRUE(stray.isDestroyed()) << "a second application object removes itself at once";
    EXPECT_TRUE(VaroApp::ins == first);

    e().scenes().loadScene("game");
    step(2);
    EXPECT_TRUE(VaroApp::ins == first);
}

TEST_F(Application, PauseAndFocusReachTheirEvents) {
    e().startUp();
    std::vector<bool> pauses, focuses;
    VaroApp::OnApplication_Pause.Register(true, kelvaro::TaskDelegate<bool>::callable(&pauses, [&](bool p) {
        pauses.push_back(p);
        return engine::Task<>::completed();
    }));
    VaroApp::OnApplication_Focus.Register(true, kelvaro::TaskDelegate<bool>::callable(&focuses, [&](bool f) {
        focuses.push_back(f);
        return engine::Task<>::completed();
    }));
    // Pausing and resuming share one event, told apart by the flag, hence true then false.
    e().setApplicationPaused(true);
    e().setApplicationPaused(false);
    e().setApplicationFocused(false);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(focuses, (std::vector<bool>{false}));
}

TEST_F(Application, SetPauseRemembersTheFirstValues) {
    e().setTimeScale(0.5f);
    e().setListenerVolume(0.8f);
    VaroApp::SetPause(true);
    // The second call meets values that are already 0; storing them would lose the 0.5 and 0.8 to
    // return to.
    VaroApp::SetPause(true);
    EXPECT_EQ(e().timeScale(), 0.0f);
    EXPECT_EQ(e().listenerVolume(), 0.0f);
    EXPECT_EQ(VaroApp::oldTimeScale, 0.5f);
    EXPECT_EQ(VaroApp::oldVolume, 0.8f);
    VaroApp::SetPause(false);
    EXPECT_EQ(e().timeScale(), 0.5f);
    EXPECT_EQ(e().listenerVolume(), 0.8f);
    // A scale set after resuming must survive another SetPause(false), so the saved 0.5 may be
    // restored just once per pause.
    e().setTimeScale(2.0f);
    VaroApp::SetPause(false);
    EXPECT_EQ(e().timeScale(), 2.0f) << "a second resume restores nothing";
}

TEST(ApplicationPlatform, ReportsAndroid) { EXPECT_EQ(VaroApp::platformTarget(), 11); }

}  // namespace
