#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/autoplay.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "engine/signals/signal_registry.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/game_scenes.h"
#include "game/run/combat/bullet_controller.h"
#include "game/run/combat/item_factory.h"
#include "game/run/game_manager.h"
#include "support/combat_fixture.h"
#include "support/shipped_content.h"

namespace {

using combat_testing::Target;

// Two bare track segments.
constexpr const char* kFixtureLevel = R"({"name": "Fixture", "children": [
  {"name": "A", "tag": "Platform", "position": {"x": 0, "y": 0, "z": 0}},
  {"name": "B", "tag": "Platform", "position": {"x": 0, "y": 0, "z": 20}}]})";

// The real scenes and the real hand, on a level whose only object is a target in the lane.
class CombatRoad : public testing_support::ShippedContentCopy {
protected:
    void SetUp() override {
        ShippedContentCopy::SetUp();
        engine::SignalRegistry::resetAll();
        useDataFolder();
        content.write("Levels/Prefabs/Level01", kFixtureLevel);
        hexring::GameSignals::StartGameAction.add(engine::Delegate<void()>::callable(
            this, [this] { thrownAtTap = hexring::ItemFactory::ThrownProjectileCount(); }));
        hexring::GameSignals::EndGameAction.add(engine::Delegate<void(bool)>::callable(
            this, [this](bool) { thrownAtEnd = hexring::ItemFactory::ThrownProjectileCount(); }));
        hexring::GameScenes::RegisterAll(e().scenes());
        out = ::open_memstream(&outText, &outSize);
    }
    void TearDown() override {
        if (out) std::fclose(out);
        std::free(outText);
        ShippedContentCopy::TearDown();
    }

    // A wide target at the wand's height a little down the track, once the level stands.
    void placeTheTarget() {
        if (target || !hexring::GameManager::Instance()) return;
        auto& object = engine::GameObject::create("Target");
        object.setLayer(combat_testing::TargetLayer);
        object.transform().setPosition({0, 1.4f, 14});
        auto& box = object.addComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {4, 2, 0.5f};
        target = engine::Ref<Target>(object.addComponent<Target>());
    }

    std::size_t inFlight() { return e().world().findObjectsOfType<hexring::BulletController>().size(); }

    nlohmann::json line() {
        std::fflush(out);
        return nlohmann::json::parse(std::string(outText, outSize));
    }

    engine::Ref<Target> target;
    std::optional<std::uint64_t> thrownAtTap;
    std::optional<std::uint64_t> thrownAtEnd;
    std::FILE* out = nullptr;
    char* outText = nullptr;
    std::size_t outSize = 0;
};

// The wand casts by itself from the tap on; its projectiles hit what stands in the lane, and once
// the shooting stops every copy flies out its range and goes back to the pool.
TEST_F(CombatRoad, TheHandShootsTheTargetFromTheTapOn) {
    hexring::Autoplay bot(1, 20.0, out);
    e().startUp();
    std::size_t mostInFlight = 0;
    const std::uint64_t atStart = hexring::ItemFactory::ThrownProjectileCount();
    for (int frame = 0; frame < 60 * 40 && !bot.finished(); ++frame) {
        step();
        placeTheTarget();
        bot.afterFrame(e());
        mostInFlight = std::max(mostInFlight, inFlight());
        // Stopped as a block would, once the target has had a few hits.
        if (target && target->answers >= 3 && !thrownAtEnd) hexring::GameSignals::EndGame(false, 0);
    }
    ASSERT_TRUE(bot.finished());
    ASSERT_TRUE(thrownAtTap && thrownAtEnd);
    EXPECT_EQ(*thrownAtTap, atStart) << "thrown before the tap";

    const auto report = line();
    EXPECT_EQ(report["result"], "stopped");
    EXPECT_GT(report["shots"].get<std::uint64_t>(), 0u);
    EXPECT_EQ(report["shots"].get<std::uint64_t>(), *thrownAtEnd - *thrownAtTap);
    ASSERT_TRUE(target);
    EXPECT_GE(target->answers, 3);
    for (float power : target->powers) EXPECT_GT(power, 0.0f);

    EXPECT_GT(mostInFlight, 0u);
    hexring::PlayerSignals::SetShootingActive.raise(false);
    const std::uint64_t stopped = hexring::ItemFactory::ThrownProjectileCount();
    step(3 * 60);
    EXPECT_EQ(hexring::ItemFactory::ThrownProjectileCount(), stopped);
    EXPECT_EQ(inFlight(), 0u) << "a copy is still out of the pool";
}

}  // namespace
