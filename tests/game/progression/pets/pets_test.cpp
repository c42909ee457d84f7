/*
 * Follows an equipped pet from the saved preferences to the shots it throws. The fixture stores a
 * pet configuration, builds the run scene and listens for pet changes; each test then builds a
 * carrier with two models and drives it through signals and input states. Preferences are saved
 * before the carrier is built, since the models take their state from them as the scene loads.
 * Shooting is measured by stepping frames and comparing the count of thrown projectiles before and
 * after. The derived fixture adds a boss to check where the pet and its shots point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/position_constraint.h"
#include "engine/signals/delegate.h"
#include "game/foundation/config/records/pet_properties.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/pet_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/run/bosses/boss_controller_base.h"
#include "game/run/combat/bullet_controller.h"
#include "game/run/combat/item_factory.h"
#include "game/run/course/boss_layer.h"
#include "game/progression/pets/pet_controller.h"
#include "game/progression/pets/pet_manager.h"
#include "support/run_fixture.h"

namespace {

using hexring::PetController;
using hexring::PetManager;
using hexring::PlayerPrefsKeys;
using hexring::StateEnum;

// A carrier with two pet models, as the game scene holds it; the fixture makes it follow the player.
const char* kPets = R"({"name": "Pets", "components": [
  {"type": "PositionConstraint", "enabled": false, "fields": {"offset": {"x": 1.5, "y": 0.75, "z": 0}}},
  {"type": "PetManager", "fields": {"remoteConfig": "RemoteConfigs/PetRemoteConfig",
    "allPets": ["Pet0#PetController", "Pet1#PetController"], "constraint": "#PositionConstraint"}}],
  "children": [
    {"name": "Pet0", "active": false, "components": [
      {"type": "Animator", "fields": {"controller": "Animators/Pet"}},
      {"type": "PetController", "fields": {"petName": "First", "spawnPoint": "Pet0/SpawnPoint", "anim": "Pet0#Animator",
        "spellOrder": {"elementType": 0, "bulletCount": 1}}}],
      "children": [{"name": "SpawnPoint", "position": {"x": 0, "y": 0, "z": 0.4}}]},
    {"name": "Pet1", "active": false, "components": [
      {"type": "Animator", "fields": {"controller": "Animators/Pet"}},
      {"type": "PetController", "fields": {"petName": "Second", "spawnPoint": "Pet1/SpawnPoint", "anim": "Pet1#Animator",
        "extraPower": 3, "fireCooldown": 2, "powerMultiplier": 4, "spellOrder": {"elementType": 8, "bulletCount": 1}}}],
      "children": [{"name": "SpawnPoint", "position": {"x": 0, "y": 0, "z": 0.4}}]}]})";

// `index` ties the entry to the model at the same place in `allPets`: index 0 gives the first
// model its values.
hexring::PetProperty configured(int index, hexring::Elements element, float power, float cooldown) {
    hexring::PetProperty pet;
    pet.index = index;
    pet.element = element;
    pet.extraPower = power;
    pet.fireCooldown = cooldown;
    return pet;
}

class Pets : public run_testing::RunTest {
protected:
    // The configuration is stored before any pet is built, because the models take their values
    // from it while they are being set up. The 1.5 is the power multiplier that the configured
    // model ends up with.
    void SetUp() override {
        RunTest::SetUp();
        // One pet configured: the second model has none.
        hexring::RemoteConfigContainer::AddValueOrUpdate(
            "pets", hexring::PetProperties{2, 1.5f, {configured(0, hexring::Elements::Fire, 5.0f, 0.5f)}});
        buildRunScene();
        // The scene starts in the empty state.
        step();
        hexring::PetSignals::OnPetChanged.add(
            engine::Delegate<void(int)>::callable(this, [this](int index) { changed.push_back(index); }));
    }

    // The scene's pets, built as a scene load builds them.
    PetManager& buildPets() {
        pets = &build(kPets);
        // The player belongs to the run scene and not to the JSON of the carrier, so the
        // constraint gets its source here. It starts disabled, and `following()` reads whether the
        // manager has switched it on.
        pets->getComponent<engine::PositionConstraint>()->source = engine::Ref<engine::GameObject>(*playerObject);
        return *pets->getComponent<PetManager>();
    }
    // Writes the preferences directly and raises no signal, so a pet that is already built does
    // not react. Tests call it before `buildPets()`.
    void save(int index, int duration) {
        e().preferences().setInt(PlayerPrefsKeys::SelectedPetIndexInt, index);
        e().preferences().setInt(PlayerPrefsKeys::SelectedPetDurationInt, duration);
    }
    // The defaults read as "no pet" and "no duration", so a missing key looks the same as a pet
    // taken off.
    int savedIndex() { return e().preferences().getInt(PlayerPrefsKeys::SelectedPetIndexInt, -1); }
    int savedDuration() { return e().preferences().getInt(PlayerPrefsKeys::SelectedPetDurationInt, 0); }
    // Needs a carrier from `buildPets()`. `at` throws on an index outside the two models.
    PetController& pet(int i) { return *pets->getComponent<PetManager>()->allPets.at(static_cast<std::size_t>(i)).get(); }
    bool shown(int i) { return pet(i).gameObject().activeSelf(); }
    bool following() { return pets->getComponent<engine::PositionConstraint>()->enabled(); }
    bool runAnimation(int i) { return pet(i).anim->getBool(PetController::RunningHash); }

    // The tap to play with pet 0 equipped for good.
    void runWithFirstPet() {
        // A duration of -1 does not count down. The save precedes the build so that the pet is
        // equipped on load, and the run state is set before the start signal.
        save(0, -1);
        buildPets();
        input().SetState(StateEnum::RunState);
        hexring::GameSignals::StartGameAction.raise();
    }
    // Shots thrown over `seconds` of unscaled time.
    std::uint64_t shotsOver(double seconds) {
        // The counter is shared and keeps growing, so only its difference over the steps means
        // anything.
        const std::uint64_t before = hexring::ItemFactory::ThrownProjectileCount();
        // Rounding to the nearest frame keeps a quotient just under a whole number from losing a
        // frame.
        step(static_cast<int>(std::lround(seconds / frame)));
        return hexring::ItemFactory::ThrownProjectileCount() - before;
    }

    engine::GameObject* pets = nullptr;
    std::vector<int> changed;
};

// The pairs hold duration first and index second, the reverse of the arguments of `save`.
struct Countdown {
    int duration;
    // Saved duration and index after each of three level creations.
    std::vector<std::pair<int, int>> after;
};

TEST_F(Pets, ATimedPetLosesALevelAtEachLevelCreationAndComesOffAtNone) {
    // A duration of -1 lasts, and 0 also leaves the pet on. A duration of 2 becomes 1 with the pet
    // still equipped, then 0 with index -1 at the second level; later levels change nothing more.
    const Countdown rows[] = {
        {-1, {{-1, 0}, {-1, 0}, {-1, 0}}},
        {0, {{0, 0}, {0, 0}, {0, 0}}},
        {1, {{0, -1}, {0, -1}, {0, -1}}},
        {2, {{1, 0}, {0, -1}, {0, -1}}},
    };
    for (const Countdown& row : rows) {
        // Saved once for each row, so the second and third levels start from what the level before
        // left in the preferences.
        save(0, row.duration);
        for (std::size_t level = 0; level < row.after.size(); ++level) {
            SCOPED_TRACE("duration " + std::to_string(row.duration) + ", level " + std::to_string(level + 1));
            buildPets();
            // Raised after the build so that the new manager is there to hear it.
            hexring::GameSignals::LevelCreated.raise();
            const auto [duration, index] = row.after[level];
            EXPECT_EQ(savedDuration(), duration);
            EXPECT_EQ(savedIndex(), index);
            EXPECT_EQ(shown(0), index == 0);
            EXPECT_FALSE(shown(1));
            EXPECT_EQ(following(), index == 0);
            // The next level is another scene load.
            e().destroy(*pets);
            // The old carrier goes before the next is built, so a single manager counts each
            // level.
            step();
        }
    }
}

TEST_F(Pets, APetEquippedMidRunRunsAtOnceAndOnlyItShows) {
    buildPets();
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_FALSE(following());
    input().SetState(StateEnum::RunState);

    // No start signal is raised here: being in the run state is enough for a newly equipped pet to
    // run.
    hexring::PetSignals::EquipPet.raise(1, 1);
    EXPECT_EQ(savedIndex(), 1);
    EXPECT_EQ(savedDuration(), 1);
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(pet(1).isEquipped());
    EXPECT_TRUE(pet(1).running());
    EXPECT_TRUE(runAnimation(1));
    EXPECT_TRUE(following());
    // The constraint moves the carrier during a step, so positions are compared only after one.
    // The 1.5 is the x offset given in the carrier's JSON.
    step();
    const engine::Vector3 carrier = pets->transform().position();
    const engine::Vector3 player = playerObject->transform().position();
    EXPECT_NEAR(carrier.x - player.x, 1.5f, 1e-4f);

    // Index -1 takes the pet off, and listeners are told of it with -1 as well.
    hexring::PetSignals::EquipPet.raise(-1, 0);
    EXPECT_FALSE(shown(1));
    EXPECT_FALSE(pet(1).isEquipped());
    EXPECT_FALSE(pet(1).running());
    EXPECT_FALSE(following());
    EXPECT_EQ(changed, (std::vector<int>{1, -1}));
}

TEST_F(Pets, EquippedInTheMenuAPetWaitsForTheTapToRun) {
    save(0, -1);
    buildPets();
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(pet(0).running());
    // Two seconds are four times the configured cooldown of 0.5, so a pet that was shooting would
    // show up in the count.
    EXPECT_EQ(shotsOver(2.0), 0u);

    input().SetState(StateEnum::RunState);
    hexring::GameSignals::StartGameAction.raise();
    EXPECT_TRUE(pet(0).running());
    EXPECT_TRUE(runAnimation(0));
    EXPECT_GT(shotsOver(2.0), 0u);
}

TEST_F(Pets, AModelTheConfigurationListsTakesItsValuesTheOtherKeepsItsOwn) {
    engine::Log::clear();
    buildPets();
    const PetController& first = pet(0);
    // The first model's JSON leaves out power, cooldown and multiplier, so the 5, 0.5 and 1.5
    // checked here can only come from the configuration.
    EXPECT_EQ(first.spellOrder.elementType, hexring::Elements::Fire);
    EXPECT_FLOAT_EQ(first.extraPower, 5.0f);
    EXPECT_FLOAT_EQ(first.fireCooldown, 0.5f);
    EXPECT_FLOAT_EQ(first.powerMultiplier, 1.5f);
    const PetController& second = pet(1);
    // Element, power, cooldown and multiplier are those of the model's own JSON. Missing from the
    // configuration, it is reported once by its `petName`.
    EXPECT_EQ(second.spellOrder.elementType, hexring::Elements::Water);
    EXPECT_FLOAT_EQ(second.extraPower, 3.0f);
    EXPECT_FLOAT_EQ(second.fireCooldown, 2.0f);
    EXPECT_FLOAT_EQ(second.powerMultiplier, 4.0f);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Warning, "Second"), 1u);
}

TEST_F(Pets, AnIndexWithNoModelShowsNoPetButStillFollows) {
    engine::Log::clear();
    // Only models 0 and 1 exist. The constraint depends on a pet being selected and not on a model
    // being found, so it is enabled although nothing shows.
    save(5, -1);
    buildPets();
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(following());
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Warning, "Pet 5"), 1u);
}

// About twice a second of real time, however fast game time runs.
TEST_F(Pets, TheCooldownRunsOnUnscaledTime) {
    runWithFirstPet();
    step();
    for (float scale : {1.0f, 0.5f, 2.0f}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        e().setTimeScale(scale);
        // Three seconds at a cooldown of 0.5 give 6 shots, or 5 when one falls just past the
        // window. On scaled time the count would be near 3 at half speed and near 12 at double
        // speed, both outside the range.
        const std::uint64_t shots = shotsOver(3.0);
        EXPECT_GE(shots, 5u);
        EXPECT_LE(shots, 6u);
    }
}

// Plain function pointers, so the lambdas in the table cannot capture anything and work through
// the static signals alone.
struct Stop {
    const char* what;
    void (*stop)();
    void (*resume)();
};

TEST_F(Pets, NothingIsThrownOnceTheRunEndsOrTheShootingIsOff) {
    const Stop stops[] = {
        {"the run's end", [] { hexring::GameSignals::EndGameAction.raise(true); },
         [] { hexring::GameSignals::StartGameAction.raise(); }},
        {"the shooting off", [] { hexring::PlayerSignals::SetShootingActive.raise(false); },
         [] { hexring::PlayerSignals::SetShootingActive.raise(true); }},
        {"the pet taken off", [] { hexring::PetSignals::EquipPet.raise(-1, 0); },
         [] { hexring::PetSignals::EquipPet.raise(0, -1); }},
    };
    runWithFirstPet();
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.what);
        // Shows that the pet is shooting before it is stopped. It also checks the `resume` of the
        // row before, so each row must leave the pet firing.
        EXPECT_GT(shotsOver(1.0), 0u);
        s.stop();
        EXPECT_EQ(shotsOver(2.0), 0u);
        s.resume();
    }
    EXPECT_GT(shotsOver(1.0), 0u);
    // The table ends the run with true; here it ends with false, and the pet stops running all the
    // same.
    hexring::GameSignals::EndGameAction.raise(false);
    EXPECT_FALSE(pet(0).running());
    EXPECT_FALSE(runAnimation(0));
}

// A boss of no kind: it only stands there.
class StandingBoss : public hexring::BossControllerBase {};

// The arena's boss off to the pet's right.
class PetsAtTheBoss : public Pets {
protected:
    void SetUp() override {
        Pets::SetUp();
        auto& arena = build(R"({"name": "BossLayer", "components": [{"type": "BossLayer"}]})");
        bossObject = &engine::GameObject::create("Boss");
        bossObject->transform().setPosition({20.0f, 0.0f, 0.0f});
        // The boss is handed to the layer before the run starts, so it is already present during
        // the states in which the pet must ignore it.
        arena.getComponent<hexring::BossLayer>()->boss =
            engine::Ref<hexring::BossControllerBase>(bossObject->addComponent<StandingBoss>());
        runWithFirstPet();
    }

    float petYaw() { return pet(0).transform().rotation().eulerAngles().y; }
    // The heading, in degrees about the vertical, of the next shot as it leaves.
    float nextShotYaw() {
        // Steps until the thrown count rises, then takes the projectile closest to the spawn point
        // as the new one, since earlier shots have flown further away. The limit of 120 steps ends
        // the wait when nothing is thrown.
        const std::uint64_t before = hexring::ItemFactory::ThrownProjectileCount();
        for (int i = 0; i < 120 && hexring::ItemFactory::ThrownProjectileCount() == before; ++i) step();
        const engine::Vector3 from = pet(0).spawnPoint->transform().position();
        const hexring::BulletController* newest = nullptr;
        for (auto* shot : e().world().findObjectsOfType<hexring::BulletController>()) {
            const float d = engine::Vector3::distance(shot->transform().position(), from);
            if (!newest || d < engine::Vector3::distance(newest->transform().position(), from)) newest = shot;
        }
        EXPECT_NE(newest, nullptr);
        // EXPECT_NE does not end the function, so this return keeps the null pointer from being
        // used.
        if (!newest) return -1.0f;
        const engine::Vector3 f = newest->transform().forward();
        // With x before z, `atan2` gives 0 for a heading along +z and 90 along +x, the same sense
        // as the yaw of the pet. The factor is 180 / pi.
        return std::atan2(f.x, f.z) * 57.29578f;
    }

    engine::GameObject* bossObject = nullptr;
};

TEST_F(PetsAtTheBoss, ItTurnsToTheBossOnlyInTheBossState) {
    for (StateEnum state : {StateEnum::RunState, StateEnum::FinishState}) {
        // The signal takes the old state first and the new one second. It is raised directly,
        // without going through the input.
        hexring::GameSignals::stateChange.raise(StateEnum::RunState, state);
        step(30);
        EXPECT_NEAR(petYaw(), 0.0f, 1e-3f) << hexring::ToString(state);
        EXPECT_EQ(pet(0).bossController(), nullptr);
    }

    hexring::GameSignals::stateChange.raise(StateEnum::FinishState, StateEnum::BossState);
    EXPECT_NE(pet(0).bossController(), nullptr);
    // Waiting for the shot also gives the pet frames in which to turn, so its yaw is read
    // afterwards.
    const float shot = nextShotYaw();
    const engine::Vector3 at = pet(0).transform().position();
    // The direction is taken from the pet's own position, which the carrier's offset moves away
    // from the player. With the pet at z = 0 and x below 20, the angle is 90.
    const float toBoss = std::atan2(20.0f - at.x, 0.0f - at.z) * 57.29578f;
    EXPECT_NEAR(petYaw(), toBoss, 1.0f);
    EXPECT_NEAR(shot, toBoss, 1.0f) << "the shots leave towards the boss";

    // Out of the fight it no longer follows the boss.
    hexring::GameSignals::stateChange.raise(StateEnum::BossState, StateEnum::EmptyState);
    EXPECT_EQ(pet(0).bossController(), nullptr);
    const float kept = petYaw();
    // Moved to the opposite side, the boss would pull a pet that still followed it far from the
    // angle kept above.
    bossObject->transform().setPosition({-20.0f, 0.0f, 0.0f});
    hexring::GameSignals::StartGameAction.raise();
    step(30);
    EXPECT_NEAR(petYaw(), kept, 1e-3f);
}

}  // namespace
