/*
 * Checks small effect components that move, scale, rotate or dissolve an object over time. Each
 * test builds its object from JSON, starts the effect by a bound call or by the object becoming
 * active, steps a number of frames and reads the transform or the renderer property. The frame
 * counts assume 60 frames to a second, so changing the frame length breaks the midway checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/math/quaternion.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/game_object.h"
#include "game/run/bound_calls.h"
#include "game/run/effects/local_position_offset.h"
#include "game/run/effects/reveal_animation.h"
#include "game/run/effects/rotation_fx.h"
#include "support/expect_near.h"
#include "support/run_fixture.h"

namespace {

using testing_support::expectNear;

// Starts effects by method text such as "ScaleAdjuster.Invoke", so the tests also cover the lookup
// of that text and not just the component's own method.
class TweenedEffects : public run_testing::RunTest {
protected:
    // A call as a button or an animation event makes it.
    static void call(engine::GameObject& target, const char* method) {
        hexring::BoundCalls::Invoke(hexring::BoundCall{engine::Ref<engine::Object>(target), method, ""});
    }
};

TEST_F(TweenedEffects, AnOffsetMovesTheObjectInItsParentAndOnlyOnceWhenAsked) {
    struct Case {
        const char* name;
        bool relative;
        bool onlyOnce;
        // Passes of the tween. With the Yoyo loop type set below, 1 ends at the far point and 2
        // ends back at the start.
        int loopCount;
        int calls;
        engine::Vector3 end;
    };
    // The object stands at (1, 0, 0) in its parent, the parent at (0, 0, 10); the offset is (0, 2, 0).
    const Case cases[] = {
        {"to the offset", false, false, 1, 1, {0, 2, 0}},
        {"by the offset", true, false, 1, 1, {1, 2, 0}},
        {"by the offset twice", true, false, 1, 2, {1, 4, 0}},
        {"by the offset once only", true, true, 1, 2, {1, 2, 0}},
        {"there and back", true, false, 2, 1, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& parent = build(R"({"name": "Parent", "position": {"x": 0, "y": 0, "z": 10},
          "children": [{"name": "Door", "position": {"x": 1, "y": 0, "z": 0}, "components": [{"type": "LocalPositionOffset"}]}]})");
        engine::GameObject& door = *parent.children()[0];
        auto& offset = *door.getComponent<hexring::LocalPositionOffset>();
        // The fields are set after the build and before the first call, since the call is what
        // starts the movement.
        offset.offset = {0, 2, 0};
        offset.duration = 0.5f;
        offset.relative = c.relative;
        offset.onlyOnce = c.onlyOnce;
        offset.loopCount = c.loopCount;
        offset.loopType = engine::LoopType::Yoyo;
        for (int i = 0; i < c.calls; ++i) {
            call(door, "LocalPositionOffset.Invoke");
            // 70 frames outlast the longest case, two passes of half a second or 60 frames. A
            // second call thus starts from rest: (1, 0, 0) goes to (1, 2, 0), then to (1, 4, 0).
            step(70);
        }
        // Compared in the parent's space, so the parent's z of 10 must not show up in the result.
        expectNear(door.transform().localPosition(), c.end, 1e-4f);
    }
}

TEST_F(TweenedEffects, TheScaleAdjusterReachesItsScaleInAFifthOfASecond) {
    auto& badge = build(R"({"name": "Badge", "components": [{"type": "ScaleAdjuster", "fields": {"targetScale": {"x": 2, "y": 3, "z": 4}}}]})");
    call(badge, "ScaleAdjuster.Invoke");
    // A fifth of a second is 12 frames: 6 stop about midway, and the 7 that follow go one past the
    // end.
    step(6);
    const engine::Vector3 midway = badge.transform().localScale();
    EXPECT_GT(midway.x, 1.0f);
    EXPECT_LT(midway.z, 4.0f);
    step(7);
    expectNear(badge.transform().localScale(), {2, 3, 4});
}

TEST_F(TweenedEffects, TheSpinFollowsGameTime) {
    auto& wheel = build(R"({"name": "Wheel", "components": [{"type": "RotationFX", "fields": {"speed": 45, "direction": {"x": 0, "y": 2, "z": 0}}}]})");
    // Speed 45 times the direction's length of 2 gives 90 degrees a second, and 60 frames make one
    // second.
    step(60);
    expectNear(wheel.transform().localRotation(), engine::Quaternion::euler(0, 90, 0), 1e-3f);
    // At time scale 0 the frames still run but no game time passes, so the wheel must keep its
    // angle.
    e().setTimeScale(0.0f);
    step(60);
    expectNear(wheel.transform().localRotation(), engine::Quaternion::euler(0, 90, 0), 1e-3f);
}

// The dissolve runs from 1 to 0 with the library's default ease, and again on every enable.
TEST_F(TweenedEffects, TheRevealDissolvesTheRendererInOnEveryEnable) {
    auto& statue = build(R"({"name": "Statue", "components": [{"type": "MeshRenderer"},
        {"type": "RevealAnimation", "fields": {"duration": 1}}]})");
    auto& renderer = *statue.getComponent<engine::Renderer>();
    const char* dissolve = hexring::RevealAnimation::DissolveProperty;
    // The second round begins after the object was switched off and on, and must see the same
    // values as the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        step(1);
        EXPECT_GT(renderer.floatProperty(dissolve), 0.9f);
        step(29);
        // A quadratic ease-out has covered 1 - 0.5 * 0.5 = 0.75 at half time, which leaves 0.25 of
        // the dissolve.
        EXPECT_NEAR(renderer.floatProperty(dissolve), 0.25f, 0.05f) << "eased out: three quarters gone at half time";
        // 1 + 29 + 32 = 62 frames, just past the one-second duration, so the value must be exactly
        // 0.
        step(32);
        EXPECT_EQ(renderer.floatProperty(dissolve), 0.0f);
        statue.setActive(false);
        statue.setActive(true);
    }
}

}  // namespace
