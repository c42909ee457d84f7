#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <utility>
#include <vector>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/autoplay.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/services/ad_service.h"
#include "engine/services/analytics_journal.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/signals/delegate.h"
#include "engine/signals/signal_registry.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/foundation/signals/player_signals.h"
#include "game/game_scenes.h"
#include "game/run/combat/bullet_controller.h"
#include "game/run/combat/i_bullet.h"
#include "game/run/combat/ice_shard_bullet_controller.h"
#include "game/run/combat/meteor_controller.h"
#include "game/run/combat/item_factory.h"
#include "game/run/game_manager.h"
#include "support/combat_fixture.h"
#include "core/auto_save_s.h"
#include "support/bot_lines.h"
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

    engine::Ref<Target> target;
    std::optional<std::uint64_t> thrownAtTap;
    std::optional<std::uint64_t> thrownAtEnd;
    testing_support::BotLines out;
};

// The wand casts by itself from the tap on; its projectiles hit what stands in the lane, and once
// the shooting stops every copy flies out its range and goes back to the pool.
TEST_F(CombatRoad, TheHandShootsTheTargetFromTheTapOn) {
    hexring::Autoplay bot(1, 20.0, out.stream());
    e().startUp();
    std::size_t mostInFlight = 0;
    const std::uint64_t atStart = hexring::ItemFactory::ThrownProjectileCount();
    // The target as the stop found it: the level-end screen goes on to the next level.
    int answersAtStop = 0;
    std::vector<float> powersAtStop;
    for (int frame = 0; frame < 60 * 40 && !bot.finished(); ++frame) {
        step();
        placeTheTarget();
        bot.afterFrame(e());
        mostInFlight = std::max(mostInFlight, inFlight());
        // Stopped as a block would, once the target has had a few hits.
        if (target && target->answers >= 3 && !thrownAtEnd) {
            answersAtStop = target->answers;
            powersAtStop = target->powers;
            hexring::GameSignals::EndGame(false, 0);
        }
    }
    ASSERT_TRUE(bot.finished());
    ASSERT_TRUE(thrownAtTap && thrownAtEnd);
    EXPECT_EQ(*thrownAtTap, atStart) << "thrown before the tap";

    const auto report = out.only();
    EXPECT_EQ(report["result"], "stopped");
    EXPECT_GT(report["shots"].get<std::uint64_t>(), 0u);
    EXPECT_EQ(report["shots"].get<std::uint64_t>(), *thrownAtEnd - *thrownAtTap);
    EXPECT_GE(answersAtStop, 3);
    for (float power : powersAtStop) EXPECT_GT(power, 0.0f);

    EXPECT_GT(mostInFlight, 0u);
    hexring::PlayerSignals::SetShootingActive.raise(false);
    const std::uint64_t stopped = hexring::ItemFactory::ThrownProjectileCount();
    step(3 * 60);
    EXPECT_EQ(hexring::ItemFactory::ThrownProjectileCount(), stopped);
    EXPECT_EQ(inFlight(), 0u) << "a copy is still out of the pool";
}

// In the window an ad waits for its close button: after the stop the bot claims the multiplier by
// the rewarded ad, closes it when the button shows and goes on; its line holds what the claim paid.
TEST_F(CombatRoad, AfterAStopTheBotClaimsByAnAdAndClosesItInTheWindow) {
    ASSERT_FALSE(e().isBatchMode());
    hexring::Autoplay bot(1, 60.0, out.stream());
    e().startUp();
    bool adSeen = false;
    for (int frame = 0; frame < 60 * 60 && !bot.finished(); ++frame) {
        step();
        placeTheTarget();
        bot.afterFrame(e());
        adSeen = adSeen || e().ads().overlay() != nullptr;
        if (target && target->answers >= 3 && !thrownAtEnd) {
            hexring::EconomyManager::Instance()->incomeForLevel = 100;
            hexring::GameSignals::EndGame(false, 0);
        }
    }
    ASSERT_TRUE(bot.finished());
    EXPECT_EQ(bot.exitStatus(), 0);
    EXPECT_TRUE(adSeen);
    EXPECT_EQ(e().ads().overlay(), nullptr);
    int completed = 0;
    for (const auto& record : e().analytics().recordsOf("event")) completed += record.value("name", "") == "rw_completed";
    EXPECT_EQ(completed, 1);
    const auto line = out.only();
    EXPECT_EQ(line["result"], "stopped");
    const std::int64_t income = line["earned"].get<std::int64_t>();
    ASSERT_GT(income, 0);
    EXPECT_GT(line["coins"].get<std::int64_t>(), income) << "the claim is not in the line's coins";
}

// A target of the lane that notes which ice-shard throws hit it.
class ShardTarget : public engine::Component, public hexring::IBulletInteract {
public:
    // (the shard's copy, its spawn) of every shard hit taken
    std::vector<std::pair<const engine::GameObject*, std::uint64_t>> shardHits;

