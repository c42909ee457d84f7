/*
 * Checks that a leaf's world pose stays right after changes anywhere above it in a three-level
 * chain. Each table row names one change and the world position, scale and forward direction the
 * leaf must have afterwards. The test builds a new Rig, reads the leaf once, applies the change
 * and reads it again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using testing_support::expectNear;

// root (1, 0, 0) > mid (0, 2, 0) > leaf (0, 0, 3), all local; `other` stands apart at (0, 0, 10).
struct Rig {
    GameObject& root;
    GameObject& mid;
    GameObject& leaf;
    GameObject& other;
};

struct PoseCase {
    const char* name;
    // Runs after the leaf's first read; the fields below are the world values expected from the
    // second.
    std::function<void(Rig&)> change;
    Vector3 position;
    Vector3 scale;
    Vector3 forward;  // the leaf's
};

// GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }

const Quaternion kQuarterTurn = Quaternion::euler(0, 90, 0);  // forward turns to +x

// The leaf lies (0, 2, 3) from the root, which stands at (1, 0, 0). A quarter turn makes that
// offset (3, 2, 0), so the leaf lands at (4, 2, 0); a root scale of 2 makes it (0, 4, 6), giving
// (1, 4, 6).
const PoseCase kCases[] = {
    {"NothingChanges", [](Rig&) {}, {1, 2, 3}, {1, 1, 1}, {0, 0, 1}},
    {"RootMoves", [](Rig& r) { r.root.transform().setPosition({5, 0, 0}); }, {5, 2, 3}, {1, 1, 1}, {0, 0, 1}},
    {"RootTurns", [](Rig& r) { r.root.transform().setLocalRotation(kQuarterTurn); }, {4, 2, 0}, {1, 1, 1},
     {1, 0, 0}},
    {"RootScales", [](Rig& r) { r.root.transform().setLocalScale({2, 2, 2}); }, {1, 4, 6}, {2, 2, 2}, {0, 0, 1}},
    {"MidMovesInWorldSpace", [](Rig& r) { r.mid.transform().setPosition({0, 0, 0}); }, {0, 0, 3}, {1, 1, 1},
     {0, 0, 1}},
    {"LeafTurnsInWorldSpace", [](Rig& r) { r.leaf.transform().setRotation(kQuarterTurn); }, {1, 2, 3}, {1, 1, 1},
     {1, 0, 0}},
    {"MidMovesUnderOtherKeepingItsPlace", [](Rig& r) { r.mid.setParent(&r.other); }, {1, 2, 3}, {1, 1, 1},
     {0, 0, 1}},
    {"MidMovesUnderOtherTakingItsLocalPose", [](Rig& r) { r.mid.setParent(&r.other, false); }, {0, 2, 13},
     {1, 1, 1}, {0, 0, 1}},
    {"MidUnderOtherFollowsOtherNotRoot",
     [](Rig& r) {
         r.mid.setParent(&r.other, false);
         // Reads the leaf under its new parent, so that a pose kept from here would show once the
         // parent moves.
         r.leaf.transform().position();
         // The old root must no longer matter: the expected x stays 0, and z is 20 + 3 = 23 from
         // the new parent.
         r.root.transform().setPosition({100, 0, 0});
         r.other.transform().setPosition({0, 0, 20});
     },
     {0, 2, 23}, {1, 1, 1}, {0, 0, 1}},
    {"RootGoesUnderOtherTakingItsLocalPose", [](Rig& r) { r.root.setParent(&r.other, false); }, {1, 2, 13},
     {1, 1, 1}, {0, 0, 1}},
    {"MidBecomesARootTakingItsLocalPose", [](Rig& r) { r.mid.setParent(nullptr, false); }, {0, 2, 3}, {1, 1, 1},
     {0, 0, 1}},
    {"RootMovesTwiceBetweenReads",
     [](Rig& r) {
         // Two writes with no read between them: the second must still reach the leaf, giving x =
         // -1 and not 7.
         r.root.transform().setPosition({7, 0, 0});
         r.root.transform().setPosition({-1, 0, 0});
     },
     {-1, 2, 3}, {1, 1, 1}, {0, 0, 1}},
    {"RootMovesAfterMidWasRead",
     [](Rig& r) {
         // Reading only the middle object must not stop the leaf from noticing the root's later
         // move, which puts it at z = -4 + 3 = -1.
         r.mid.transform().position();
         r.root.transform().setPosition({0, 0, -4});
     },
     {0, 2, -1}, {1, 1, 1}, {0, 0, 1}},
    // Still readable until the frame ends, and cut off from the root.
    {"MidDestroyedAtOnceLeavesTheRoot", [](Rig& r) { engine::Engine::current().destroyImmediate(r.mid); },
     {0, 2, 3}, {1, 1, 1}, {0, 0, 1}},
};

class TransformCache : public testing_support::EngineFixture, public ::testing::WithParamInterface<PoseCase> {};

// Each case reads the leaf first, so that a pose kept from before the change would show.
TEST_P(TransformCache, TheWorldPoseFollowsEveryChangeUpTheChain) {
    Rig rig{GameObject::create("root"), GameObject::create("mid"), GameObject::create("leaf"),
            GameObject::create("other")};
    // With false the objects keep their local poses, and the positions set below are local as
    // well.
    rig.mid.setParent(&rig.root, false);
    rig.leaf.setParent(&rig.mid, false);
    rig.root.transform().setLocalPosition({1, 0, 0});
    rig.mid.transform().setLocalPosition({0, 2, 0});
    rig.leaf.transform().setLocalPosition({0, 0, 3});
    rig.other.transform().setLocalPosition({0, 0, 10});
    expectNear(rig.leaf.transform().position(), {1, 2, 3}, 1e-5f, "before");

    const PoseCase& c = GetParam();
    c.change(rig);
    const engine::Transform& leaf = rig.leaf.transform();
    expectNear(leaf.position(), c.position, 1e-4f, "position");
    expectNear(leaf.lossyScale(), c.scale, 1e-5f, "scale");
    expectNear(leaf.forward(), c.forward, 1e-5f, "forward");
    // Going to world space and back must return the same point, which fails if the two directions
    // work from different poses.
    expectNear(leaf.inverseTransformPoint(leaf.transformPoint({1, 1, 1})), {1, 1, 1}, 1e-4f, "round trip");
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Scene, TransformCache, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
