/*
 * Checks the tween that EUtilities::TweenBlendShape starts on a mesh with two blend shapes,
 * weighing 5 and 20. The mesh is the tween's target, so the tween can be found or killed through
 * it and ends when the mesh is destroyed. Frames of a quarter second make the weights easy to work
 * out.
 */
#include <gtest/gtest.h>

#include "core/e_utilities.h"
#include "engine/log.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

namespace {

using engine::SkinnedMeshRenderer;
using engine::Tweens;
using kelvaro::EUtilities;

class BlendShapeTweens : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mesh = &engine::GameObject::create("Chest").addComponent<SkinnedMeshRenderer>();
        mesh->blendShapeWeights = {5, 20};
    }
    SkinnedMeshRenderer* mesh = nullptr;
};

TEST_F(BlendShapeTweens, MoveOneShapesWeightFromWhereItStartsAndTargetTheMesh) {
    EUtilities::TweenBlendShape(*mesh, 100.0f, 1.0f, 1).setEase(engine::Ease::Linear);
    EXPECT_TRUE(Tweens::isTweeningTarget(*mesh));
    mesh->setBlendShapeWeight(1, 60.0f);  // read when the tween starts, in the next frame
    step(1, 0.25);
    // From 60 to 100 in one second, a quarter of the way is 70 and half is 80. Had the start been
    // read at the call, it would be 20 and this would give 40.
    EXPECT_FLOAT_EQ(mesh->getBlendShapeWeight(1), 70.0f);
    step(1, 0.25);
    EXPECT_FLOAT_EQ(mesh->getBlendShapeWeight(1), 80.0f);
    step(2, 0.25);
    EXPECT_FLOAT_EQ(mesh->getBlendShapeWeight(1), 100.0f);
    EXPECT_FLOAT_EQ(mesh->getBlendShapeWeight(0), 5.0f) << "the other shape stays";
    EXPECT_FALSE(Tweens::isTweeningTarget(*mesh));
}

TEST_F(BlendShapeTweens, KilledByItsTargetAndGoneWithIt) {
    EUtilities::TweenBlendShape(*mesh, 0.0f, 1.0f, 0);
    step(1, 0.25);
    // killTarget returns how many tweens it ended; the weight then stays where the last step left
    // it and does not jump to the goal.
    EXPECT_EQ(Tweens::killTarget(*mesh), 1);
    const float stopped = mesh->getBlendShapeWeight(0);
    step(2, 0.25);
    EXPECT_FLOAT_EQ(mesh->getBlendShapeWeight(0), stopped);

    EUtilities::TweenBlendShape(*mesh, 0.0f, 1.0f, 0);
    // The mesh dies with its tween still running; later steps must drop the tween without raising
    // an exception. From here on the mesh pointer is dangling.
    e().destroyImmediate(mesh->gameObject());
    step(4, 0.25);
    EXPECT_EQ(Tweens::count(), 0);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception), 0u);
}

TEST_F(BlendShapeTweens, AShapeTheMeshDoesNotHaveGivesAnEmptyTween) {
    // Valid indices are 0 and 1, so 2 is the first one out of range. The caller still gets a tween
    // object it can query, but it is inactive and changes no weight.
    auto tween = EUtilities::TweenBlendShape(*mesh, 50.0f, 1.0f, 2);
    EXPECT_FALSE(tween.isActive());
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "has no blend shape 2"), 1u);
    step(4, 0.25);
    EXPECT_EQ(mesh->blendShapeWeights, (std::vector<float>{5, 20}));
}

}  // namespace