    engine::Transform& Transform() override { return transform(); }
    bool Interactable() const override { return true; }
    engine::Task<bool> InteractWithBullet(hexring::BulletArgs args) override {
        engine::GameObject* from = args.transform.get();
        if (from && from->getComponent<hexring::IceShardBulletController>()) {
            shardHits.emplace_back(from, engine::Engine::current().pool().generation(*from));
        }
        co_return true;
    }
};

// A saved loadout of an evolved earth order and an ice-shard order, the evolve interval at 2: the
// earth order throws a meteor at every selection of its holder from the fifth on, each meteor lands
// three times, the shards pass through the targets in a row, and after the level every copy is back.
TEST_F(CombatRoad, EvolvedMeteorsComeOnTheirStepsAndShardsPierce) {
    {
        const auto save = useDataFolder() / kelvaro::AutoSaveS::saveFolderName;
        std::filesystem::create_directories(save);
        // card ids: 16 stone shard (its spell evolved), 1 fire bolt, 33 ice shard, 0 empty
        std::ofstream(save / "spell_data.json")
            << R"({"savedSpellOrders": [{"affectorIds": [16]}, {"affectorIds": [1, 33]},
                                        {"affectorIds": [0]}, {"affectorIds": [0]}],
                   "spellSaves": [{"spellId": 16, "isEvolved": true, "level": 0}]})";
    }
    int selections = 0;
    hexring::SpellSignals::SelectSpellOrder.add(
        engine::Delegate<void(hexring::SpellOrder&)>::callable(this, [&](hexring::SpellOrder&) { ++selections; }));
    hexring::GameSignals::StartGameAction.add(
        engine::Delegate<void()>::callable(&selections, [] { hexring::RemoteConfigContainer::EvolveInterval = 2; }));

    hexring::Autoplay bot(1, 60.0, out.stream());
    e().startUp();
    std::vector<engine::Ref<ShardTarget>> targets;
    std::map<std::pair<const hexring::MeteorController*, std::uint64_t>, int> meteors;  // by spawn: its generation
    std::set<std::pair<const hexring::MeteorController*, std::uint64_t>> landed;
    std::vector<int> thrownAt;  // the selection during which each thrown meteor appeared
    std::vector<int> landings(3, 0);
    // A meteor has landed once its jump is over.
    const auto watchMeteors = [&] {
        for (auto* meteor : e().world().findObjectsOfType<hexring::MeteorController>()) {
            const auto key = std::make_pair(meteor, e().pool().generation(meteor->gameObject()));
            if (!meteors.contains(key)) {
                meteors[key] = meteor->BulletId();
                if (meteor->BulletId() == 0) thrownAt.push_back(selections - 1);
            }
            if (!landed.contains(key) && !engine::Tweens::isTweeningTarget(meteor->gameObject())) {
                landed.insert(key);
                ++landings.at(static_cast<std::size_t>(meteors[key]));
            }
        }
    };
    // Until three seconds after the stop, while the meteors in the air land.
    int afterStop = 0;
    for (int frame = 0; frame < 60 * 60 && afterStop < 3 * 60; ++frame) {
        step();
        if (thrownAtEnd) ++afterStop;
        if (targets.empty() && hexring::GameManager::Instance()) {
            for (float z : {14.0f, 15.0f, 16.0f}) {
                auto& object = engine::GameObject::create("Target");
                object.setLayer(combat_testing::TargetLayer);
                object.transform().setPosition({0, 1.4f, z});
                auto& box = object.addComponent<engine::BoxCollider>();
                box.isTrigger = true;
                box.size = {4, 2, 0.3f};
                targets.emplace_back(object.addComponent<ShardTarget>());
            }
        }
        watchMeteors();
        // After the stop the bot would take the level-end screen on to the next level.
        if (!thrownAtEnd) bot.afterFrame(e());
        if (selections > 14 && !thrownAtEnd) hexring::GameSignals::EndGame(false, 0);
    }
    ASSERT_TRUE(thrownAtEnd);

    EXPECT_EQ(thrownAt, (std::vector<int>{4, 8, 12}));
    EXPECT_EQ(landings, (std::vector<int>{3, 3, 3}));
    std::map<std::pair<const engine::GameObject*, std::uint64_t>, int> targetsPerShard;
    for (const auto& target : targets) {
        ASSERT_TRUE(target);
        for (const auto& hit : target->shardHits) ++targetsPerShard[hit];
    }
    ASSERT_FALSE(targetsPerShard.empty());
    const auto most = std::max_element(targetsPerShard.begin(), targetsPerShard.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_GE(most->second, 2) << "no shard passed through a target";
    EXPECT_TRUE(e().world().findObjectsOfType<hexring::IBullet>().empty()) << "a copy is still out of the pool";
}

}  // namespace
