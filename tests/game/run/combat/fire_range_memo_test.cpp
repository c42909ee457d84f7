#include <gtest/gtest.h>

#include <memory>

#include "game/foundation/stats/bullet_args.h"
#include "game/foundation/stats/stat_upgrade_values.h"
#include "game/foundation/stats/upgrade_data_pair.h"
#include "game/run/combat/fire_range_memo.h"
#include "support/engine_fixture.h"

namespace {

using hexring::BulletArgs;
using hexring::FireRangeMemo;
using Kind = hexring::StatUpgradeValues::Kind;

// The shipped bounds, and a fire-range upgrade whose level the test sets.
class FireRangeMemoTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        upgrade = std::make_shared<hexring::UpgradeDataPair>();
        upgrade->allPairs = {{0, 1.0f}, {0, 3.0f}, {0, 4.0f}};
        upgrade->isLoaded = true;
        hexring::StatUpgradeValues::Answer(Kind::FireRange, upgrade.get());
    }
    void TearDown() override {
        hexring::StatUpgradeValues::Answer(Kind::FireRange, nullptr);
        EngineFixture::TearDown();
    }

    static BulletArgs pure(float range) {
        BulletArgs args;
        args.fireRange = range;
        return args;
    }

    std::shared_ptr<hexring::UpgradeDataPair> upgrade;
};

// Within a frame every pure range gets its own answer; a changed upgrade shows from the next
// frame on, and in a new engine even at the same frame count.
TEST_F(FireRangeMemoTest, AnswersAsTheFormulaDoesAcrossRangesFramesAndEngines) {
    const BulletArgs near = pure(8.0f), far = pure(12.0f);
    step();
    for (const BulletArgs* args : {&near, &far, &near}) EXPECT_FLOAT_EQ(FireRangeMemo::Get(*args), args->FireRange());

    const float before = near.FireRange();
    upgrade->level = 1;
    step();
    ASSERT_NE(near.FireRange(), before) << "the upgrade must move the range for this test to mean anything";
    EXPECT_FLOAT_EQ(FireRangeMemo::Get(near), near.FireRange());

    const int frames = e().clock().frameCount();
    const float inFirstEngine = FireRangeMemo::Get(near);
    engine.reset();
    engine.emplace();
    e().resources().setRoot(HEXRING_CONTENT_DIR);
    upgrade->level = 2;
    step(frames);
    ASSERT_EQ(e().clock().frameCount(), frames);
    ASSERT_NE(near.FireRange(), inFirstEngine);
    EXPECT_FLOAT_EQ(FireRangeMemo::Get(near), near.FireRange());
}

}  // namespace
