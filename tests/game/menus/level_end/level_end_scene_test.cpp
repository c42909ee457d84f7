/*
 * Plays the shipped scenes from start-up to the end of a level and on into the next, to show that
 * the level-end screen works inside the whole game. The fixture loads a prepared remote document,
 * starts the engine and steps until the menu is ready; each test then ends a run, one by playing
 * it out and one by raising a boss kill. The level manager's instance and the shown level tell
 * whether the next level was loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/signals/delegate.h"
#include "engine/signals/signal_registry.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/game_signals.h"
#include "game/game_scenes.h"
#include "game/menus/level_end/level_completed_ui.h"
#include "game/run/entry_scene.h"
#include "game/run/game_manager.h"
#include "game/run/level_manager.h"
#include "game/run/states/input_manager.h"
#include "level_end_fixture.h"
#include "support/engine_fixture.h"

namespace {

using hexring::StateEnum;

// The remote document whose level-end field pays in its first rows and then stands unbroken.
std::string wallDocument() {
    std::ifstream file(std::filesystem::path(HEXRING_CONTENT_DIR) / ".." / "tests" / "fixtures" / "level_end_wall.json");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The shipped scenes, played from the tap on until the run ends.
class LevelEndInTheGame : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The hubs are cleared before the game is started, so that nothing it adds to them is
        // lost. Scenes and remote document are likewise in place before startUp.
        level_end_testing::forgetTheLastGame();
        useDataFolder();
        e().setBatchMode(true);
        hexring::GameScenes::RegisterAll(e().scenes());
        std::string error;
        ASSERT_TRUE(e().remoteConfig().setDocumentText(wallDocument(), &error)) << error;
        e().startUp();
        ASSERT_TRUE(reachTheMenu());
    }

    static StateEnum state() {
        auto* input = hexring::InputManager::Instance();
        return input ? input->CurrentStateEnum() : StateEnum::None;
    }
    // Hidden or shown, the scene's level-end screen.
    static hexring::LevelCompletedUI* screen() {
        for (const auto& root : engine::Engine::current().scenes().activeScene().roots()) {
            // The argument includes inactive objects, without which the screen could not be found
            // while it is hidden.
            if (auto* ui = root->getComponentInChildren<hexring::LevelCompletedUI>(true)) return ui;
        }
        return nullptr;
    }
    int shownLevel() { return e().preferences().getInt(hexring::PlayerPrefsKeys::VirtualLevelInt, 1); }

    bool reachTheMenu() {
        for (int frame = 0; frame < 60 * 20; ++frame) {
            step();
            // The menu counts as reached once input is in its empty state, the game manager exists
            // and the entry scene's object is gone. The loop gives up after 1200 frames.
            if (state() == StateEnum::EmptyState && hexring::GameManager::Instance() &&
                !e().findObjectOfType<hexring::EntryScene>())
                return true;
        }
        return false;
    }
    // The tap to play, then frames until the level ends; the frame count of the run, or -1.
    int playUntilTheEnd(int seconds) {
        hexring::GameManager::Instance()->StartGame();
        for (int frame = 0; frame < 60 * seconds; ++frame) {
            step();
            // The first frame has index 0, so a caller has to test for 0 or more, not for a true
            // value.
            if (hexring::GameSignals::_isEnded) return frame;
        }
        return -1;
    }
};

// The screen opens a second after the run stops in the field; its next button loads the next level.
TEST_F(LevelEndInTheGame, AStoppedRunOpensTheScreenASecondLaterAndNextLoadsTheNextLevel) {
    const int levelBefore = shownLevel();
    bool stopped = false;
    hexring::GameSignals::EndGameAction.add(engine::Delegate<void(bool)>::callable(this, [&](bool success) { stopped = !success; }));
    ASSERT_GE(playUntilTheEnd(120), 0);
    ASSERT_TRUE(stopped);
    ASSERT_EQ(shownLevel(), levelBefore + 1);
    hexring::LevelCompletedUI* ui = screen();
    ASSERT_NE(ui, nullptr);
    // Kept only to compare addresses: a different instance later means that the level was loaded
    // anew.
    const hexring::LevelManager* levelBeforeLoad = hexring::LevelManager::Instance();

    // 55 frames fall just short of the second at 60 a second, and the 10 that follow pass it.
    step(55);
    EXPECT_FALSE(ui->gameObject().activeSelf());
    step(10);
    ASSERT_TRUE(ui->gameObject().activeSelf());
    EXPECT_TRUE(ui->_initialized);
    EXPECT_EQ(ui->txtLevel->text(), "Level " + std::to_string(levelBefore));

    ui->btnNextLevel->onClick().invoke();
    step(2);
    EXPECT_NE(hexring::LevelManager::Instance(), levelBeforeLoad);
    EXPECT_TRUE(reachTheMenu());
    // The level moved up when the run ended; going on must not move it a second time.
    EXPECT_EQ(shownLevel(), levelBefore + 1);
    ASSERT_NE(screen(), nullptr);
    EXPECT_FALSE(screen()->gameObject().activeSelf());
}

TEST_F(LevelEndInTheGame, ABossKillGoesOnToTheNextLevelWithNoScreen) {
    const int levelBefore = shownLevel();
    hexring::GameManager::Instance()->StartGame();
    // Half a second of play, so that the kill ends a run already under way.
    step(30);
    const hexring::LevelManager* levelBeforeLoad = hexring::LevelManager::Instance();
    hexring::GameSignals::EndGame(true, -1);
    ASSERT_NE(screen(), nullptr);
    EXPECT_FALSE(screen()->gameObject().activeSelf());
    step(2);
    EXPECT_NE(hexring::LevelManager::Instance(), levelBeforeLoad);
    EXPECT_EQ(shownLevel(), levelBefore + 1);
    // Two seconds, beyond the delay after which a stopped run opens its screen. The lookup may
    // find no screen in a given frame, so the check tests for null first.
    for (int frame = 0; frame < 120; ++frame) {
        step();
        ASSERT_FALSE(screen() && screen()->gameObject().activeSelf());
    }
}

}  // namespace
