/*
 * Checks how sequences place tweens, intervals and callbacks on one timeline and play them,
 * including loops, easing, completion, kills and refused edits. Most tests build a sequence from
 * part() or valueTo(), step it in tenths of a second and compare the journal or the driven values.
 * Nested tweens are driven by their sequence, so they read their start values when reached and
 * cannot be controlled by their own handles.
 */
#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;
using tween_testing::Journal;

constexpr double tenth = 0.1;  // ten frames a second keeps the timeline arithmetic readable

class Sequences : public tween_testing::TweenTest {
protected:
    // A linear tween of its own float that notes its completion.
    Tween part(const std::string& label, float duration) {
        // Each float has its own allocation because the lambdas keep its address: growing the
        // vector moves the pointers but not the floats. They are stored in the order the parts are
        // made, so floats[1] is the second part.
        floats.push_back(std::make_unique<float>(0.0f));
        float* f = floats.back().get();
        return Tweens::to<float>([f] { return *f; }, [f](float v) { *f = v; }, 1.0f, duration)
            .setEase(Ease::Linear)
            .onComplete(note(label));
    }
    std::vector<std::unique_ptr<float>> floats;
};

TEST_F(Sequences, AppendJoinInsertIntervalsAndCallbacksHappenAtTheirFrames) {
    auto sequence = Tweens::sequence()
                        .append(part("A", 0.5f))        // A 0.0 .. 0.5
                        .join(part("B", 0.3f))          // B 0.0 .. 0.3, with A
                        .appendInterval(0.2f)           // up to 0.7
                        .appendCallback(note("c1"))     // at 0.7
                        .join(part("C", 0.2f))          // C 0.5 .. 0.7: where the interval went in
                        .insert(1.0f, part("D", 0.2f))  // D 1.0 .. 1.2
                        .insertCallback(0.25f, note("c0"))
                        .prependInterval(0.1f)  // everything 0.1 later
                        .onComplete(note("sequence"));
    // D ends last, at 1.2, and the prepended interval adds 0.1.
    EXPECT_NEAR(sequence.duration(), 1.3f, 1e-6);
    step(20, tenth);
    // With the shift, c0 lies at 0.35 and so fires in frame 4, the first at or past it. C runs
    // from 0.6 to 0.8 and c1 lies at 0.8, so both fall in frame 8.
    EXPECT_EQ(journal, (Journal{"B@4", "c0@4", "A@6", "C@8", "c1@8", "D@13", "sequence@13"}));
    EXPECT_FALSE(sequence.isActive());
}

TEST_F(Sequences, JoinedGroupsFollowEachAppendedIntervalLikeTheChestCards) {
    auto sequence = Tweens::sequence();
    for (int card = 0; card < 3; ++card) {
        const std::string label = "card" + std::to_string(card);
        sequence.join(part(label + ".scale", 0.5f).onStart(note(label)));
        sequence.join(part(label + ".move", 0.5f));
        sequence.join(part(label + ".punch", 0.2f));
        // The next join starts where this interval went in, not after it. Card 0 ends at 0.5, so
        // card 1 starts at 0.5, and card 2 at 1.0.
        sequence.appendInterval(0.1f);
    }
    EXPECT_NEAR(sequence.duration(), 1.6f, 1e-6);  // the last card starts at 1.0, then 0.5 + 0.1
    step(16, tenth);
    // Each card adds four notes, its start and three completions, so the starts sit at 0, 4 and 8.
    const Journal starts{journal[0], journal[4], journal[8]};
    EXPECT_EQ(starts, (Journal{"card0@1", "card1@5", "card2@10"}));
}

TEST_F(Sequences, NestedTweensReadTheirStartWhenReachedSoChainedMovesFollowOn) {
    auto& o = object();
    Tweens::sequence()
        .append(Tweens::move(o, {1, 0, 0}, 0.5f).setEase(Ease::Linear))
        .append(Tweens::move(o, {1, 2, 0}, 0.5f).setEase(Ease::Linear));
    step(5, tenth);
    EXPECT_EQ(o.transform().position(), (Vector3{1, 0, 0}));
    step(2, tenth);
    // Two frames are 0.2 of 0.5 s, so y is 2 * 0.4 = 0.8. x stays at 1 because the second move
    // read its start after the first had ended.
    EXPECT_NEAR(o.transform().position().y, 0.8f, 1e-5);
    EXPECT_NEAR(o.transform().position().x, 1.0f, 1e-6);

    // One long frame crosses a whole chain: each part still ends before the next reads its start.
    auto& p = object("p");
    Tweens::sequence()
        .append(Tweens::move(p, {1, 0, 0}, 0.5f))
        .append(Tweens::move(p, {1, 2, 0}, 0.5f))
        .append(Tweens::move(p, {0, 0, 3}, 0.5f).setRelative());
    // The chain lasts 1.5 s, so a frame of 2 s passes its end. The relative move adds 3 in z to
    // the (1, 2, 0) it finds.
    step(1, 2.0);
    EXPECT_EQ(p.transform().position(), (Vector3{1, 2, 3}));
}

