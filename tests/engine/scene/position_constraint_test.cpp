/*
 * Checks that a follower object stays at its source's world position plus an offset. The fixture
 * builds a source that a Runner pushes along world z in each update, and a follower holding the
 * constraint. The tests advance frames with step() and compare the follower with wanted(), which
 * is worked out afresh from the source on each call. The last test builds its objects from a JSON
 * document instead.
 */
#include <gtest/gtest.h>

#include "engine/data/object_document.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/position_constraint.h"
#include "support/engine_fixture.h"

namespace {

using engine::Vector3;

// Moves its object along z in every frame's update, as the player's movement does.
class Runner : public engine::Component {
public:
    float step = 1.0f;

protected:
    void update() override { transform().setPosition(transform().position() + Vector3{0.0f, 0.0f, step}); }
};

void expectAt(const engine::GameObject& object, Vector3 want) {
    const Vector3 got = object.transform().position();
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

class PositionConstraintTest : public testing_support::EngineFixture {
protected:
    // The source sits under a turned, moved parent so that only its world position can match.
    void SetUp() override {
        EngineFixture::SetUp();
        auto& parent = engine::GameObject::create("Parent");
        parent.transform().setPosition({10.0f, 0.0f, 0.0f});
        parent.transform().setRotation(engine::Quaternion::euler(0.0f, 90.0f, 0.0f));
        source = &engine::GameObject::create("Source");
        // With false the source keeps its local pose, so the position set next is read in the
        // parent's turned frame: local (0, 1, 2) under a 90 degree yaw at x = 10 lands at world
        // (12, 1, 0).
        source->setParent(&parent, false);
        source->transform().setLocalPosition({0.0f, 1.0f, 2.0f});
        runner = &source->addComponent<Runner>();
        follower = &engine::GameObject::create("Follower");
        follower->transform().setRotation(engine::Quaternion::euler(0.0f, 30.0f, 0.0f));
        constraint = &follower->addComponent<engine::PositionConstraint>();
        constraint->offset = {1.5f, 0.5f, -1.0f};
        constraint->source = engine::Ref<engine::GameObject>(*source);
    }

    // The offset is added along world axes, so neither the source's inherited yaw nor the
    // follower's own 30 degrees turns it.
    Vector3 wanted() const { return source->transform().position() + constraint->offset; }

    engine::GameObject* source = nullptr;
    Runner* runner = nullptr;
    engine::GameObject* follower = nullptr;
    engine::PositionConstraint* constraint = nullptr;
};

TEST_F(PositionConstraintTest, KeepsTheOffsetFromTheSourceInTheFrameTheSourceMoved) {
    for (int frame = 0; frame < 3; ++frame) {
        step();
        // The source has already moved in this step, so a follower placed before Runner's update
        // would be one unit short in z.
        expectAt(*follower, wanted());
    }
    // Only the position is taken: the follower keeps its own turn and size.
    EXPECT_NEAR(follower->transform().rotation().eulerAngles().y, 30.0f, 1e-3f);
    EXPECT_NEAR(follower->transform().localScale().x, 1.0f, 1e-6f);
}

TEST_F(PositionConstraintTest, DisabledItStaysAndEnabledAgainItSnapsAtOnce) {
    step();
    constraint->setEnabled(false);
    const Vector3 left = follower->transform().position();
    // Runner adds 1 per frame, so these five frames open the gap of 5 checked below.
    step(5);
    expectAt(*follower, left);
    EXPECT_NEAR(wanted().z - left.z, 5.0f, 1e-4f) << "the source went on without it";

    constraint->setEnabled(true);
    // No step comes between enabling and this check, so setEnabled itself has to place the
    // follower.
    expectAt(*follower, wanted());
}

TEST_F(PositionConstraintTest, WithoutASourceItStaysWhereItIs) {
    e().destroy(*source);
    // It goes at the end of the frame, after the last follow.
    step();
    // Read only after the step, because the follower still moves with the source in the frame that
    // ends with its destruction.
    const Vector3 left = follower->transform().position();
    step(3);
    expectAt(*follower, left);

    // Enabling normally snaps, so the toggle covers that path with an empty source; the steps
    // above covered a source that was destroyed.
    constraint->source = {};
    constraint->setEnabled(false);
    constraint->setEnabled(true);
    expectAt(*follower, left);
}

TEST_F(PositionConstraintTest, ReadsItsSourceAndOffsetFromADocument) {
    auto& root = engine::ObjectDocument::instantiate(engine::Json::parse(R"({"name": "Rig", "children": [
      {"name": "Player", "position": {"x": 2, "y": 0, "z": 5}},
      {"name": "Carrier", "components": [{"type": "PositionConstraint",
        "fields": {"source": "Player", "offset": {"x": 1, "y": 0.5, "z": 0}}}]}]})"));
    // The source is given by name and the first frame applies it: (2, 0, 5) + (1, 0.5, 0) = (3,
    // 0.5, 5).
    step();
    const engine::GameObject* carrier = root.children().at(1).get();
    ASSERT_NE(carrier->getComponent<engine::PositionConstraint>(), nullptr);
    expectAt(*carrier, {3.0f, 0.5f, 5.0f});
}

}  // namespace
