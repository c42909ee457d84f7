/*
 * Follows a boss fight from its first frame to the end of the level, using a boss that records its
 * attacks instead of making them. Shots go in through InteractWithBullet, and the tests read back
 * health, notices, the flash material and the HUD. A kill leads through a pause and an optional
 * chest scene to the level's end, where the chest queue, the beaten count and the collected
 * history are updated together. Several tests interrupt that sequence at chosen moments, so their
 * waits depend on how long its stages last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/scene/component_of.h"
#include "engine/scene/component_types.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/chests/chest_reward_data_so.h"
#include "game/run/bosses/animation_event_receiver.h"
#include "game/menus/boss_hud/boss_fight_hit_effect_ui.h"
#include "game/menus/boss_hud/boss_ui.h"
#include "game/menus/boss_hud/health_bar.h"
#include "game/run/bosses/boss_controller_base.h"
#include "support/child_named.h"
#include "game/run/bosses/boss_fixture.h"
#include "game/run/course/field/level_end_collected_history_manager.h"

namespace {

using hexring::StateEnum;
using testing_support::child;

// A boss that notes when its attacks are requested and made, and does nothing else.
class RecordingBoss : public engine::ComponentOf<RecordingBoss, hexring::BossControllerBase> {
public:
    static constexpr auto fields() { return bossFields(); }
    std::vector<float> requests;
    int attacks = 0;
    // Unscaled time keeps advancing at a time scale of zero, so the gaps between requests can be
    // measured with the game clock stopped. The request does not go on to call Attack, which keeps
    // the two records independent.
    void AttackRequest() override { requests.push_back(engine::Engine::current().clock().unscaledTime()); }
    // Reached here through the animation event bound to BossControllerBase.Attack in the arena's
    // JSON, not through AttackRequest.
    engine::Task<> Attack() override {
        ++attacks;
        co_return;
    }
};
const engine::ComponentType<RecordingBoss> recordingBossType("RecordingBoss");

// The chapter's boss with its flash, and beside it a chest scene that has a gold and a wooden chest.
const char* kArena = R"({"name": "Arena", "children": [
  {"name": "Boss", "position": {"x": 0, "y": 0, "z": 10}, "components": [
    {"type": "RecordingBoss", "fields": {"bossId": "mage_01", "attackInterval": 4, "rotationObject": "Boss/Turning",
      "bossRenderer": "Boss/Turning/Body#MeshRenderer", "hitMaterial": {"shader": "Flash"}}},
    {"type": "AnimationEventReceiver", "fields": {"allAnimationEvents": [
      {"name": "Attack", "action": [{"target": "Boss#RecordingBoss", "method": "BossControllerBase.Attack"}]}]}}],
   "children": [{"name": "Turning", "children": [{"name": "Body", "components": [{"type": "MeshRenderer"}]}]}]},
  {"name": "ChestScene", "components": [{"type": "BossChestAnimation", "fields": {
    "chests": [{"chestType": 4, "visual": "ChestScene/Gold"}, {"chestType": 1, "visual": "ChestScene/Wooden"}]}}],
   "children": [{"name": "Gold", "active": false}, {"name": "Wooden", "active": false}]}]})";

class BossFight : public boss_testing::BossFixture {
protected:
    void SetUp() override {
        BossFixture::SetUp();
        arena = &build(kArena);
        step();
    }
    RecordingBoss& boss() { return *child(*arena, "Boss").getComponent<RecordingBoss>(); }
    // Follows the same path as the boss's bossRenderer field, so this is the renderer on which the
    // flash appears.
    engine::MeshRenderer& body() { return *child(child(child(*arena, "Boss"), "Turning"), "Body").getComponent<engine::MeshRenderer>(); }
    void chapter(int bossesBeaten) { e().preferences().setInt(hexring::PlayerPrefsKeys::SuccessLevelCountInt, bossesBeaten); }
    // Reads the key that chapter() writes. A level won from chapter 0 therefore shows up here as
    // 1.
    int beaten() { return e().preferences().getInt(hexring::PlayerPrefsKeys::SuccessLevelCountInt, 0); }
    // Hands back a copy of the list, so each call is a snapshot and has to be repeated after the
    // queue changes.
    std::vector<std::string> queue() {
        return e().resources().load<hexring::ChestRewardDataSo>(hexring::ChestManager::QueuePath)->chestRewards;
    }
    bool shown(const char* chest) { return child(child(*arena, "ChestScene"), chest).activeSelf(); }
    // The task's result tells whether the boss accepted the shot. The second number given to stats
    // is the damage dealt, as the health checks show.
    engine::Task<bool> shoot(float power) { return boss().InteractWithBullet(stats(10, power)); }

    engine::GameObject* arena = nullptr;
};

TEST_F(BossFight, HealthIsTheRingsShotPowerTimesTheChaptersMultiplier) {
    struct Case {
        int chapter;
        float health;
    };
    // Four orders of 10; the first chapter's boss counts three times, the second's once.
    for (const Case& c : {Case{0, 120.0f}, Case{1, 40.0f}}) {
        SCOPED_TRACE(c.chapter);
        chapter(c.chapter);
        fight();
        EXPECT_TRUE(boss().IsActive());
        EXPECT_FLOAT_EQ(boss().maxHealth(), c.health);
        EXPECT_FLOAT_EQ(boss().health(), c.health);
        // Leaving the fight makes the boss inactive again, so the next chapter's fight() starts
        // afresh and works out its health anew.
        input().SetState(StateEnum::EmptyState);
        EXPECT_FALSE(boss().IsActive());
    }
}

TEST_F(BossFight, AShotIsDealtAndShownUntilTheBossDiesThenRefused) {
    fight();
    auto first = shoot(115);
    // The shot must be settled within the call itself; no frame is stepped between firing and
    // reading the result.
    ASSERT_TRUE(first.isDone());
    EXPECT_TRUE(first.result());
    EXPECT_FLOAT_EQ(boss().health(), 5.0f);
    EXPECT_EQ(notices(), (std::vector<std::string>{"-115"}));

    // Only 5 of the 120 health is left after the first shot, so 7 is more than enough. Health
    // stops at zero, yet the notice still shows the full 7.
    auto killing = shoot(7);
    EXPECT_TRUE(killing.result());
    EXPECT_FLOAT_EQ(boss().health(), 0.0f);
    EXPECT_FALSE(boss().Interactable());
    EXPECT_EQ(state(), StateEnum::EmptyState);
    EXPECT_FALSE(child(*arena, "Boss").activeSelf());
    auto texts = notices();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "-7"), texts.end());

    // A dead boss turns the shot away and no notice appears for it, so a bullet still in flight at
    // the kill has no effect.
    auto late = shoot(3);
    EXPECT_FALSE(late.result());
    texts = notices();
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "-3"), texts.end());
}

TEST_F(BossFight, AHitFlashesACopyOfTheHitMaterialForAFifthOfARealSecond) {
    // With the game clock stopped, the flash can end only if it is timed in real seconds.
    e().setTimeScale(0.0f);
    fight();
    const std::size_t plain = body().materialCount();
    static_cast<void>(shoot(1));
    ASSERT_EQ(body().materialCount(), plain + 1);
    // The added material must be an instance, so that whatever the flash does to it leaves the
    // configured hit material alone.
    EXPECT_TRUE(body().sharedMaterials().back()->isInstance());
    seconds(0.1);
    // A second hit ends the first flash before its own begins.
    static_cast<void>(shoot(1));
    // Still one extra material and not two: flashes replace each other rather than pile up.
    EXPECT_EQ(body().materialCount(), plain + 1);
    // This reaches 0.25 s. The first flash would have ended at 0.2 s, but the second began at 0.1
    // s and lasts until 0.3 s, so the material must still be there. The next wait reaches 0.35 s,
    // when it must be gone.
    seconds(0.15);
    EXPECT_EQ(body().materialCount(), plain + 1);
    seconds(0.1);
    EXPECT_EQ(body().materialCount(), plain);
}

TEST_F(BossFight, AttacksAreRequestedOnUnscaledTimeWhileTheGameClockStands) {
    e().setTimeScale(0.0f);
    const float start = e().clock().unscaledTime();
    fight();
    seconds(10);
    ASSERT_EQ(boss().requests.size(), 3u);
    // The first request comes one second into the fight and the others follow at the
    // attackInterval of 4. The next would fall at 13 s, outside the ten seconds run. The tolerance
    // is one and a half frames.
    const float expected[] = {1.0f, 5.0f, 9.0f};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(boss().requests[i] - start, expected[i], 1.5f / 60.0f) << i;
}

// When the repeated kill arrives, measured against the death that the first kill started.
enum class SecondKill { None, AtOnce, InTheChestScene, InTheNextLevel };

// The field ends is the expected number of finished levels, and serves equally for chests queued
// and bosses beaten, since one finished death adds one to each.
struct KillCase {
    const char* name;
    bool inFight;
    SecondKill second;
    std::size_t ends;
};
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

// The chapter's taken tome, in the history the field keeps until the boss dies.
class WithHistory : public BossFight {
protected:
    // The data folder is set up before the history is initialised, and one tome is marked as taken
    // so the tests can see when the history is cleared.
    void SetUp() override {
        BossFight::SetUp();
        useDataFolder();
        hexring::LevelEndCollectedHistoryManager::Init();
        hexring::LevelEndCollectedHistoryManager::SetCollected(1, hexring::Placement::LEFT);
    }
    static bool tomeTaken() { return hexring::LevelEndCollectedHistoryManager::HasCollected(1, hexring::Placement::LEFT); }
};

class DebugKills : public WithHistory, public ::testing::WithParamInterface<KillCase> {};

// The boss lives in the kept arena: a kill that comes twice, or outside its fight, must not end a
// level (the next one, say) a second time.
TEST_P(DebugKills, EndTheLevelOnceAtMost) {
    const KillCase& c = GetParam();
    if (c.inFight) fight();
    boss().KillInstant();
    switch (c.second) {
        case SecondKill::None: break;
        case SecondKill::AtOnce: boss().KillInstant(); break;
        case SecondKill::InTheChestScene:
            // Three seconds is past the pause of about one second and before the chest scene has
            // finished.
            seconds(3);
            boss().KillInstant();
            break;
        case SecondKill::InTheNextLevel:
            // Long enough for the first death to run to its end. The next level is then created
            // and started without entering the boss fight, so this kill must be ignored.
            seconds(12);
            hexring::GameSignals::LevelCreated.raise();
            hexring::GameSignals::StartGame();
            boss().KillInstant();
            break;
    }
    // Waits out a whole further death, so that a second one wrongly started by the repeated kill
    // would have shown in the counts below.
    seconds(12);
    // The three records must agree. An end without its chest, or a chest without its beaten boss,
    // would mean the death was only partly carried out or partly repeated.
    EXPECT_EQ(ends.size(), c.ends);
    EXPECT_EQ(queue().size(), c.ends);
    EXPECT_EQ(beaten(), static_cast<int>(c.ends));
    // Cleared with the level's end, not before it.
    EXPECT_EQ(tomeTaken(), c.ends == 0);
}

INSTANTIATE_TEST_SUITE_P(Bosses, DebugKills,
                         ::testing::Values(KillCase{"TwiceAtOnce", true, SecondKill::AtOnce, 1},
                                           KillCase{"AgainInTheChestScene", true, SecondKill::InTheChestScene, 1},
                                           KillCase{"AgainInTheNextLevel", true, SecondKill::InTheNextLevel, 1},
                                           KillCase{"OnceOutsideAFight", false, SecondKill::None, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The parameter is the number of seconds between the kill and the restart.
class RestartInTheDeathWindow : public WithHistory, public ::testing::WithParamInterface<double> {};

TEST_P(RestartInTheDeathWindow, StopsTheDeath) {
    fight();
    boss().KillInstant();
    seconds(GetParam());
    // What a restart, or the next level, raises once its level stands.
    hexring::GameSignals::LevelCreated.raise();
    // Outlasts the whole death, so a sequence that was merely delayed and not stopped would still
    // be caught.
    seconds(12);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(queue().empty());
    EXPECT_EQ(beaten(), 0);
    EXPECT_EQ(e().preferences().getInt(hexring::PlayerPrefsKeys::LevelInt, 0), 0);
    // In the later case the gold chest is already on show when the restart comes, so stopping the
    // death must hide it again as well.
    EXPECT_FALSE(shown("Gold"));
    EXPECT_TRUE(tomeTaken());
}

// In the pause after the kill, and in the chest scene.
INSTANTIATE_TEST_SUITE_P(Bosses, RestartInTheDeathWindow, ::testing::Values(0.5, 3.0));

class ChestScene : public BossFight, public ::testing::WithParamInterface<int> {};

// Chapter 0's boss gives a gold chest; chapter 1's names no chest.
TEST_P(ChestScene, ShowsTheKilledBossesChest) {
    const bool gold = GetParam() == 0;
    chapter(GetParam());
    // A chest from the level-end field waits in the queue already.
    hexring::ChestManager::EnqueueChestReward("wooden_chest", "level_end");
    fight();
    boss().KillInstant();
    seconds(1.5);
    // The wooden chest has been in the queue from before the fight, yet it must stay hidden: the
    // scene goes by the killed boss's own reward and not by what the queue holds.
    EXPECT_EQ(shown("Gold"), gold);
    EXPECT_FALSE(shown("Wooden"));
    // Without a chest to show the level ends after the pause; with one, after the scene.
    EXPECT_EQ(ends.size(), gold ? 0u : 1u);
    // By 8.5 s after the kill both chapters have ended exactly once, whether or not there was a
    // chest to show.
    seconds(7);
    EXPECT_EQ(ends, std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(Bosses, ChestScene, ::testing::Values(0, 1));

TEST_F(BossFight, WithoutAChestSceneTheLevelStillEnds) {
    engine::Engine::current().destroyImmediate(child(*arena, "ChestScene"));
    fight();
    boss().KillInstant();
    // Just past the one second pause. With no scene to wait for, the level ends there and the
    // missing scene is logged once, so a badly built arena cannot leave the run stuck.
    seconds(1.1);
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "finds no chest scene"), 1u);
}

TEST_F(BossFight, AnimationEventsRunTheCallsBoundToTheirName) {
    auto& receiver = *child(*arena, "Boss").getComponent<hexring::AnimationEventReceiver>();
    // The first argument is the function the animation calls and the second the event's name. The
    // receiver answers true for the function it handles and runs the calls bound to that name; for
    // ThrowBullet it answers false and runs nothing.
    EXPECT_TRUE(receiver.onAnimationEvent("Execute", "Attack"));
    EXPECT_EQ(boss().attacks, 1);
    EXPECT_FALSE(receiver.onAnimationEvent("ThrowBullet", "Attack"));
    // Event names are matched with their case, so "attack" does not find "Attack". The miss is
    // logged and the boss's count stays at 1.
    receiver.Execute("attack");
    EXPECT_EQ(boss().attacks, 1);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "The animation event \"attack\" has no entry"), 1u);
}

TEST_F(BossFight, ThePlayerIsHitDownToATenthAndNoLower) {
    fight();
    EXPECT_FLOAT_EQ(fighter().currentHealth(), 3.0f);
    std::vector<float> left;
    for (int hit = 0; hit < 4; ++hit) {
        fighter().Damage(1.0f);
        left.push_back(fighter().currentHealth());
    }
    // The third hit would take 1.0 down to 0, but the health is held at 0.1, and a fourth hit
    // leaves it there. A boss can therefore never bring the player to zero.
    EXPECT_EQ(left, (std::vector<float>{2.0f, 1.0f, 0.1f, 0.1f}));
    // Each hit is still reported with its full amount, including the last one, which took no
    // health away.
    EXPECT_EQ(playerHits, (std::vector<float>{1, 1, 1, 1}));
    EXPECT_EQ(hexring::BossSignals::GetPlayerController(), &fighter());
}

TEST_F(BossFight, TheHudsBarsFollowTheBossAndThePlayerAndTheDeathHidesTheHud) {
    // The content folder needs its UI directory before the shipped HUD can be copied in, and the
    // copy has to be there before the template is loaded.
    std::filesystem::create_directories(content.root() / "UI");
    content.copyShipped("UI/BossHud.json");
    const auto* hudTemplate = e().resources().load<engine::Template>("UI/BossHud");
    ASSERT_NE(hudTemplate, nullptr);
    engine::GameObject& hud = engine::ObjectDocument::instantiate(hudTemplate->document());
    step();
    auto bar = [&](const char* which) -> hexring::HealthBar& {
        return *testing_support::descendant(hud, std::string("Bars/") + which + "/Bar").getComponent<hexring::HealthBar>();
    };
    engine::GameObject& overlay = child(hud, "DamageEffect");

    fight();
    // The percentage text is read after the bar's slide time has passed, with a tenth of a second
    // to spare.
    seconds(hexring::HealthBar::SlideSeconds + 0.1);
    EXPECT_FLOAT_EQ(bar("Boss").damageFill->fillAmount(), 1.0f);
    EXPECT_EQ(bar("Boss").txtHealthPercent->text(), "100.0%");
    EXPECT_EQ(bar("Player").txtHealthPercent->text(), "100.0%");
    EXPECT_TRUE(overlay.activeInHierarchy());

    // 30 of 120 leaves three quarters. The damage fill jumps to 0.75 at once, while the text is
    // checked after the slide. For the player, one hit of 1 out of 3 leaves two thirds, shown as
    // 66.7%.
    static_cast<void>(shoot(30));
    EXPECT_FLOAT_EQ(bar("Boss").damageFill->fillAmount(), 0.75f);
    fighter().Damage(1.0f);
    EXPECT_NEAR(bar("Player").damageFill->fillAmount(), 2.0f / 3.0f, 1e-5f);
    seconds(hexring::HealthBar::SlideSeconds + 0.1);
    EXPECT_EQ(bar("Boss").txtHealthPercent->text(), "75.0%");
    EXPECT_EQ(bar("Player").txtHealthPercent->text(), "66.7%");

    // 90 is exactly what remains after the 30, so this shot kills. The overlay and the bars must
    // be gone with no frame stepped in between; activeInHierarchy also counts a hidden parent.
    static_cast<void>(shoot(90));
    EXPECT_FLOAT_EQ(bar("Boss").damageFill->fillAmount(), 0.0f);
    EXPECT_FALSE(overlay.activeInHierarchy());
    EXPECT_FALSE(child(hud, "Bars").activeInHierarchy());
}

}  // namespace
