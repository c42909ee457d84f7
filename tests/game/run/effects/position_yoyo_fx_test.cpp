/*
 * Checks a component that swings an object's position back and forth between two points without
 * end. Both tests build their objects from one JSON text, advance the engine frame by frame with
 * step() and read the transform back. The second test stops one of two like-named objects through
 * its interface and watches the other go on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "game/run/effects/i_disposable.h"
#include "game/run/effects/position_yoyo_fx.h"
#include "support/expect_near.h"
#include "support/run_fixture.h"

namespace {

using hexring::PositionYoyoFX;
using testing_support::expectNear;

// A floating object at (5, 1, 7) that rises and sinks between heights 0 and 2 over a second.
const char* kFloater = R"({"name": "Floater", "position": {"x": 5, "y": 1, "z": 7},
  "components": [{"type": "PositionYoyoFX", "fields": {
    "min": {"x": 0, "y": 0, "z": 0}, "max": {"x": 0, "y": 2, "z": 0}, "duration": 1, "direction": {"x": 0, "y": 1, "z": 0}}}]})";

using PositionYoyo = run_testing::RunTest;

TEST_F(PositionYoyo, OnlyTheMarkedAxisMovesBetweenItsTwoPoints) {
    auto& floater = build(kFloater);
    step();
    // Both start values lie outside the 0 to 2 range, so the first sample replaces them.
    float lowest = 10.0f;
    float highest = -10.0f;
    for (int frame = 0; frame < 180; ++frame) {
        const engine::Vector3 at = floater.transform().position();
        EXPECT_FLOAT_EQ(at.x, 5.0f);
        EXPECT_FLOAT_EQ(at.z, 7.0f);
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
        step();
    }
    // The height is read once a frame and may miss the exact turning point, hence the wide
    // tolerance.
    EXPECT_NEAR(lowest, 0.0f, 0.05f);
    EXPECT_NEAR(highest, 2.0f, 0.05f);
    EXPECT_TRUE(engine::Tweens::isTweeningTarget(floater)) << "it never ends by itself";
}

// Two objects of one name: disposing one leaves the other's yoyo running.
TEST_F(PositionYoyo, DisposeStopsOnlyItsOwnObject) {
    auto& first = build(kFloater);
    auto& second = build(kFloater);
    step(20);
    auto& yoyo = *first.getComponent<PositionYoyoFX>();
    // The ids must differ although the objects share a name; an id taken from the name would let
    // one disposal stop both.
    EXPECT_NE(yoyo.YoyoId(), second.getComponent<PositionYoyoFX>()->YoyoId());

    hexring::IDisposable& disposable = yoyo;
    disposable.Dispose();
    EXPECT_FALSE(yoyo.enabled());
    const engine::Vector3 stopped = first.transform().position();
    const float moving = second.transform().position().y;
    step(20);
    expectNear(first.transform().position(), stopped);
    // The twin is still rising, so a gain above half a unit shows that its tween ran on through
    // these 20 frames.
    EXPECT_GT(second.transform().position().y, moving + 0.5f);
}

}  // namespace
