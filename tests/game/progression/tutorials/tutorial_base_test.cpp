/*
 * Checks the life of a tutorial: whether it survives its creation, which state it takes, when it
 * is shown and what is saved for the next level. The editor's fields, the saved state and the
 * shown level are set first, creation decides from them, and showing follows in later frames.
 * Completing a tutorial saves that, starts its successor and removes it, unless it is repeatable.
 * Saved states read 0 for waiting, 1 for running and 2 for completed. The set of running tutorials
 * is static, so it has to be cleared between tests and when a new level is played through.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/ref.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "tutorial_fixture.h"

namespace {

using hexring::PlayerPrefsKeys;
using hexring::TutorialBase;
using hexring::TutorialState;
using tutorial_testing::CountingTutorial;
using tutorial_testing::Editor;

class Tutorials : public tutorial_testing::TutorialTest {};

TEST_F(Tutorials, CreationFollowsTheSavedStateTheShownLevelAndTheFlags) {
    constexpr auto W = TutorialState::Wait;
    constexpr auto P = TutorialState::InProgress;
    constexpr auto C = TutorialState::Completed;
    // An empty saved or shownLevel means the key is not written beforehand, and an empty
    // savedAfter means creation must not have written one.
    struct Case {
        const char* what;
        std::optional<int> saved;  // before creation
        std::optional<int> shownLevel;
        Editor setup;
        bool exists;
        TutorialState state;
        std::optional<int> savedAfter;
        bool running;
        int shown;  // a few frames on
    };
    // Being shown takes two things: a running state, from firstTutorial or from the saved value,
    // and autoStart. firstTutorial alone gives a running tutorial that is shown 0 times, and
    // autoStart alone one that keeps waiting. The shown level -3 with a minimum of -1 proves that
    // a negative minimum switches the check off, as a plain comparison would refuse it.
    const Case cases[] = {
        {"new, waiting", {}, {}, {.state = W}, true, W, {}, false, 0},
        {"new, auto-start waits for its turn", {}, {}, {.autoStart = true}, true, W, {}, false, 0},
        {"first tutorial: saved as running", {}, {}, {.firstTutorial = true}, true, P, 1, true, 0},
        {"first tutorial with auto-start: shown once", {}, {}, {.firstTutorial = true, .autoStart = true}, true, P, 1, true, 1},
        {"saved running: running before anything shows", 1, {}, {}, true, P, 1, true, 0},
        {"saved running with auto-start: resumed", 1, {}, {.autoStart = true}, true, P, 1, true, 1},
        {"saved waiting beats the editor's running", 0, {}, {.state = P, .autoStart = true}, true, W, 0, false, 0},
        {"saved completed goes, whatever its flags", 2, 9, {.firstTutorial = true, .autoStart = true}, false, C, 2, false, 0},
        {"completed in the editor goes", {}, {}, {.state = C, .autoStart = true}, false, C, {}, false, 0},
        {"below its level: gone, nothing saved", {}, 4, {.firstTutorial = true, .autoStart = true, .minLevel = 5}, false, W, {}, false, 0},
        {"at its level", {}, 5, {.firstTutorial = true, .autoStart = true, .minLevel = 5}, true, P, 1, true, 1},
        {"the shown level defaults to 1", {}, {}, {.firstTutorial = true, .minLevel = 2}, false, W, {}, false, 0},
        {"level 1 by default reaches a minimum of 1", {}, {}, {.firstTutorial = true, .minLevel = 1}, true, P, 1, true, 0},
        {"below 0: no minimum", {}, -3, {.firstTutorial = true, .minLevel = -1}, true, P, 1, true, 0},
        {"saved running below its level goes too", 1, 1, {.autoStart = true, .minLevel = 3}, false, P, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh engine, so no saved key, tutorial or running entry carries over
        // from the one before.
        TearDown();
        SetUp();
        const std::string key = PlayerPrefsKeys::TutorialState(c.setup.id);
        if (c.saved) prefs().setInt(key, *c.saved);
        if (c.shownLevel) prefs().setInt(PlayerPrefsKeys::VirtualLevelInt, *c.shownLevel);

        CountingTutorial& t = tutorial(c.setup);
        // A refused tutorial is destroyed in a later frame, after which the plain reference must
        // not be used; the handle turns false instead.
        const engine::Ref<CountingTutorial> handle(t);
        EXPECT_EQ(t.kept, c.exists);
        EXPECT_EQ(t.state, c.state);
        EXPECT_EQ(saved(c.setup.id), c.savedAfter);
        if (c.exists) {
            EXPECT_EQ(running(t), c.running);
        }
        EXPECT_EQ(t.shown, 0) << "nothing shows inside the creation step";

        // Several frames, so that a tutorial shown again on each of them would be caught by its
        // count.
        step(4);
        EXPECT_EQ(bool(handle), c.exists);
        if (handle) {
            EXPECT_EQ(handle->shown, c.shown);
            EXPECT_EQ(running(*handle), c.running);
        } else {
            EXPECT_TRUE(TutorialBase::CurrentActiveTutorials().empty());
        }
    }
}

TEST_F(Tutorials, ASavedStateThatIsNoneIsLoggedAndTheEditorsKept) {
    // 7 is none of the three states, so the running state set in the editor has to stand and the
    // tutorial still starts.
    prefs().setInt(PlayerPrefsKeys::TutorialState("lesson"), 7);
    CountingTutorial& t = tutorial({.state = TutorialState::InProgress, .autoStart = true});
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "saved state 7"), 1u);
    EXPECT_EQ(t.state, TutorialState::InProgress);
    EXPECT_TRUE(running(t));
    step(2);
    EXPECT_EQ(t.shown, 1);
}

TEST_F(Tutorials, CompletingStartsTheNextAndIsDoneForGood) {
    hexring::TutorialManager& manager = overlay();
    // Created first because the other one needs its address as successor. With autoStart alone it
    // waits, so it is not shown before its turn.
    CountingTutorial& next = tutorial({.id = "second", .autoStart = true, .layer = 1});
    CountingTutorial& first = tutorial({.id = "first", .firstTutorial = true, .autoStart = true}, &next);
    const engine::Ref<CountingTutorial> firstHandle(first), nextHandle(next);
    step(3);
    ASSERT_EQ(first.shown, 1);
    EXPECT_EQ(next.shown, 0);
    // Puts a finger on layer 0, the first tutorial's own layer, so that its closing on completion
    // can be seen.
    manager.ClickFinger({300, 300}, 0);
    step();

    first.CompleteTutorial();
    EXPECT_FALSE(manager.fingers[0]->gameObject().activeSelf());
    // The successor is saved as running within the call itself, not when it is first shown.
    EXPECT_EQ(saved("second"), 1);
    EXPECT_EQ(saved("first"), 2);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(running(first));
    EXPECT_TRUE(running(next));

    // Once only: a second call in the same frame leaves the successor alone.
    next.SetState(TutorialState::Wait, true);
    first.CompleteTutorial();
    // The second call would have put 1 here again had it started the successor once more.
    EXPECT_EQ(saved("second"), 0);
    next.SetState(TutorialState::InProgress, true);

    step(3);
    EXPECT_FALSE(firstHandle);
    ASSERT_TRUE(nextHandle);
    EXPECT_EQ(next.shown, 1);

    // The next level: the first is gone at once, the second resumes.
    engine::Engine::current().destroy(next.gameObject());
    step();
    // Stands for the change of level, where the set starts empty while the preferences remain.
    TutorialBase::ClearTutorialList();
    // The saved 2 outweighs firstTutorial and autoStart, so this one is refused; the second has 1
    // saved and is shown again.
    const engine::Ref<CountingTutorial> again(tutorial({.id = "first", .firstTutorial = true, .autoStart = true}));
    CountingTutorial& resumed = tutorial({.id = "second", .autoStart = true, .layer = 1});
    step(3);
    EXPECT_FALSE(again);
    EXPECT_EQ(resumed.shown, 1);
    EXPECT_TRUE(running(resumed));
}

TEST_F(Tutorials, ARepeatableOneStartsOverInsteadOfFinishing) {
    overlay();
    CountingTutorial& t = tutorial({.firstTutorial = true, .autoStart = true, .repeatable = true});
    step(3);
    ASSERT_EQ(t.shown, 1);
    // Counting starts at 2 because the first showing has already happened. Each completion saves 1
    // again instead of 2, and the next frames show the tutorial once more.
    for (int round = 2; round <= 3; ++round) {
        t.CompleteTutorial();
        EXPECT_FALSE(t.IsCompleted());
        EXPECT_EQ(saved("lesson"), 1);
        EXPECT_TRUE(running(t));
        step(3);
        EXPECT_EQ(t.shown, round);
    }
}

TEST_F(Tutorials, WithoutAnOverlayCompletionIsLoggedAndStillDone) {
    // overlay() is not called here, so completion finds no overlay whose finger it could close.
    CountingTutorial& t = tutorial({.firstTutorial = true});
    const engine::Ref<CountingTutorial> handle(t);
    t.CompleteTutorial();
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "no tutorial overlay"), 1u);
    EXPECT_EQ(saved("lesson"), 2);
    step();
    EXPECT_FALSE(handle);
}

TEST_F(Tutorials, TheRunningSetForgetsOnesDestroyedWithoutCompleting) {
    CountingTutorial& kept = tutorial({.id = "kept", .firstTutorial = true});
    CountingTutorial& dropped = tutorial({.id = "dropped", .firstTutorial = true});
    ASSERT_EQ(TutorialBase::CurrentActiveTutorials().size(), 2u);
    dropped.SetState(TutorialState::InProgress, false);  // twice is once
    ASSERT_EQ(TutorialBase::CurrentActiveTutorials().size(), 2u);

    engine::Engine::current().destroy(dropped.gameObject());
    step();
    // A destroyed tutorial drops out of the set without any call of its own.
    ASSERT_EQ(TutorialBase::CurrentActiveTutorials().size(), 1u);
    EXPECT_EQ(TutorialBase::CurrentActiveTutorials().front().get(), &kept);
    EXPECT_EQ(saved("dropped"), 1) << "its saved state is kept for the next level";

    // Waiting again leaves the set as it is; only completion leaves it.
    kept.SetState(TutorialState::Wait, false);
    EXPECT_TRUE(running(kept));
    kept.SetState(TutorialState::Completed, false);
    EXPECT_FALSE(running(kept));
    // The second argument of SetState decides about saving: with false the tutorial leaves the
    // running set, while the 1 from its creation stays saved.
    EXPECT_EQ(saved("kept"), 1);
}

}  // namespace
