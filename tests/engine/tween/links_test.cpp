/*
 * Checks that a tween dies with the scene object or component it is tied to, whether as target, as
 * owner or through a tween nested in a sequence. Each test destroys the object partway and then
 * steps on, to show that nothing more is written and that onComplete stays silent. The handle goes
 * inactive first; the onKill note carries the number of the following frame.
 */
#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/tween/tweens.h"
#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::Tweens;
using engine::Vector3;
using tween_testing::Journal;

class Links : public tween_testing::TweenTest {};

// A UI-like widget whose value a generic tween drives, with the widget as its target.
class Slider : public engine::Component {
public:
    float amount = 0.0f;
};

TEST_F(Links, DestroyingTheTargetKillsItsTweensWithoutCompletingThem) {
    auto& o = object();
    auto move = Tweens::move(o, {10, 0, 0}, 1.0f).onComplete(note("complete")).onKill(note("kill"));
    step(30);
    EXPECT_TRUE(Tweens::isTweeningTarget(o));
    e().destroy(o);  // deferred to the end of this frame
    step();
    EXPECT_FALSE(move.isActive());
    step(60);
    // The destroy asked for after frame 30 happens at the end of frame 31, so the kill is noted in
    // frame 32.
    EXPECT_EQ(journal, (Journal{"kill@32"}));
    EXPECT_EQ(Tweens::count(), 0);
}

TEST_F(Links, AGenericTweenDiesWithTheComponentItTargets) {
    auto& o = object();
    auto& slider = o.addComponent<Slider>();
    // The lambdas hold the slider by reference, and a generic tween cannot know that. setTarget()
    // is what ties its life to the component.
    auto fill = Tweens::to<float>([&] { return slider.amount; }, [&](float v) { slider.amount = v; }, 1.0f, 1.0f)
                    .setTarget(slider);
    step(10);
    e().destroyImmediate(o);
    EXPECT_FALSE(fill.isActive());  // at once: the setter would write into a dead widget
    EXPECT_FALSE(Tweens::isTweeningTarget(o));
    step(60);  // and it never runs again (the sanitizer would catch the write)
}

TEST_F(Links, DestroyingTheOwnerKillsATweenOnAnotherObject) {
    auto& owner = object("owner");
    auto& moved = object("moved");
    Tweens::move(moved, {5, 0, 0}, 1.0f).setEase(Ease::Linear).setOwner(owner).onKill(note("kill"));
    step(30);
    e().destroyImmediate(owner);
    step(30);
    // Linear easing makes half the time half the way: 5 * 0.5 = 2.5. The value holds through the
    // 30 frames after the owner is gone.
    EXPECT_NEAR(moved.transform().position().x, 2.5f, 1e-4);
    EXPECT_EQ(journal, (Journal{"kill@31"}));
}

TEST_F(Links, ANestedTweensTargetGoingKillsTheWholeSequence) {
    auto& a = object("a");
    auto& b = object("b");
    auto sequence = Tweens::sequence()
                        .append(Tweens::move(a, {1, 0, 0}, 0.5f))
                        .append(Tweens::move(b, {1, 0, 0}, 0.5f))
                        .onComplete(note("complete"))
                        .onKill(note("kill"));
    step(10);
    e().destroyImmediate(b);
    step();
    EXPECT_FALSE(sequence.isActive());
    // At frame 10 the first move is still running and b's has not been reached, yet losing b ends
    // the sequence.
    EXPECT_EQ(journal, (Journal{"kill@11"}));
}

TEST_F(Links, ATargetDestroyedWhileTheTweenWaitsToStartNeverTouchesIt) {
    auto& o = object();
    auto t = Tweens::scale(o, 2.0f, 0.5f).setDelay(0.5f);
    e().destroyImmediate(o);
    EXPECT_FALSE(t.isActive());
    step(60);
    EXPECT_EQ(Tweens::count(), 0);
}

}  // namespace
