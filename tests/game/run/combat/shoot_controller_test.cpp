/*
 * Drives the player's shooting hand by the signals the game sends it and by its own preview and
 * throw calls, and checks what each cast spawns. The factory's templates are replaced by ones that
 * only write down how they were started, so a test reads positions, yaws and multipliers from a
 * journal and lets nothing fly. A cast needs a selected order and shooting switched on, in either
 * order, and then a throw. The fixture also counts the turns of the ring and the announcements of
 * the shooting switch, which tell the main hand from the second one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/asset_types.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_affector_data_base_so.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/foundation/spells/spell_order.h"
#include "game/foundation/stats/boundaries_data.h"
#include "game/foundation/stats/bullet_args.h"
#include "game/run/combat/i_bullet.h"
#include "game/run/combat/item_factory.h"
#include "game/run/combat/shoot_controller.h"
#include "support/content_folder.h"
#include "support/run_fixture.h"

namespace {

using hexring::Elements;
using hexring::GateType;
using hexring::PlayerSignals;
using hexring::ShootController;
using hexring::ShotPatternType;
using hexring::SpellOrder;
using hexring::SpellSignals;

// What one spawned projectile was started with.
struct Thrown {
    std::string kind;
    engine::Vector3 position;
    float yaw = 0.0f;
    float powerMultiplier = 0.0f;
};

// A projectile template that only records its start: what a throw spawned, where and how strong.
class ThrowRecorder : public engine::ComponentOf<ThrowRecorder>, public hexring::IBullet {
public:
    // Filled from the template, so a record tells which of the factory's templates was spawned.
    std::string kind;
    static constexpr auto fields() { return std::make_tuple(engine::field("kind", &ThrowRecorder::kind)); }

    // Static because the factory spawns the recorders and the test never holds one. While it is
    // null, a throw leaves no record.
    static inline std::vector<Thrown>* journal = nullptr;

    void Init(const hexring::BulletArgs&, const SpellOrder&, float powerMultiplier) override {
        float yaw = transform().rotation().eulerAngles().y;
        // Folds angles above 180 to negative ones, so 350 reads as -10 and lies next to 0.
        if (yaw > 180.0f) yaw -= 360.0f;
        if (journal) journal->push_back({kind, transform().position(), yaw, powerMultiplier});
    }
};

// The name is the one shotTemplate() writes as the component type, so the two have to change
// together.
const engine::ComponentType<ThrowRecorder> recorderType("ThrowRecorder");

// The kind goes into the JSON as it stands, so it must hold no quotes or backslashes.
std::string shotTemplate(const char* kind) {
    return R"({"name": "Shot", "components": [{"type": "ThrowRecorder", "fields": {"kind": ")" + std::string(kind) +
           R"("}}]})";
}

// Every element but Plant has a basic template, so a Plant order's throw fails.
std::string factoryPrefabs() {
    std::string basic;
    for (int element : {0, 2, 4, 6, 8, 10, 12, 16, 18, 20}) {
        basic += std::string(basic.empty() ? "" : ",") + R"({"element": )" + std::to_string(element) +
                 R"(, "prefab": "Tests/Shot"})";
    }
    // Only the fire row has an evolved template; a test that throws another element evolved needs
    // a row for it here.
    return R"({"$type": "FactoryPrefabsSO", "elementPrefabPairs": [)" + basic + R"(],
        "elementEvolvedPrefabPairs": [{"element": 2, "prefab": "Tests/Evolved"}],
        "iceShardPrefab": "Tests/Shard", "evolvedIceShardPrefab": "Tests/EvolvedShard"})";
}

// The main hand and, on demand, the second one, over the shipped content with recording templates.
class Shooter : public run_testing::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        // The shipped content is copied first, so that the files written next replace it, the
        // prefab table above all. The root is switched before anything is built, so the hand is
        // made from this folder.
        content.copyShipped();
        content.write("Tests/Shot", shotTemplate("basic"));
        content.write("Tests/Evolved", shotTemplate("evolved"));
        content.write("Tests/Shard", shotTemplate("shard"));
        content.write("Tests/EvolvedShard", shotTemplate("evolved shard"));
        content.write("Factory/FactoryPrefabs", factoryPrefabs());
        e().resources().setRoot(content.root());
        ThrowRecorder::journal = &thrown;
        build(run_testing::kModifiers);
        main = &hand("Main", false);
        SpellSignals::OnThrewBullet.add(engine::Delegate<void()>::callable(this, [this] { ++turns; }));
        PlayerSignals::OnChangedShootingActive.add(
            engine::Delegate<void(bool)>::callable(this, [this](bool active) { announcedActive.push_back(active); }));
        step();
    }
    void TearDown() override {
        // The pointer is static while `thrown` goes with the fixture, so it must not outlast the
        // test.
        ThrowRecorder::journal = nullptr;
        RunTest::TearDown();
    }

    ShootController& hand(const std::string& name, bool clone) {
        // Spawn and Muzzle are children of the hand and the fields refer to them by object name,
        // so renaming a child means changing the field too.
        auto& object = build(R"({"name": ")" + name + R"(", "components": [{"type": "ShootController", "fields": {
            "spawnPoint": "Spawn", "muzzleRef": "Muzzle", "particleSpawnPoint": "Spawn",
            "config": "RemoteConfigs/DoubleHandRemoteConfig", "isClone": )" + (clone ? "true" : "false") + R"(}}],
          "children": [{"name": "Spawn", "position": {"x": 0, "y": 1.2, "z": 1}},
                       {"name": "Muzzle", "position": {"x": 0, "y": 1.4, "z": 1.3}}]})");
        return *object.getComponent<ShootController>();
    }

    // An order the loadout could hold: shared, as the ring's orders are.
    std::shared_ptr<SpellOrder> order(Elements element, int bullets, ShotPatternType pattern = ShotPatternType::None) {
        auto o = std::make_shared<SpellOrder>();
        o->elementType = element;
        o->bulletCount = bullets;
        o->shotPatternType = pattern;
        // In select(order(...)) the returned pointer is gone after the statement and the signal
        // carries only a reference; this list keeps the order alive for the casts that follow.
        orders.push_back(o);
        return o;
    }
    void select(const std::shared_ptr<SpellOrder>& o) { SpellSignals::SelectSpellOrder.raise(*o); }
    void cast(ShootController& shooter) {
        // The throw uses up the preview: PreviewCount() is 0 after a cast that goes through and
        // stays 1 when shooting is off.
        shooter.PreviewBullet();
        shooter.ThrowBullet();
    }
    // The fixture leaves shooting off, so a test that wants projectiles has to call this first.
    void shooting(bool active) { PlayerSignals::SetShootingActive.raise(active); }

    testing_support::ContentFolder content;
    ShootController* main = nullptr;
    std::vector<Thrown> thrown;
    std::vector<std::shared_ptr<SpellOrder>> orders;
    std::vector<bool> announcedActive;
    int turns = 0;
};

struct PatternCase {
    const char* name;
    ShotPatternType pattern;
    int bullets;
    // Distance from the spawn point along world x, in the order of throwing.
    std::vector<float> xOffsets;
    // World yaws, with the hand's own 30 degrees included.
    std::vector<float> yaws;
};

// Lets a failing test print the name of its case, where the framework would otherwise show the
// bytes of the struct.
void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.name; }

class ShotPatterns : public Shooter, public ::testing::WithParamInterface<PatternCase> {};

// Offsets spread evenly from the first projectile to the last; one projectile takes no pattern.
TEST_P(ShotPatterns, LayTheProjectilesOutFromTheSpawnPoint) {
    // The turn shows what follows the hand and what does not. Diagonal's yaws do, 30 - 7, 30 and
    // 30 + 7, while Dual's offsets stay on world x: along the hand's own side, 0.8 would show as
    // 0.8 x cos 30 = 0.69.
    main->transform().setRotation(engine::Quaternion::euler(0, 30, 0));
    select(order(Elements::Fire, GetParam().bullets, GetParam().pattern));
    shooting(true);
    cast(*main);
    ASSERT_EQ(thrown.size(), GetParam().xOffsets.size());
    const engine::Vector3 spawn = main->GetBulletSpawnPoint();
    for (std::size_t i = 0; i < thrown.size(); ++i) {
        SCOPED_TRACE("projectile " + std::to_string(i));
        EXPECT_EQ(thrown[i].kind, "basic");
        EXPECT_NEAR(thrown[i].position.x - spawn.x, GetParam().xOffsets[i], 1e-4f);
        EXPECT_NEAR(thrown[i].yaw, GetParam().yaws[i], 1e-3f);
    }
    // The ring turns once for the whole cast, however many projectiles it threw.
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(main->PreviewCount(), 0u);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Shooting, ShotPatterns,
    ::testing::Values(PatternCase{"dual", ShotPatternType::Dual, 3, {-0.8f, 0.0f, 0.8f}, {30, 30, 30}},
                      PatternCase{"diagonal_around_the_shooters_own_yaw", ShotPatternType::Diagonal, 3, {0, 0, 0},
                                  {23, 30, 37}},
                      PatternCase{"overlapping", ShotPatternType::None, 2, {0, 0}, {30, 30}},
                      PatternCase{"one_projectile_takes_no_pattern", ShotPatternType::Dual, 1, {0}, {30}}),
    [](const auto& info) { return std::string(info.param.name); });

struct MultiplierCase {
    const char* name;
    bool doubleHand;
    int bullets;
    float expected;
};

void PrintTo(const MultiplierCase& c, std::ostream* os) { *os << c.name; }

class PowerMultipliers : public Shooter, public ::testing::WithParamInterface<MultiplierCase> {};

// The 0.7 counts while the double hand is active, and the 0.5 as soon as a cast has more than one
// projectile, for each of them, the first included. Together they give 0.7 x 0.5 = 0.35; with
// neither the multiplier is 1.
TEST_P(PowerMultipliers, FollowTheDoubleHandAndTheProjectileCount) {
    hexring::DoubleHandProperties doubleHand;
    doubleHand.powerMultiplier = 0.7f;
    doubleHand.offerLevels = {1};
    hexring::RemoteConfigContainer::AddValueOrUpdate("double_hand", doubleHand);
    hexring::RemoteConfigContainer::CloneProjectileMultiplier = 0.5f;
    const bool active = GetParam().doubleHand;
    PlayerSignals::IsDoubleHandActive.add(engine::Delegate<bool()>::callable(this, [active] { return active; }));
    select(order(Elements::Air, GetParam().bullets));
    shooting(true);
    cast(*main);
    ASSERT_EQ(thrown.size(), static_cast<std::size_t>(GetParam().bullets));
    for (const auto& shot : thrown) EXPECT_FLOAT_EQ(shot.powerMultiplier, GetParam().expected);
    // The multiplier is static, so 0.5 would otherwise stay in force for the tests that run next.
    hexring::RemoteConfigContainer::CloneProjectileMultiplier = 1.0f;
}

INSTANTIATE_TEST_SUITE_P(Shooting, PowerMultipliers,
                         ::testing::Values(MultiplierCase{"double_hand_two_projectiles", true, 2, 0.35f},
                                           MultiplierCase{"double_hand_one_projectile", true, 1, 0.7f},
                                           MultiplierCase{"one_hand_two_projectiles", false, 2, 0.5f},
                                           MultiplierCase{"one_hand_one_projectile", false, 1, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shooter, AnEvolvedOrderThrowsEvolvedOnceItsCountdownRunsOut) {
    auto evolved = order(Elements::Fire, 1);
    evolved->isEvolved = true;
    select(evolved);
    shooting(true);
    cast(*main);
    // Changed after the selection and still effective: the hand reads the selected order itself,
    // so a later change to it reaches the next cast.
    evolved->cooldownForEvolved = 0.0f;
    cast(*main);
    ASSERT_EQ(thrown.size(), 2u);
    EXPECT_EQ(thrown[0].kind, "basic");
    EXPECT_EQ(thrown[1].kind, "evolved");
}

// Each projectile of the cast brings an ice-shard volley half a unit above it.
TEST_F(Shooter, AnIceShardCardThrowsAVolleyWithEveryProjectile) {
    hexring::SpellDataSo* spells = hexring::ScriptableObjectManager::SpellData();
    ASSERT_TRUE(spells);
    hexring::SpellAffectorDataBaseSo* shard = nullptr;
    // The card is known by name but looked up by id, so ids 0 to 63 are tried in turn; a card with
    // a higher id would not be found.
    for (int id = 0; id < 64 && !shard; ++id) {
        hexring::SpellAffectorDataBaseSo* card = nullptr;
        if (spells->TryGetSpellAffectorById(id, card) && card && card->name() == "IceShard_0") shard = card;
    }
    ASSERT_TRUE(shard) << "the shipped ice-shard card";
    auto iced = order(Elements::Water, 2);
    iced->affectors = std::make_shared<SpellOrder::AffectorList>(SpellOrder::AffectorList{engine::Ref(*shard)});
    select(iced);
    shooting(true);
    cast(*main);
    std::vector<std::string> kinds;
    for (const auto& shot : thrown) kinds.push_back(shot.kind);
    // The sequence matters: each projectile is followed by its own volley, here a single shard,
    // before the next projectile is thrown.
    EXPECT_EQ(kinds, (std::vector<std::string>{"basic", "shard", "basic", "shard"}));
    ASSERT_EQ(thrown.size(), 4u);
    EXPECT_NEAR(thrown[1].position.y - thrown[0].position.y, 0.5f, 1e-4f);
}

// A cast released while shooting is off throws nothing: the preview stays and the ring waits.
TEST_F(Shooter, ACastWhileShootingIsOffThrowsNothing) {
    select(order(Elements::Fire, 1));
    cast(*main);
    EXPECT_TRUE(thrown.empty());
    EXPECT_EQ(main->PreviewCount(), 1u);
    EXPECT_EQ(turns, 0);
}

// An element the factory has no template for (remote cards allow it) fails only that throw.
TEST_F(Shooter, AFailingThrowStillEndsTheCast) {
    select(order(Elements::Plant, 1));
    shooting(true);
    // Thrown without a preview, which ThrowBullet does not need in order to reach the factory.
    main->ThrowBullet();
    EXPECT_TRUE(thrown.empty());
    EXPECT_EQ(turns, 1) << "the ring still turns";
    EXPECT_GE(engine::Log::count(engine::LogLevel::Error, "could not be thrown"), 1u);
    select(order(Elements::Fire, 1));
    cast(*main);
    EXPECT_EQ(thrown.size(), 1u);
    EXPECT_EQ(turns, 2);
}

struct GainCase {
    const char* name;
    GateType stat;
    float value;
    // The member the gain must arrive in; added to another one, a gain of 2 would show here as a
    // difference of 0.
    float hexring::BulletArgs::*member;
};

void PrintTo(const GainCase& c, std::ostream* os) { *os << c.name; }

class StatGains : public Shooter, public ::testing::WithParamInterface<GainCase> {};

// Gains are scaled by the stat's bounds row and announced, even a gain of nothing.
TEST_P(StatGains, AreScaledByTheirRowAndAnnounced) {
    int announced = 0;
    PlayerSignals::OnChangedBulletArgs.add(
        engine::Delegate<void(const hexring::BulletArgs&)>::callable(this, [&](const hexring::BulletArgs&) { ++announced; }));
    const float before = main->bulletArgs.*GetParam().member;
    // Read from the boundaries data and not written out, so the test holds for whatever multiplier
    // the row has.
    const float rowMultiplier =
        hexring::ScriptableObjectManager::BoundariesData()->GetBoundariesByGateType(GetParam().stat).multiplier;
    PlayerSignals::AddBulletArgs.raise(GetParam().stat, GetParam().value);
    EXPECT_NEAR(main->bulletArgs.*GetParam().member - before, GetParam().value * rowMultiplier, 1e-5f);
    EXPECT_EQ(announced, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Shooting, StatGains,
    ::testing::Values(GainCase{"fire_rate_by_its_row", GateType::FireRate, 2.0f, &hexring::BulletArgs::fireRate},
                      GainCase{"power", GateType::Power, 2.0f, &hexring::BulletArgs::power},
                      GainCase{"range_by_nothing", GateType::FireRange, 0.0f, &hexring::BulletArgs::fireRange}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shooter, AStatOutsideItsEnumerationFailsNamingIt) {
    try {
        // Caught by hand because EXPECT_THROW does not look at the message, which here has to name
        // the parameter.
        main->AddBulletArgs(static_cast<GateType>(9), 1.0f);
        FAIL() << "accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "gateType");
    }
    EXPECT_THROW(main->GetBulletArgs(static_cast<GateType>(9)), std::out_of_range);
}

// The second hand throws and previews like the first, but the ring and the shooting switch are
// the main hand's to announce.
TEST_F(Shooter, TheSecondHandNeverTurnsTheRingNorAnnouncesTheSwitch) {
    ShootController& second = hand("Second", true);
    step();
    select(order(Elements::Fire, 1));
    // Drops earlier announcements, as the comparison below is with the whole list.
    announcedActive.clear();
    shooting(true);
    EXPECT_EQ(announcedActive, std::vector<bool>{true}) << "one announcement, from the main hand";
    cast(second);
    EXPECT_EQ(thrown.size(), 1u);
    EXPECT_EQ(turns, 0);
}

struct SwapCase {
    const char* name;
    bool run;
    bool shootingAfter;
};

void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.name; }

class WandSwap : public Shooter, public ::testing::WithParamInterface<SwapCase> {};

// A new wand stops the shooting for 0.4 s, and switches it back on only where the game shoots.
TEST_P(WandSwap, PausesTheShootingAndResumesItOnlyInAShootingState) {
    build(run_testing::kInputSurface);
    build(run_testing::kManagers);
    step();
    if (GetParam().run) hexring::GameSignals::StartGame();
    step();
    select(order(Elements::Fire, 1));
    main->PreviewBullet();
    shooting(true);
    PlayerSignals::UnlockNewHand.raise(1);
    EXPECT_FALSE(main->IsActive());
    EXPECT_EQ(main->PreviewCount(), 0u) << "the preview goes with the old wand";
    // At 60 frames a second 0.4 s is 24 frames: after 23, at 0.38 s, the pause still holds, and
    // after 26, at 0.43 s, it is over.
    step(23);
    EXPECT_FALSE(main->IsActive()) << "still swapping at 0.38 s";
    step(3);
    // In the menu the hand stays off although shooting(true) came before the swap: the state of
    // the game decides, not the switch as it was.
    EXPECT_EQ(main->IsActive(), GetParam().shootingAfter);
}

INSTANTIATE_TEST_SUITE_P(Shooting, WandSwap,
                         ::testing::Values(SwapCase{"in_the_run", true, true}, SwapCase{"in_the_menu", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