TEST_F(Sequences, RestartLoopsReplayNestedTweensAndCallbacksEveryCycle) {
    auto sequence = Tweens::sequence()
                        .append(valueTo(1.0f, 0.5f))
                        .appendCallback(note("end of cycle"))
                        .setLoops(2)
                        .onStepComplete(note("step"))
                        .onComplete(note("done"));
    step(3, tenth);
    EXPECT_NEAR(value, 0.6f, 1e-5);
    step(3, tenth);
    // Frame 6 is 0.1 s into the second cycle, or 0.1 / 0.5 = 0.2.
    EXPECT_NEAR(value, 0.2f, 1e-5);  // the second cycle starts the nested tween over
    step(4, tenth);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(journal, (Journal{"end of cycle@5", "step@5", "end of cycle@10", "step@10", "done@10"}));
}

TEST_F(Sequences, YoyoPlaysTheTimelineBackAndCallbacksOnlyFireGoingForward) {
    Tweens::sequence().append(valueTo(1.0f, 0.5f)).appendCallback(note("far end")).setLoops(2, LoopType::Yoyo);
    step(7, tenth);
    // Frame 7 is 0.2 s into the way back: 1 - 0.2 / 0.5 = 0.6.
    EXPECT_NEAR(value, 0.6f, 1e-5);
    step(3, tenth);
    EXPECT_EQ(value, 0.0f);
    // The callback sits at the turning point and fires once, on the way out.
    EXPECT_EQ(journal, (Journal{"far end@5"}));
}

TEST_F(Sequences, TheSequenceEaseShapesTheWholeTimeline) {
    Tweens::sequence().append(valueTo(1.0f, 1.0f)).setEase(Ease::InQuad);
    step(5, tenth);
    // Halfway through, the sequence ease turns 0.5 into 0.25, and the linear nested tween is
    // placed at that time.
    EXPECT_NEAR(value, 0.25f, 1e-5);
}

TEST_F(Sequences, CompletingFiresNestedCallbacksUnlessMutedButAlwaysItsOwn) {
    Tweens::sequence().append(part("A", 1.0f)).appendCallback(note("cb")).onComplete(note("own")).setId("loud");
    Tweens::sequence().append(part("B", 1.0f)).appendCallback(note("muted")).onComplete(note("quiet")).setId("quiet");
    step(1, tenth);
    EXPECT_EQ(Tweens::complete("loud"), 1);
    EXPECT_EQ(Tweens::complete("quiet", false), 1);
    // Passing false silences B and its neighbour callback, while the sequence's own onComplete
    // still fires.
    EXPECT_EQ(journal, (Journal{"A@1", "cb@1", "own@1", "quiet@1"}));
    EXPECT_EQ(*floats[1], 1.0f);  // muted, but still at its end
}

TEST_F(Sequences, KillingASequenceKillsWhatItNests) {
    auto inner = part("inner", 1.0f).onKill(note("inner killed"));
    auto outer = Tweens::sequence().append(Tweens::sequence().append(inner)).onKill(note("outer killed"));
    step(2, tenth);
    EXPECT_TRUE(inner.isActive());
    outer.kill();
    EXPECT_FALSE(inner.isActive());
    // The kill reaches through the middle sequence, and the inner onKill is called before the
    // outer one.
    EXPECT_EQ(journal, (Journal{"inner killed@2", "outer killed@2"}));
    EXPECT_EQ(Tweens::count(), 0);
}

TEST_F(Sequences, BuildingMistakesAreLoggedAndChangeNothing) {
    auto started = valueTo(1.0f, 1.0f);
    auto sequence = Tweens::sequence().append(part("A", 0.5f));
    auto nested = part("N", 0.5f);
    sequence.append(nested);
    // This one frame starts both the plain tween and the sequence, which is what makes the edits
    // below too late.
    step(1, tenth);
    auto other = Tweens::sequence();  // made now: an empty sequence ends at its first frame

    sequence.append(part("late", 1.0f));  // the sequence has started
    other.append(started);                // the tween has started
    other.append(nested);                 // already in a sequence
    other.append(other);                  // itself
    // Each of the four refused calls logs one error, and the durations below show that the
    // timelines kept their length.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 4u);
    EXPECT_NEAR(sequence.duration(), 1.0f, 1e-6);
    EXPECT_EQ(other.duration(), 0.0f);

    nested.kill();  // driven by its sequence
    nested.pause();
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "driven by the sequence"), 2u);
    EXPECT_TRUE(nested.isActive());

    // An endless tween plays once inside a sequence.
    auto endless = Tweens::sequence().append(part("E", 0.2f).setLoops(-1));
    // The endless loop count is dropped, so one cycle of 0.2 s counts and the sequence can end.
    EXPECT_NEAR(endless.duration(), 0.2f, 1e-6);
}

}  // namespace
