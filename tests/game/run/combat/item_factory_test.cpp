/*
 * Covers what ItemFactory puts into the world: projectiles, ice shard volleys, damage numbers,
 * notices and the two shared canvases. Throws are judged by what was spawned, the haptics played
 * and the growth of the projectile count; a failed throw must leave all three untouched. Where the
 * start itself matters, a probe component takes the projectile's place and logs its position and
 * time. Labels are followed through frame steps of about a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/run/combat/bullet_controller.h"
#include "game/run/combat/i_bullet.h"
#include "game/run/combat/item_factory.h"
#include "support/combat_fixture.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using hexring::ItemFactory;
namespace cards = testing_support::cards;

// A projectile of the tests' own for the evolved and ice-shard rows: it notes where and when it
// was started.
class ProbeBullet : public engine::Component, public hexring::IBullet {
public:
    struct Start {
        Vector3 position;
        float time;
        float powerMultiplier;
    };
    // Static because the factory creates the probes and a test holds none of them; SetUp empties
    // it, or starts from an earlier test would be counted.
    static inline std::vector<Start> starts;

    void Init(const hexring::BulletArgs&, const hexring::SpellOrder&, float powerMultiplier) override {
        starts.push_back({transform().position(), engine::Engine::current().clock().time(), powerMultiplier});
    }
};
// Registers the component under the name that the probe template below uses as its type.
const engine::ComponentType<ProbeBullet> probeType("ProbeBullet");

class Factory : public combat_testing::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        ProbeBullet::starts.clear();
        // The count is static and carries on from test to test, so thrown() works with the
        // difference from here.
        thrownBefore = ItemFactory::ThrownProjectileCount();
    }
    // Evolved Fire projectiles and both ice shards become probes.
    void withProbeTemplates() {
        content.write("Test/Probe", R"({"name": "Probe", "layer": 8, "components": [{"type": "ProbeBullet"}]})");
        // Replaces the evolved table with this one row, so elements other than 2 have no evolved
        // template in these tests.
        content.edit("Factory/FactoryPrefabs", [](engine::Json& table) {
            table["elementEvolvedPrefabPairs"] = engine::Json::parse(R"([{"element": 2, "prefab": "Test/Probe"}])");
            table["iceShardPrefab"] = "Test/Probe";
            table["evolvedIceShardPrefab"] = "Test/Probe";
        });
    }
    std::uint64_t thrown() const { return ItemFactory::ThrownProjectileCount() - thrownBefore; }
    std::vector<engine::Text*> texts() {
        std::vector<engine::Text*> out;
        for (auto* text : e().world().findObjectsOfType<engine::Text>()) out.push_back(text);
        return out;
    }

    std::uint64_t thrownBefore = 0;
};

TEST_F(Factory, ThrowsTheElementsBasicProjectileAndStartsIt) {
    const auto fire = derived({cards::Fire0});
    const Quaternion turned = Quaternion::euler(0, 30, 0);
    ItemFactory::ThrowBullet({1, 1.2f, 3}, turned, stats(10, 4), *fire, 0.7f);
    auto* shot = projectile();
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot->gameObject().name().starts_with("Bullet_Fire")) << shot->gameObject().name();
    EXPECT_EQ(shot->gameObject().layer(), combat_testing::ProjectileLayer);
    EXPECT_EQ(shot->gameObject().parent(), nullptr);
    EXPECT_EQ(shot->transform().position(), (Vector3{1, 1.2f, 3}));
    EXPECT_LT(Quaternion::angle(shot->transform().rotation(), turned), 0.01f);
    EXPECT_TRUE(shot->IsInit());
    // The order's 10 and the 4 from the stats are added before the multiplier: 14 * 0.7 = 9.8.
    EXPECT_FLOAT_EQ(shot->Args().power, (4 + 10) * 0.7f);
    EXPECT_EQ(mediumHaptics(), 1u);
    EXPECT_EQ(thrown(), 1u);
}

// The shooter catches it and logs.
TEST_F(Factory, AnElementWithoutATemplateRowThrowsAndSpawnsNothing) {
    auto mix = derived({cards::Fire0});
    // Element 26 has no row in the table. The lookup has to fail before anything is spawned,
    // counted or felt, as the checks below require.
    mix->elementType = static_cast<hexring::Elements>(26);
    EXPECT_THROW(ItemFactory::ThrowBullet({0, 1, 0}, Quaternion::identity(), stats(10, 1), *mix, 1), std::out_of_range);
    EXPECT_EQ(projectile(), nullptr);
    EXPECT_EQ(thrown(), 0u);
    EXPECT_EQ(mediumHaptics(), 0u);
}

TEST_F(Factory, EvolvedAndIceShardThrowsWithoutTheirTemplatesAreLoggedAndSpawnNothing) {
    content.edit("Factory/FactoryPrefabs", [](engine::Json& table) {
        table["elementEvolvedPrefabPairs"] = engine::Json::array();
        table["iceShardPrefab"] = nullptr;
        table["evolvedIceShardPrefab"] = nullptr;
    });
    const auto fire = derived({cards::Fire0});
    ItemFactory::ThrowEvolved({0, 1, 0}, Quaternion::identity(), stats(10, 1), *fire, 1);
    ItemFactory::ThrowIceShard({0, 1, 0}, Quaternion::identity(), stats(10, 1), *fire, true, 1);
    // Half a second is longer than a volley lasts, so a volley that went on regardless would log
    // its error more than once.
    step(30);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "No evolved projectile template"), 1u);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "No evolved ice shard template"), 1u);
    EXPECT_EQ(thrown(), 0u);
    EXPECT_EQ(mediumHaptics(), 0u);
}

TEST_F(Factory, AnEvolvedProjectileStartsOnTheGround) {
    withProbeTemplates();
    ItemFactory::ThrowEvolved({2, 1.2f, 4}, Quaternion::identity(), stats(10, 1), *derived({cards::Fire0}), 0.5f);
    ASSERT_EQ(ProbeBullet::starts.size(), 1u);
    // The throw was at height 1.2; x and z are kept and y drops to 0.
    EXPECT_EQ(ProbeBullet::starts[0].position, (Vector3{2, 0, 4}));
    EXPECT_EQ(ProbeBullet::starts[0].powerMultiplier, 0.5f);
    EXPECT_EQ(mediumHaptics(), 1u);
    EXPECT_EQ(thrown(), 1u);
}

TEST_F(Factory, AnEvolvedIceShardVolleyIsThreeShardsFromOnePointATenthOfASecondApart) {
    withProbeTemplates();
    const auto fire = derived({cards::Fire0});
    for (bool evolved : {true, false}) {
        SCOPED_TRACE(evolved ? "evolved" : "plain");
        ProbeBullet::starts.clear();
        e().haptics().clearPlayed();
        const float t0 = e().clock().time();
        ItemFactory::ThrowIceShard({1, 1.5f, 2}, Quaternion::identity(), stats(10, 1), *fire, evolved, 1);
        step(60);
        const std::size_t count = evolved ? 3 : 1;
        ASSERT_EQ(ProbeBullet::starts.size(), count);
        // The first shard starts inside the call, with no frame between; the later ones wait for
        // their turn.
        EXPECT_EQ(ProbeBullet::starts[0].time, t0);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(ProbeBullet::starts[i].position, (Vector3{1, 1.5f, 2}));
            if (i == 0) continue;
            // A wait ends in the first frame past it.
            const float apart = ProbeBullet::starts[i].time - ProbeBullet::starts[i - 1].time;
            EXPECT_GE(apart, 0.1f - 1e-4f) << i;
            // A wait of 0.1 s can overshoot by up to one frame, and the small margin absorbs float
            // rounding.
            EXPECT_LE(apart, 0.1f + frame + 1e-4f) << i;
        }
        EXPECT_EQ(mediumHaptics(), count);
    }
    // The starts are cleared for each round but the thrown count is not, so it adds up to 3 + 1.
    EXPECT_EQ(thrown(), 4u) << "every shard counts";
}

TEST_F(Factory, AVolleyEndsWithItsScene) {
    withProbeTemplates();
    ItemFactory::ThrowIceShard({0, 1, 0}, Quaternion::identity(), stats(10, 1), *derived({cards::Fire0}), true, 1);
    // One shard is out and two are still waiting when the scene is loaded. They would be due
    // within about 0.2 s, so the 60 frames that follow would show them if the volley had lived on.
    ASSERT_EQ(ProbeBullet::starts.size(), 1u);
    e().scenes().loadScene(SceneName);
    step(60);
    EXPECT_EQ(ProbeBullet::starts.size(), 1u);
    EXPECT_EQ(thrown(), 1u);
}

TEST_F(Factory, DamageNumbersAreWrittenShort) {
    struct Case {
        float damage;
        const char* text;
    };
    // No padding zeros and no exponent: 3 stays "-3" and 100000 does not turn into "1e+05". 0.1
    // must not show the digits of its float rounding either.
    for (const Case& c : {Case{12.5f, "-12.5"}, Case{3, "-3"}, Case{0.1f, "-0.1"}, Case{100000, "-100000"},
                          Case{1234.5f, "-1234.5"}}) {
        ItemFactory::DamageVisualizer(c.damage, engine::Color::white(), {0, 0, 0});
        EXPECT_EQ(texts().back()->text(), c.text);
    }
}

TEST_F(Factory, ADamageNumberRisesAsItGrowsThenFadesAndGoesBack) {
    const Vector3 at{1, 2, 3};
    const engine::Color cyan{0, 1, 1, 1};
    ItemFactory::DamageVisualizer(12.5f, cyan, at);
    ASSERT_EQ(texts().size(), 1u);
    engine::Text& text = *texts()[0];
    engine::GameObject& label = text.gameObject();
    const Vector3 ownScale = Vector3::one();  // the template's
    EXPECT_EQ(text.text(), "-12.5");
    EXPECT_EQ(text.color(), cyan);
    EXPECT_EQ(label.transform().position(), at);
    // It starts at scale zero, so it is invisible until the growth begins.
    EXPECT_EQ(label.transform().localScale(), Vector3::zero());

    // Thirty frames make half a second, and one more lets the rise of 1 unit and the growth
    // finish. The steps add up from here: 40 frames, then 60, then 75.
    step(31);  // 0.5 s
    EXPECT_NEAR(label.transform().position().y, at.y + 1, 1e-3f);
    EXPECT_NEAR(label.transform().localScale().x, ownScale.x, 1e-3f);
    step(9);  // 0.67 s: not fading yet
    EXPECT_EQ(text.alpha(), 1.0f);
    step(20);  // 1 s
    EXPECT_GT(text.alpha(), 0.0f);
    EXPECT_LT(text.alpha(), 1.0f);
    step(15);  // 1.25 s
    EXPECT_FALSE(label.activeInHierarchy()) << "back in the pool";
}

TEST_F(Factory, NoticesRiseAndFadeEachOnItsOwn) {
    const engine::Color red{1, 0, 0, 1};
    ItemFactory::UINotification("NOT ENOUGH COIN", {540, 960, 0}, red, 64);
    engine::Canvas* canvas = ItemFactory::NotificationCanvas();
    ASSERT_NE(canvas, nullptr);
    engine::Text& first = *texts().back();
    EXPECT_EQ(first.gameObject().parent(), &canvas->gameObject());
    EXPECT_EQ(first.fontSize(), 64);
    EXPECT_EQ(first.color(), red);
    step(60);
    ItemFactory::UINotification("NOT ENOUGH COIN", {540, 960, 0}, red, 64);
    engine::Text& second = *texts().back();
    // The first notice is still on screen, so the pool has to hand out another label; sharing one
    // would restart the first.
    ASSERT_NE(&second, &first);
    const float firstY = first.transform().position().y;
    EXPECT_GT(firstY, 960.0f);
    EXPECT_EQ(second.transform().position().y, 960.0f);

    step(60);
    // Both have now had 60 frames at the moment they were measured, so equal heights mean that the
    // second was not affected by the first.
    EXPECT_NEAR(second.transform().position().y, firstY, 1e-3f) << "where the first was a second ago";
    // The first is now 122 frames old, just over two seconds, and gone, while the second at 62
    // frames is still fading or waiting to. The last step brings the second to 124 frames, and it
    // must go too.
    step(2);
    EXPECT_FALSE(first.gameObject().activeInHierarchy());
    ASSERT_TRUE(second.gameObject().activeInHierarchy());
    EXPECT_GT(second.alpha(), 0.0f);
    step(62);
    EXPECT_FALSE(second.gameObject().activeInHierarchy());
}

TEST_F(Factory, TheLoadingCanvasIsMadeAgainAfterASceneLoadAndTheNoticeCanvasStays) {
    engine::Canvas* loading = ItemFactory::LoadingCanvas();
    engine::Canvas* notices = ItemFactory::NotificationCanvas();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(notices, nullptr);
    EXPECT_EQ(ItemFactory::LoadingCanvas(), loading);
    // Ids are kept because the load destroys the loading canvas. Its pointer is of no use
    // afterwards, and a new canvas could even sit at the same address.
    const std::uint64_t loadingId = loading->instanceId();
    const std::uint64_t noticesId = notices->instanceId();

    e().scenes().loadScene(SceneName);
    step();
    engine::Canvas* again = ItemFactory::LoadingCanvas();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->instanceId(), loadingId);
    ASSERT_NE(ItemFactory::NotificationCanvas(), nullptr);
    EXPECT_EQ(ItemFactory::NotificationCanvas()->instanceId(), noticesId);
    // The notice canvas outlives the load because it belongs to the persistent scene and not to
    // the one replaced.
    EXPECT_EQ(ItemFactory::NotificationCanvas()->gameObject().scene(), &e().scenes().persistentScene());
}

}  // namespace
