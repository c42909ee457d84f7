/*
 * Runs boss arena visuals frame by frame and checks them at chosen moments: the damage mark on the
 * ground, the boss's scale as the player approaches, and the chest scene after a fight. Each
 * fixture builds its objects from a template or scene text, then a test starts an effect, steps
 * time and reads the result from transforms, renderers or particles. Thirty steps half fill a mark
 * that takes one second, so a step is a sixtieth of a second and the step counts below are times.
 * Level and state signals start, hold or reset the effects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ext_task.h"
#include "engine/animation/clip_animation.h"
#include "engine/data/template.h"
#include "engine/math/quaternion.h"
#include "engine/rendering/particle_system.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/run/bosses/boss_chest_animation.h"
#include "game/run/bosses/boss_damage_indicator.h"
#include "game/run/bosses/boss_visual_scale_adjuster.h"
#include "game/run/cameras/camera_manager.h"
#include "support/child_named.h"
#include "support/expect_near.h"
#include "support/run_fixture.h"

namespace {

using engine::Vector3;
using hexring::BossDamageIndicator;
using hexring::GameSignals;
using hexring::StateEnum;
using testing_support::child;

class DamageIndicators : public run_testing::RunTest {
protected:
    // A copy of the shipped mark.
    BossDamageIndicator& mark() {
        // Each call instantiates a new object from the template, so two calls give two independent
        // marks.
        auto* source = e().resources().load<engine::Template>("Levels/Prefabs/Bosses/DamageIndicator");
        EXPECT_NE(source, nullptr);
        return *engine::ObjectDocument::instantiate(source->document()).getComponent<BossDamageIndicator>();
    }
    // Starts `indicator` filling over a second; each report lands in `reports`.
    void start(BossDamageIndicator& indicator, float rotation = 0.0f, float angle = 360.0f) {
        // In order: position, pivot, seconds to fill, scale, then rotation and angle in degrees.
        // The callback holds the fixture and stores the address of the mark that filled, so tests
        // can tell which mark reported and how often.
        indicator.Init({1, 0, 2}, {0.5f, 0.5f}, 1.0f, 3.0f, rotation, angle,
                       [this](BossDamageIndicator& filled) { reports.push_back(&filled); });
    }
    static float property(engine::SpriteRenderer& renderer, const char* name) { return renderer.propertyBlock().getFloat(name); }

    std::vector<BossDamageIndicator*> reports;
};

TEST_F(DamageIndicators, ADiscOrASectorFillsOverItsTimeThenReports) {
    struct Case {
        float rotation;
        float angle;
    };
    // A full disc, and a sector of 60 degrees turned by 90.
    for (const Case& c : {Case{0, 360}, Case{90, 60}}) {
        SCOPED_TRACE(c.angle);
        reports.clear();
        BossDamageIndicator& indicator = mark();
        start(indicator, c.rotation, c.angle);
        EXPECT_TRUE(indicator.gameObject().activeSelf());
        testing_support::expectNear(indicator.transform().position(), {1, 0, 2}, 1e-5f);
        EXPECT_FLOAT_EQ(indicator.transform().localScale().x, 3.0f);
        for (engine::SpriteRenderer* renderer : {indicator.fill.get(), indicator.bg.get()}) {
            EXPECT_FLOAT_EQ(property(*renderer, BossDamageIndicator::AngleProperty), c.angle);
            // The renderer gets the rotation with its sign turned: 90 passed to Init arrives as
            // -90.
            EXPECT_FLOAT_EQ(property(*renderer, BossDamageIndicator::RotateProperty), -c.rotation);
            EXPECT_EQ(renderer->propertyBlock().getVector(BossDamageIndicator::PivotProperty), (engine::Vector4{0.5f, 0.5f, 0, 0}));
        }
        step(30);
        // The tolerance of 0.02 is a little more than one frame's share of the fill, 1/60 or about
        // 0.017.
        EXPECT_NEAR(property(*indicator.fill, BossDamageIndicator::FillProperty), 0.5f, 0.02f);
        // The background shares the shape but must not get a fill value at all, so the test asks
        // whether the property exists instead of reading it.
        EXPECT_FALSE(indicator.bg->propertyBlock().hasFloat(BossDamageIndicator::FillProperty));
        EXPECT_TRUE(reports.empty());
        // 30 and 31 make 61 steps, one more than the second needs, so rounding in the summed frame
        // times cannot leave the mark just short of full.
        step(31);
        EXPECT_EQ(reports, std::vector<BossDamageIndicator*>{&indicator});
        EXPECT_FLOAT_EQ(property(*indicator.fill, BossDamageIndicator::FillProperty), 1.0f);
        EXPECT_TRUE(indicator.particle->isPlaying());
    }
}

TEST_F(DamageIndicators, HiddenWhileFillingItNeverReports) {
    BossDamageIndicator& hidden = mark();
    // Same name, another mark: only the hidden one is cut short.
    BossDamageIndicator& other = mark();
    start(hidden);
    start(other);
    step(30);
    hidden.Hide();
    // 90 steps in all, well past the 60 at which both would have filled. The other mark's report
    // shows that time did run on.
    step(60);
    EXPECT_EQ(reports, std::vector<BossDamageIndicator*>{&other});
    EXPECT_FALSE(hidden.particle->isPlaying());
}

TEST_F(DamageIndicators, StartedAgainWhileFillingItReportsOnceAtTheNewEnd) {
    BossDamageIndicator& indicator = mark();
    start(indicator);
    step(30);
    start(indicator);
    // 75 steps after the first start but 45 after the second: the first end, at 60, has passed
    // without a report. The next 20 steps reach 65 after the restart and bring the one report. The
    // last 60 would reveal a second one.
    step(45);
    EXPECT_TRUE(reports.empty());
    step(20);
    EXPECT_EQ(reports.size(), 1u);
    step(60);
    EXPECT_EQ(reports.size(), 1u);
}

// The field's rows run from z 60 to z 100: a field 40 long.
class ScaleAdjuster : public run_testing::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        buildRunScene();
        // The scale of 3 lies outside the range of 1 to 2, so a reading of 3 proves that the
        // adjuster has not touched the object.
        visual = &build(R"({"name": "Visual", "scale": {"x": 3, "y": 3, "z": 3}, "components": [
            {"type": "BossVisualScaleAdjuster", "fields": {"minMaxScale": {"x": 1, "y": 2}, "minDistanceToWork": 5}}]})");
        step();
    }
    void field(float begin, float end) {
        range = {begin, end};
        // The provider is added once and reads `range` through `this`, so later calls need only
        // change the value. The range has to be set before FinishAdjusted is raised, so that a
        // listener asking for it then gets the new one.
        if (!provided) {
            GameSignals::GetFinishLayerZRange.add(engine::Delegate<engine::Vector2()>::callable(this, [this] { return range; }));
            provided = true;
        }
        GameSignals::FinishAdjusted.raise();
    }
    float scaleWithPlayerAt(float z) {
        playerObject->transform().setPosition({0, 0, z});
        // One frame has to pass after the move before the scale is read, since it follows the
        // player's position frame by frame.
        step();
        return visual->transform().localScale().x;
    }

    engine::GameObject* visual = nullptr;
    engine::Vector2 range;
    bool provided = false;
};

TEST_F(ScaleAdjuster, ShrinksTheBossAsThePlayerNearsTheFieldsEndAndHoldsItInEveryFight) {
    struct Case {
        float playerZ;
        float scale;
    };
    // Before any field there is nothing to measure: the editor's scale stays.
    EXPECT_FLOAT_EQ(scaleWithPlayerAt(90), 3.0f);
    // The second round shows that a new level releases the scale held during the first fight.
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        GameSignals::LevelCreated.raise();
        field(60, 100);
        // The scale falls from 2 at z 60 to 1 at z 100. At 90 the player is 30/40 of the way, so
        // it is 2 - 0.75 = 1.25. At 20, before the field, it stays at 2.
        for (const Case& c : {Case{20, 2}, Case{60, 2}, Case{90, 1.25f}, Case{100, 1}}) {
            EXPECT_FLOAT_EQ(scaleWithPlayerAt(c.playerZ), c.scale) << c.playerZ;
        }
        // The scale here would be 1.5, so the 1.0 read next must come from the boss state. No step
        // lies between, so the change of state itself has to apply it.
        scaleWithPlayerAt(80);
        input().SetState(StateEnum::BossState);
        EXPECT_FLOAT_EQ(visual->transform().localScale().x, 1.0f);
        // By distance alone, z 70 would give 1.75; during the fight the smallest scale holds
        // wherever the player goes.
        EXPECT_FLOAT_EQ(scaleWithPlayerAt(70), 1.0f);
        input().SetState(StateEnum::EmptyState);
    }
}

TEST_F(ScaleAdjuster, AFieldShorterThanItsWorkingDistanceLeavesTheEditorsScale) {
    // This field is 3 long, under the minimum of 5 set in SetUp, so no position, inside or before
    // it, may change the scale.
    field(60, 63);
    EXPECT_FLOAT_EQ(scaleWithPlayerAt(62), 3.0f);
    EXPECT_FLOAT_EQ(scaleWithPlayerAt(40), 3.0f);
}

// A wooden and two gold chests, doors that open in a second, dust that the opening shows, and what
// the doors open onto for two next bosses.
const char* kChestScene = R"({"name": "Arena", "children": [
  {"name": "ChestScene", "components": [{"type": "BossChestAnimation", "fields": {
     "chests": [{"chestType": 1, "visual": "ChestScene/Wooden"}, {"chestType": 4, "visual": "ChestScene/Gold"},
                {"chestType": 4, "visual": "ChestScene/GoldToo"}],
     "doorAnimation": "ChestScene/Doors#ClipAnimation", "doors": ["ChestScene/Doors/Left"],
     "allParticles": ["ChestScene/Dust#ParticleSystem"],
     "nextBosses": [{"environment": 3, "nextBossId": "valkyrie_01", "visualRoot": "ChestScene/Grove"},
                    {"environment": 6, "nextBossId": "paladin_01", "visualRoot": "ChestScene/Keep"}]}}],
   "children": [
     {"name": "Wooden", "active": false},
     {"name": "Gold", "active": false, "children": [{"name": "Glow", "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false}}]}]},
     {"name": "GoldToo", "active": false, "children": [{"name": "Glow", "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false}}]}]},
     {"name": "Doors", "components": [{"type": "ClipAnimation", "fields": {"clip": {"name": "open", "length": 1,
        "curves": [{"path": "Left", "property": 1, "keys": [{"time": 0, "value": {"x": 0, "y": 0, "z": 0}},
                                                            {"time": 1, "value": {"x": 0, "y": -90, "z": 0}}]}]}}}],
      "children": [{"name": "Left"}]},
     {"name": "Dust", "components": [{"type": "ParticleSystem"}]},
     {"name": "Grove", "active": false}, {"name": "Keep", "active": false}]},
  {"name": "ChestCam", "components": [{"type": "VirtualCamera", "enabled": false},
                                      {"type": "VirtualCameraListener", "fields": {"cameraName": "chest_anim_camera"}}]}]})";

// In the scene text chest type 4 is what ChestType::GOLD selects, and two chests share it. The
// glows have playOnAwake off, so one that plays was started by the animation.
class ChestAnimation : public run_testing::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        buildRunScene();
        build(R"({"name": "Bosses", "components": [{"type": "BossManager"}]})");
        arena = &build(kChestScene);
        hexring::BossSignals::OnBossEndAnimationStarted.add(engine::Delegate<void()>::callable(this, [this] { ++started; }));
        step();
    }
    engine::GameObject& part(const char* name) { return child(child(*arena, "ChestScene"), name); }
    hexring::BossChestAnimation& scene() { return *child(*arena, "ChestScene").getComponent<hexring::BossChestAnimation>(); }
    engine::ParticleSystem& glow(const char* chest) { return *child(part(chest), "Glow").getComponent<engine::ParticleSystem>(); }

    engine::GameObject* arena = nullptr;
    int started = 0;
};

TEST_F(ChestAnimation, AGoldChestShowsOnlyGoldThenTheNextBossAndEndsAfterSevenSeconds) {
    // The checks up to the first step run in the same frame, so chests, signal and camera must all
    // be set before PlayAnimation returns. The returned task is kept to ask later whether the
    // scene has ended.
    auto played = scene().PlayAnimation(hexring::ChestType::GOLD);
    EXPECT_TRUE(part("Gold").activeSelf());
    EXPECT_TRUE(part("GoldToo").activeSelf());
    EXPECT_FALSE(part("Wooden").activeSelf());
    EXPECT_EQ(started, 1);
    ASSERT_NE(hexring::CameraManager::Instance()->SelectedVirtualCamera(), nullptr);
    EXPECT_EQ(&hexring::CameraManager::Instance()->SelectedVirtualCamera()->gameObject(), &child(*arena, "ChestCam"));

    // The running totals are 55, 65, 250, 420 and 432 steps. The next boss must still be hidden at
    // 55 and be shown by 65, so it appears at about one second.
    step(55);
    EXPECT_FALSE(part("Grove").activeSelf());
    step(10);
    // The first chapter's next boss is the valkyrie.
    EXPECT_TRUE(part("Grove").activeSelf());
    EXPECT_FALSE(part("Keep").activeSelf());
    EXPECT_TRUE(part("Doors").getComponent<engine::ClipAnimation>()->isPlaying());

    step(185);
    // The last gold chest is the one that glows.
    EXPECT_TRUE(glow("GoldToo").isPlaying());
    EXPECT_FALSE(glow("Gold").isPlaying());
    // 420 steps are seven seconds. The end is checked as a window, not yet done at 420 and done by
    // 432, instead of on one exact frame.
    step(170);
    EXPECT_FALSE(played.isDone());
    step(12);
    EXPECT_TRUE(played.isDone());
}

TEST_F(ChestAnimation, ANewLevelPutsTheSceneBackWithTheChestsHidden) {
    auto played = scene().PlayAnimation(hexring::ChestType::GOLD);
    // Long enough for the doors, which are moving by step 65 and take a second, to be fully open
    // at -90 degrees. The reset therefore has a real turn to undo.
    step(130);
    // Moved by hand, so that the check below proves the reset restores positions as well as
    // visibility.
    part("Gold").transform().setLocalPosition({1, 2, 3});
    GameSignals::LevelCreated.raise();
    // Dust is active in the scene text but belongs to the hidden parts here: a reset does not
    // simply return to the state the scene was built in.
    for (const char* hidden : {"Gold", "GoldToo", "Wooden", "Grove", "Keep", "Dust"}) EXPECT_FALSE(part(hidden).activeSelf()) << hidden;
    testing_support::expectNear(part("Gold").transform().localPosition(), Vector3::zero(), 1e-6f);
    testing_support::expectNear(child(part("Doors"), "Left").transform().localRotation().eulerAngles(), Vector3::zero(), 1e-3f);
    // What was left of the scene is dropped: nothing glows later on.
    step(300);
    // 130 and 300 steps go past step 250, where an uncut scene has its glow playing. The task must
    // still finish, or code waiting for it would never go on.
    EXPECT_TRUE(played.isDone());
    EXPECT_FALSE(glow("GoldToo").isPlaying());
}

}  // namespace
