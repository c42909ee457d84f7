/*
 * Checks named factors that multiply into one modifier, the adjuster that serves shared modifiers
 * by id, and the bullet stats computed from them. The first tests drive a FloatEffect alone and
 * compare what OnModify announces with the product. The Adjuster fixture then loads modifier
 * assets and reads them through the PlayerSignals lookups, and EffectiveStats adds bounds and
 * upgrade files for BulletArgs. Signals and loaded assets are shared state, so the fixture resets
 * the registry before an adjuster is added, and the fire rate and power cases empty their modifier
 * first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/auto_save_s.h"
#include "engine/scene/game_object.h"
#include "engine/services/ad_service.h"
#include "engine/signals/signal_registry.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/stats/bullet_args.h"
#include "game/foundation/stats/float_effect.h"
#include "game/foundation/stats/float_effect_adjuster.h"
#include "game/foundation/stats/stat_upgrade_values.h"
#include "game/foundation/stats/upgrade_data_base.h"
#include "support/content_folder.h"
#include "support/engine_fixture.h"

namespace {

using hexring::BulletArgs;
using hexring::FloatEffect;
using hexring::FloatEffectAdjuster;
using hexring::PlayerSignals;

// One step of a modifier's life and what it must announce.
struct Step {
    const char* what;
    // A plain function pointer, so the lambdas in the table capture nothing and work on the effect
    // passed in.
    void (*apply)(FloatEffect&);
    // Values OnModify must raise during the step, in order; empty means the step has to stay
    // silent.
    std::vector<float> announced;
    // GetResult after the step, which may differ from the last announced value because some
    // changes are silent.
    float result;
    int count;
};

TEST(FloatEffectChangeRule, AnnouncesOnlyAProductThatMoved) {
    auto effect = std::make_shared<FloatEffect>();
    std::vector<float> heard;
    effect->OnModify.add([&heard](float v) { heard.push_back(v); });
    EXPECT_EQ(effect->GetResult(), 1.0f);
    EXPECT_EQ(effect->GetEffectCount(), 0);

    // The steps run in order on one effect, so each row builds on the factors left before it: 3.5
    // * 0.5 = 1.75, then 3.5 again. An absent factor is increased from 0, not 1, so c enters as 2
    // and the product is 4.5 * 2 = 9. A product of 0 straight after a reset is silent, while the
    // return to 1 is announced.
    const Step steps[] = {
        {"add 3.5", [](FloatEffect& f) { f.AddOrUpdateEffect("a", 3.5f); }, {3.5f}, 3.5f, 1},
        {"add 0.5", [](FloatEffect& f) { f.AddOrUpdateEffect("b", 0.5f); }, {1.75f}, 1.75f, 2},
        {"remove 0.5", [](FloatEffect& f) { f.RemoveEffect("b"); }, {3.5f}, 3.5f, 1},
        {"set to the same value", [](FloatEffect& f) { f.SetEffect("a", 3.5f); }, {}, 3.5f, 1},
        {"update to the same value", [](FloatEffect& f) { f.AddOrUpdateEffect("a", 3.5f); }, {}, 3.5f, 1},
        {"set an absent factor", [](FloatEffect& f) { f.SetEffect("absent", 2.0f); }, {}, 3.5f, 1},
        {"remove an absent factor", [](FloatEffect& f) { f.RemoveEffect("absent"); }, {}, 3.5f, 1},
        {"increase", [](FloatEffect& f) { f.AddOrIncreaseEffect("a", 1.0f); }, {4.5f}, 4.5f, 1},
        {"increase an absent factor", [](FloatEffect& f) { f.AddOrIncreaseEffect("c", 2.0f); }, {9.0f}, 9.0f, 2},
        {"read an absent factor", [](FloatEffect& f) {
             // Starts at -1 to prove that the call writes the 0. It also stores d as a factor of
             // 0, which turns the product from 9 to 0 without an announcement.
             float v = -1.0f;
             f.GetValueOrAdd("d", v);
             EXPECT_EQ(v, 0.0f);
         }, {}, 0.0f, 3},
        // The silent 0 never reached the remembered product, so taking it out moves nothing.
        {"remove the silent factor", [](FloatEffect& f) { f.RemoveEffect("d"); }, {}, 9.0f, 2},
        {"reset", [](FloatEffect& f) { f.ResetEffect(); }, {}, 1.0f, 0},
        {"a stop after a reset", [](FloatEffect& f) { f.AddOrUpdateEffect("stop_movement", 0.0f); }, {}, 0.0f, 1},
        {"back to 1", [](FloatEffect& f) { f.AddOrUpdateEffect("stop_movement", 1.0f); }, {1.0f}, 1.0f, 1},
        {"negative products are legal", [](FloatEffect& f) { f.AddOrUpdateEffect("repulse", -2.0f); }, {-2.0f}, -2.0f, 2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Without this, values heard in earlier steps would count against the current one.
        heard.clear();
        step.apply(*effect);
        EXPECT_EQ(heard, step.announced);
        // Exact comparison is fine here, because the factors and products in the table are exactly
        // representable as floats.
        EXPECT_EQ(effect->GetResult(), step.result);
        EXPECT_EQ(effect->GetEffectCount(), step.count);
    }
    // The reset took out a, while repulse was added after it.
    EXPECT_TRUE(effect->HasEffect("repulse"));
    EXPECT_FALSE(effect->HasEffect("a"));
}

TEST(FloatEffectChangeRule, TheProductIsRememberedAfterTheHandlersRan) {
    auto effect = std::make_shared<FloatEffect>();
    std::vector<float> heard;
    // The effect is captured by reference; a copy of the shared pointer inside the effect's own
    // signal would keep the effect alive for good.
    effect->OnModify.add([&](float v) {
        heard.push_back(v);
        // Changes the effect from inside its own announcement. The nested call announces 2 before
        // the outer one returns, and the condition keeps the handler from reacting to that 2.
        if (v == 3.0f) effect->SetEffect("a", 2.0f);
    });
    effect->AddOrUpdateEffect("a", 3.0f);
    EXPECT_EQ(heard, (std::vector<float>{3.0f, 2.0f}));
    heard.clear();
    // If the outer call had stored its own 3 after the handlers ran, this would look like a move
    // from 3 to 2 and be announced.
    effect->SetEffect("a", 2.0f);
    EXPECT_TRUE(heard.empty()) << "2 was remembered after the handler changed it";
}

TEST(FloatEffectChangeRule, UpdatesAreLoggedWithTheAssetName) {
    // The log is shared, so earlier lines are dropped before counting.
    engine::Log::clear();
    auto effect = std::make_shared<FloatEffect>();
    effect->setName("FireRate");
    effect->AddOrUpdateEffect("frenzy_mode", 1.5f);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Info, "FLOAT EFFECT: FireRate_frenzy_mode"), 1u);
}

// The shipped modifiers, served by an adjuster in a scene that reloads.
class Adjuster : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Handlers and providers left by an earlier test would otherwise answer lookups and upset
        // the counts below.
        engine::SignalRegistry::resetAll();
        // Each load of the scene builds another adjuster, and the running number in its name and
        // in loads tells how often that happened.
        e().scenes().registerScene("game", [this](engine::Scene&) { addAdjuster("adjuster " + std::to_string(++loads)); });
    }

    FloatEffectAdjuster& addAdjuster(const std::string& name) {
        auto adjuster = std::make_shared<FloatEffectAdjuster>();
        // The list is filled before the component is attached, so it is complete when the adjuster
        // starts up.
        for (const char* path : {"Data/FloatEffects/Speed", "Data/FloatEffects/FireRate", "Data/FloatEffects/Power"})
            adjuster->floatEffectsSO.emplace_back(path);
        return static_cast<FloatEffectAdjuster&>(engine::GameObject::create(name).addComponent(adjuster));
    }
    FloatEffect& effect(const char* path) { return *e().resources().load<FloatEffect>(path); }

    int loads = 0;
};

TEST_F(Adjuster, AnswersByIdAndEmptiesEveryModifierOnEachLevel) {
    // A factor left over from before the adjuster exists; start-up has to clear it.
    effect("Data/FloatEffects/Speed").AddOrUpdateEffect("RunState", 3.5f);
    e().startUp();
    // The first call returns the lookup function and the second runs it, which asks the current
    // provider.
    FloatEffect* fireRate = PlayerSignals::GetFireRateEffect()();
    ASSERT_NE(fireRate, nullptr);
    EXPECT_EQ(fireRate->effectId, "fire_rate");
    EXPECT_EQ(PlayerSignals::GetSpeedEffect()()->GetEffectCount(), 0) << "emptied when the adjuster was created";
    // With a provider present an unknown id throws, whereas a lookup with no provider at all
    // answers null.
    EXPECT_THROW(PlayerSignals::GetFloatEffect("jump"), std::out_of_range);

    fireRate->AddOrUpdateEffect("frenzy_mode", 1.5f);
    PlayerSignals::GetPowerEffect()()->AddOrUpdateEffect("wand_effect", 2.0f);
    // The modifiers are emptied in place, so the fireRate pointer taken earlier stays valid and
    // shows the change.
    hexring::GameSignals::LevelCreated.raise();
    EXPECT_EQ(fireRate->GetEffectCount(), 0) << "a frenzy still on when the level ended";
    EXPECT_EQ(PlayerSignals::GetPowerEffect()()->GetEffectCount(), 0);
}

TEST_F(Adjuster, SurvivesSceneLoadsAndAReloadedCopyGoes) {
    // Once up, the ad policy hears level creation too; only the adjuster's handler is counted here.
    e().ads().setInitWithheld(true);
    e().startUp();
    // A reference that turns false once the adjuster is destroyed, used below to tell the first
    // one from the reloaded copy.
    const engine::Ref<FloatEffectAdjuster> first(FloatEffectAdjuster::Instance());
    ASSERT_TRUE(first);
    // Runs the scene's builder again while the first adjuster lives on, so two compete for one
    // place. Counts of 1 show that the later one gave way.
    e().scenes().loadScene("game");
    step();
    EXPECT_TRUE(first) << "kept across the load";
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(PlayerSignals::GetFloatEffect.count(), 1u) << "the copy registered nothing";
    EXPECT_EQ(hexring::GameSignals::LevelCreated.count(), 1u);

    // Destroying the adjuster has to undo both registrations, its provider and its level handler;
    // a handler left behind would refer to a dead object.
    e().destroyImmediate(first->gameObject());
    EXPECT_EQ(PlayerSignals::GetFireRateEffect()(), nullptr) << "the provider went with it";
    EXPECT_EQ(hexring::GameSignals::LevelCreated.count(), 0u);
}

// Effective stats over bounds and upgrades of the test's own.
class EffectiveStats : public Adjuster {
protected:
    void SetUp() override {
        Adjuster::SetUp();
        useDataFolder();
        kelvaro::AutoSaveS::CreateRuntimeDirectory();
        // The root moves to the test's own folder before the adjuster is added, so the same three
        // modifier paths now lead to the files written below.
        e().resources().setRoot(content.root());
        for (const auto& [name, id] : {std::pair{"Speed", "speed"}, {"FireRate", "fire_rate"}, {"Power", "power"}})
            content.write(std::string("Data/FloatEffects/") + name, std::string(R"({"$type": "FloatEffect", "effectId": ")") + id + "\"}");
        // The cases below show which row bounds what: 0 is fire rate, 1 is power and 2 is range.
        // The limits differ so that a mixed-up row gives a wrong result.
        content.write("Data/BoundariesData", R"({"$type": "BoundariesData", "boundaries": [
            {"gateType": 0, "min": 0, "max": 100, "multiplier": 1},
            {"gateType": 1, "min": -100, "max": 100, "multiplier": 1},
            {"gateType": 2, "min": 5, "max": 20, "multiplier": 1}]})");
        // Level 0 is worth 0 for fire rate and power and 1 for range; level 1 adds 0.5.
        const auto upgrade = [this](const char* path, const char* first) {
            content.write(path, std::string(R"({"$type": "UpgradeDataPair", "savePath": ")") + path +
                                    R"(", "allPairs": [{"price": 1, "value": )" + first +
                                    R"(}, {"price": 2, "value": 0.5}]})");
        };
        upgrade(hexring::StatUpgradeValues::FireRatePath, "0");
        upgrade(hexring::StatUpgradeValues::PowerPath, "0");
        // The first value is 1 here so that range shows the level's value is read alone: level 1
        // gives 10 + 0.5 = 10.5, not 11.5.
        upgrade(hexring::StatUpgradeValues::FireRangePath, "1");
        // Added directly, without starting the scene, and last, once its modifier files exist.
        addAdjuster("adjuster");
    }
    // These two helpers dereference the lookup, so they need an adjuster in place.
    FloatEffect& fireRate() { return *PlayerSignals::GetFireRateEffect()(); }
    FloatEffect& power() { return *PlayerSignals::GetPowerEffect()(); }
    // Works because loading a path again yields the same object, so the level set here is the one
    // the stat calculation reads.
    void setUpgradeLevel(const char* path, int level) { e().resources().load<hexring::UpgradeDataBase>(path)->level = level; }

    testing_support::ContentFolder content;
};

// A stat's base value, the modifier factors and the upgrade level, with the bounded sum they must
// give. Range rows leave factors empty, as that test sets no modifier.
struct StatCase {
    const char* name;
    std::vector<float> factors;
    float pure;
    int upgradeLevel;
    float expected;
};

// The sum is base + max(1, product) + upgrade, then held to 0..100. A factor of 0.5 gives 2 + 1 =
// 3, and a base of -50 gives -49, which is raised to 0.
TEST_F(EffectiveStats, FireRateCountsItsModifierAsAtLeastOne) {
    const StatCase cases[] = {
        {"empty_modifier_adds_one", {}, 2.0f, 0, 3.0f},
        {"frenzy_factor", {1.5f}, 2.0f, 0, 3.5f},
        {"factor_below_one_counts_as_one", {0.5f}, 2.0f, 0, 3.0f},
        {"upgrade_value_added", {}, 2.0f, 1, 3.5f},
        {"above_max", {}, 200.0f, 0, 100.0f},
        {"below_min", {}, -50.0f, 0, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one modifier, so factors of the previous case have to go first.
        fireRate().ResetEffect();
        // The index serves as the factor's name; a repeated name would replace the earlier factor
        // instead of multiplying with it.
        for (std::size_t i = 0; i < c.factors.size(); ++i) fireRate().AddOrUpdateEffect(std::to_string(i), c.factors[i]);
        setUpgradeLevel(hexring::StatUpgradeValues::FireRatePath, c.upgradeLevel);
        BulletArgs args;
        args.fireRate = c.pure;
        EXPECT_FLOAT_EQ(args.FireRate(), c.expected);
        // The static calculation and the member must agree for the same base value.
        EXPECT_FLOAT_EQ(BulletArgs::FireRateCalculation(c.pure), c.expected);
    }
}

// An empty modifier still has a product of 1, so power has to look at the number of factors, not
// just the result. Without factors 5 stays 5, one factor of 1 makes it 6, and 2 * 3 makes it 11.
TEST_F(EffectiveStats, PowerAddsNothingUntilItsModifierHasAFactor) {
    const StatCase cases[] = {
        {"empty_modifier_adds_zero", {}, 5.0f, 0, 5.0f},
        {"one_factor_of_one_adds_one", {1.0f}, 5.0f, 0, 6.0f},
        {"factors_multiply", {2.0f, 3.0f}, 5.0f, 0, 11.0f},
        {"upgrade_value_added", {}, 5.0f, 1, 5.5f},
        {"above_max", {}, 500.0f, 0, 100.0f},
        {"below_min", {}, -500.0f, 0, -100.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        power().ResetEffect();
        for (std::size_t i = 0; i < c.factors.size(); ++i) power().AddOrUpdateEffect(std::to_string(i), c.factors[i]);
        setUpgradeLevel(hexring::StatUpgradeValues::PowerPath, c.upgradeLevel);
        BulletArgs args;
        args.power = c.pure;
        EXPECT_FLOAT_EQ(args.Power(), c.expected);
    }
}

// The bounds apply after the upgrade is added: 30 + 1 = 31 is cut to 20, and 0 + 1 = 1 is raised
// to 5.
TEST_F(EffectiveStats, RangeIsTheUpgradeAddedAndBounded) {
    const StatCase cases[] = {
        {"upgrade_at_level_0", {}, 10.0f, 0, 11.0f},
        {"upgrade_at_level_1", {}, 10.0f, 1, 10.5f},
        {"above_max", {}, 30.0f, 0, 20.0f},
        {"below_min", {}, 0.0f, 0, 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setUpgradeLevel(hexring::StatUpgradeValues::FireRangePath, c.upgradeLevel);
        BulletArgs args;
        args.fireRange = c.pure;
        EXPECT_FLOAT_EQ(args.FireRange(), c.expected);
    }
}

TEST_F(EffectiveStats, CloneCopiesTheStatsAndKeepsTheCarrier) {
    auto& carrier = engine::GameObject::create("projectile");
    BulletArgs projectile;
    // Set before Clone, while the source has no carrier, so a copied transform would replace it
    // and show.
    projectile.transform = engine::Ref<engine::GameObject>(carrier);
    BulletArgs hand;
    hand.fireRange = 12.0f;
    hand.fireRate = 3.0f;
    hand.power = 7.0f;
    projectile.Clone(hand);
    EXPECT_EQ(projectile.fireRange, 12.0f);
    EXPECT_EQ(projectile.fireRate, 3.0f);
    EXPECT_EQ(projectile.power, 7.0f);
    EXPECT_EQ(projectile.transform.get(), &carrier);
}

TEST_F(EffectiveStats, AStatWithoutABoundsRowFailsTheLookUp) {
    content.write("Data/BoundariesData", R"({"$type": "BoundariesData", "boundaries": [{"gateType": 1, "min": 0, "max": 1}]})");
    // The bounds may already be loaded, so the rewritten file counts only after the loaded assets
    // are dropped. It has no row 0, and the fire rate must throw instead of going unbounded.
    e().resources().unloadAll();
    EXPECT_THROW(BulletArgs::FireRateCalculation(1.0f), std::out_of_range);
}

}  // namespace
