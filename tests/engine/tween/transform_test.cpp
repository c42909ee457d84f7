/*
 * Checks tweens that drive a GameObject's transform: moves, scales, rotations, punches, shakes and
 * jumps. The tests start tweens on new objects, step a known number of frames at 60 a second and
 * read the transform back. Values in mid-flight get a tolerance, while ends that must be hit
 * exactly use plain equality. Punches and shakes share one parameterised test, fed from a table of
 * functions that start a tween and read the channel it moves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/tween/tweens.h"
#include "support/expect_near.h"
#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Quaternion;
using engine::RotateMode;
using engine::Tweens;
using engine::Vector3;
using testing_support::expectNear;

// Heading about y of the object's forward axis, in degrees.
float heading(const GameObject& o) {
    // atan2 of x and z gives 0 along +z and 90 along +x. The result wraps at 180, so a caller that
    // adds up turns must take differences with deltaAngle.
    const Vector3 f = o.transform().forward();
    return std::atan2(f.x, f.z) * engine::Mathf::rad2Deg;
}

class Transforms : public tween_testing::TweenTest {
protected:
    // A parent moved and turned away from the origin, so local and world differ.
    GameObject& child() {
        // The child ends at world (11, 1, 1) and local (1, 1, 1), so a tween that mixed up the two
        // spaces would miss its target.
        auto& parent = object("parent");
        parent.transform().setPosition({10, 0, 0});
        auto& c = object("child");
        c.setParent(&parent, false);
        c.transform().setLocalPosition({1, 1, 1});
        return c;
    }
};

TEST_F(Transforms, MovesInWorldOrLocalSpaceOnAllAxesOrOneAndRelative) {
    auto& world = child();
    auto& local = child();
    auto& axis = child();
    auto& relative = child();
    Tweens::move(world, {0, 5, 0}, 0.5f);
    Tweens::localMove(local, {0, 5, 0}, 0.5f);
    Tweens::localMoveY(axis, 5.0f, 0.5f);
    Tweens::move(relative, {0, 0, 2}, 0.5f).setRelative();
    step(15);
    // A single-axis tween must leave the other axes as it finds them in each frame, or this x of 3
    // would be overwritten.
    axis.transform().setLocalPosition({3, axis.transform().localPosition().y, 1});  // someone else moves x
    step(15);
    expectNear(world.transform().position(), {0, 5, 0});
    expectNear(local.transform().localPosition(), {0, 5, 0});
    expectNear(axis.transform().localPosition(), {3, 5, 1});
    // The offset is added to the world start: (11, 1, 1) + (0, 0, 2).
    expectNear(relative.transform().position(), {11, 1, 3});
}

TEST_F(Transforms, ScalesUniformlyOrPerAxis) {
    auto& a = object();
    auto& b = object();
    Tweens::scale(a, 1.2f, 0.2f);
    Tweens::scale(b, Vector3{2, 1, 0}, 0.2f);
    step(12);
    EXPECT_EQ(a.transform().localScale(), (Vector3{1.2f, 1.2f, 1.2f}));
    EXPECT_EQ(b.transform().localScale(), (Vector3{2, 1, 0}));
}

TEST_F(Transforms, RotationBeyond360TurnsThatFar) {
    // 720 about y: two whole turns; a rotation slerp would not move at all.
    auto& twice = object();
    Tweens::rotate(twice, {0, 720, 0}, 1.0f, RotateMode::FastBeyond360).setEase(Ease::Linear);
    // 360 + 30 about z, relative, in local space (the chest groups' spin).
    auto& spin = object();
    spin.transform().setLocalRotation(Quaternion::euler(0, 0, 10));
    Tweens::localRotate(spin, {0, 0, 390}, 1.0f, RotateMode::FastBeyond360).setRelative().setEase(Ease::Linear);

    float turned = 0.0f;
    float last = heading(twice);
    // Each frame turns 12 degrees, far below the 180 at which deltaAngle could no longer tell the
    // direction, so the sum counts whole turns that the final rotation alone cannot show.
    for (int frame = 0; frame < 60; ++frame) {
        step();
        const float now = heading(twice);
        turned += engine::Mathf::deltaAngle(last, now);
        last = now;
    }
    EXPECT_NEAR(turned, 720.0f, 0.01f);
    EXPECT_NEAR(Quaternion::angle(twice.transform().rotation(), Quaternion::identity()), 0.0f, 0.05f);
    EXPECT_NEAR(Quaternion::angle(spin.transform().localRotation(), Quaternion::euler(0, 0, 40)), 0.0f, 0.05f);
}

TEST_F(Transforms, AddedAnglesTurnAboutTheWorldAxisOrTheObjectsOwn) {
    // Tilted first, so the world up axis and the object's own up axis differ.
    const Quaternion tilt = Quaternion::euler(90, 0, 0);
    auto& world = object();
    auto& own = object();
    world.transform().setRotation(tilt);
    own.transform().setRotation(tilt);
    Tweens::rotate(world, {0, -90, 0}, 0.1f, RotateMode::WorldAxisAdd);
    Tweens::rotate(own, {0, -90, 0}, 0.1f, RotateMode::LocalAxisAdd);
    step(6);
    const Quaternion turn = Quaternion::euler(0, -90, 0);
    // Multiplying the turn on the left applies it about the world axes after the tilt; on the
    // right it applies about the axes the tilt has already turned.
    EXPECT_NEAR(Quaternion::angle(world.transform().rotation(), turn * tilt), 0.0f, 0.05f);
    EXPECT_NEAR(Quaternion::angle(own.transform().rotation(), tilt * turn), 0.0f, 0.05f);
}

TEST_F(Transforms, FastRotationTakesTheShortWayOnEachAxis) {
    auto& o = object();
    o.transform().setLocalRotation(Quaternion::euler(0, 15, 0));
    Tweens::localRotate(o, {0, 345, 0}, 1.0f).setEase(Ease::Linear);  // -30, not +330
    // Half of -30 from 15 lands on 0; the long way would stand at 180 here.
    step(30);
    EXPECT_NEAR(Quaternion::angle(o.transform().localRotation(), Quaternion::euler(0, 0, 0)), 0.0f, 0.05f);
}

// Punches and shakes on every channel, sampled to see that they move, then land on the start.
struct Vibration {
    const char* name;
    std::function<engine::Tween(GameObject&)> make;
    std::function<Vector3(const GameObject&)> read;  // a channel that changes while it runs
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const Vibration& v, std::ostream* os) { *os << v.name; }

const std::vector<Vibration> kVibrations = {
    {"PunchPosition",
     [](GameObject& o) {
         return Tweens::punchPosition(o, {0, 1, 0}, 0.5f);
     },
     [](const GameObject& o) { return o.transform().localPosition(); }},
    {"PunchRotation",
     [](GameObject& o) {
         // A turn about z leaves forward where it is, so this case reads the up vector; the shake
         // about y reads forward for the same reason.
         return Tweens::punchRotation(o, {0, 0, 10}, 0.1f, 30, 1.0f);
     },
     [](const GameObject& o) { return o.transform().localRotation() * Vector3::up(); }},
    {"PunchScaleWithoutVibrato",
     [](GameObject& o) {
         return Tweens::punchScale(o, {0.25f, 0.25f, 0.25f}, 0.5f, 0, 0.0f);
     },
     [](const GameObject& o) { return o.transform().localScale(); }},
    {"ShakePosition",
     [](GameObject& o) {
         return Tweens::shakePosition(o, 0.15f, {1, 0, -1}, 10, 90.0f);
     },
     [](const GameObject& o) { return o.transform().localPosition(); }},
    {"ShakeRotation",
     [](GameObject& o) {
         return Tweens::shakeRotation(o, 0.5f, {0, 30, 0}, 10, 90.0f, false);
     },
     [](const GameObject& o) { return o.transform().localRotation() * Vector3::forward(); }},
    {"ShakeScale",
     [](GameObject& o) {
         return Tweens::shakeScale(o, 0.5f, {0.5f, 0.5f, 0.5f});
     },
     [](const GameObject& o) { return o.transform().localScale(); }},
};

class Vibrations : public tween_testing::TweenTest, public testing::WithParamInterface<Vibration> {};

TEST_P(Vibrations, SwingAwayAndReturnExactlyToTheStart) {
    auto& o = object();
    o.transform().setLocalPosition({1, 2, 3});
    o.transform().setLocalRotation(Quaternion::euler(10, 20, 30));
    o.transform().setLocalScale({1, 2, 1});
    // The starts are read back from the transform, not taken from the literals, because the checks
    // below compare exactly, and what the setters stored is what must return.
    const Vector3 startPosition = o.transform().localPosition();
    const Quaternion startRotation = o.transform().localRotation();
    const Vector3 startScale = o.transform().localScale();
    const Vector3 startChannel = GetParam().read(o);

    auto tween = GetParam().make(o);
    float furthest = 0.0f;
    while (tween.isActive()) {
        step();
        furthest = std::max(furthest, Vector3::distance(GetParam().read(o), startChannel));
    }
    EXPECT_GT(furthest, 0.01f);
    // All three channels are checked in each case, so a tween that disturbed one it does not own
    // fails too.
    EXPECT_EQ(o.transform().localPosition(), startPosition);
    EXPECT_EQ(o.transform().localRotation(), startRotation);
    EXPECT_EQ(o.transform().localScale(), startScale);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Vibrations, testing::ValuesIn(kVibrations),
                         [](const testing::TestParamInfo<Vibration>& info) { return info.param.name; });

TEST_F(Transforms, ShakesFollowTheEnginesSeed) {
    auto path = [this](std::uint64_t seed) {
        // The old engine goes before the new one is made. The points are copies, so paths from two
        // engines can be compared after their objects are gone.
        engine.reset();
        engine.emplace(seed);
        auto& o = object();
        Tweens::shakePosition(o, 0.5f, {1, 1, 1});
        std::vector<Vector3> points;
        // Ten of the shake's 30 frames, so the samples are taken before it settles back on the
        // start.
        for (int i = 0; i < 10; ++i) {
            step();
            points.push_back(o.transform().localPosition());
        }
        return points;
    };
    EXPECT_EQ(path(7), path(7));
    EXPECT_NE(path(7), path(8));
}

TEST_F(Transforms, JumpArcsAboveTheLineAndLandsExactlyOnTheEnd) {
    auto& once = object();
    auto& twice = object();
    const Vector3 end{3.3f, 0.7f, -1.9f};
    Tweens::jump(once, end, 2.0f, 1, 1.0f).setEase(Ease::Linear);
    Tweens::jump(twice, {4, 0, 0}, 1.0f, 2, 1.0f).setEase(Ease::Linear);
    step(30);
    expectNear(once.transform().position(), Vector3{1.65f, 0.35f + 2.0f, -0.95f});  // the top of the hop
    expectNear(twice.transform().position(), {2, 0, 0});                            // between two hops
    step(15);
    // Each hop spans 2 units of x, so frame 45 is half way through the second: x = 3, y = 1.
    expectNear(twice.transform().position(), {3, 1, 0});  // the top of the second hop
    step(15);
    EXPECT_EQ(once.transform().position(), end);
    EXPECT_EQ(twice.transform().position(), (Vector3{4, 0, 0}));
}

}  // namespace
