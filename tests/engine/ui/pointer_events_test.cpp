/*
 * Feeds simulated touches to the event system and checks which objects receive which events, and
 * in what order. Recorders append entries such as "card.down" to one shared journal, so a single
 * comparison covers both the receiver and the sequence. The first fixture stacks three nested
 * objects to show how an event climbs from the object hit to a parent that handles it. The second
 * puts one button on a canvas and watches its click listeners. Results of the pointer helper can
 * be checked at once, while input given straight to EventSystem takes effect only after step().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/signals/delegate.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

namespace {

using engine::Button;
using engine::EventSystem;
using engine::PointerEventType;
using engine::Vector2;
using ui_testing::allPointerEvents;
using ui_testing::Journal;
using ui_testing::PointerRecorder;

class PointerEvents : public ui_testing::UiTest {
protected:
    // A full-screen backdrop, a card on it and an icon on the card that handles nothing itself.
    void SetUp() override {
        UiTest::SetUp();
        auto& root = canvas();
        // Positions count from a corner of the parent. The card's {540, 960} and the icon's {200,
        // 200} inside the 400-wide card therefore both land on screen point (540, 960), so a touch
        // there meets all three objects. The card covers x 340 to 740 and y 760 to 1160.
        backdrop = &panel(root.gameObject(), "backdrop", {540, 960}, {1080, 1920}).gameObject();
        card = &panel(*backdrop, "card", {540, 960}, {400, 400}).gameObject();
        icon = &panel(*card, "icon", {200, 200}, {100, 100}).gameObject();
    }

    // The mask decides which kinds the object answers to. For a kind left out, the search goes on
    // past this object to its parents, which lets a test split the kinds between card and
    // backdrop.
    PointerRecorder& record(engine::GameObject& o, const std::string& label, engine::PointerEventMask events = allPointerEvents) {
        return o.addComponent<PointerRecorder>(journal, label, events);
    }

    // These point into the scene built by SetUp. GoogleTest makes a new fixture for each test, so
    // they do not carry over from one test to the next.
    engine::GameObject* backdrop = nullptr;
    engine::GameObject* card = nullptr;
    engine::GameObject* icon = nullptr;
};

TEST_F(PointerEvents, TapGoesToTheNearestHandlerUpwardAndClicksOnce) {
    record(*card, "card");
    record(*backdrop, "backdrop");
    // The icon has no handler, so the search climbs to the card and stops there. The backdrop
    // records every kind too, yet must stay silent.
    pointer().tap({540, 960});  // on the icon
    EXPECT_EQ(journal, (Journal{"card.down", "card.up", "card.click"}));
    journal.clear();
    // This point lies outside the card's area, so only the backdrop is under it.
    pointer().tap({100, 100});
    EXPECT_EQ(journal, (Journal{"backdrop.down", "backdrop.up", "backdrop.click"}));
}

TEST_F(PointerEvents, EachKindFindsItsOwnHandler) {
    record(*card, "card", PointerEventType::Down | PointerEventType::Up | PointerEventType::Click);
    record(*backdrop, "backdrop", PointerEventType::BeginDrag | PointerEventType::Drag | PointerEventType::EndDrag);
    pointer().press({540, 960});
    // Two moves of 50 each. The first already passes the drag threshold and yields both beginDrag
    // and a drag, the second yields the other drag. As the card's up was sent when the drag began,
    // the release brings it neither a second up nor a click.
    pointer().moveTo({540, 1060}, 2);
    pointer().release();
    // The card took the press but the backdrop drags, so the card is let go once the drag begins.
    EXPECT_EQ(journal, (Journal{"card.down", "backdrop.beginDrag", "card.up", "backdrop.drag", "backdrop.drag",
                                "backdrop.endDrag"}));
}

TEST_F(PointerEvents, NoClickAfterADragAndDragDeltasAreTheMovesSinceTheLastEvent) {
    auto& rec = record(*card, "card");
    pointer().press({540, 960});
    pointer().moveTo({545, 960}, 1);  // under the threshold: still a tap
    pointer().moveTo({560, 960}, 1);  // 20 from the press: a drag
    pointer().moveTo({560, 990}, 1);
    pointer().moveTo({540, 960}, 1);  // back over the press point
    // The pointer is over the card and exactly on the press point again, but a drag that has begun
    // rules out the click for the rest of the press.
    pointer().release();
    EXPECT_EQ(journal, (Journal{"card.down", "card.beginDrag", "card.drag", "card.drag", "card.drag", "card.up",
                                "card.endDrag"}));
    // The first delta is 15 and not 20, because it counts from the previous position at x 545,
    // even though that small move sent no event. The press point matters only for the threshold.
    EXPECT_EQ(rec.dragDeltas, (std::vector<Vector2>{{15, 0}, {0, 30}, {-20, -30}}));
}

TEST_F(PointerEvents, ClickNeedsTheReleaseOverTheSameHandler) {
    record(*card, "card", PointerEventType::Down | PointerEventType::Up | PointerEventType::Click);
    record(*backdrop, "backdrop", PointerEventType::Click);
    // The move below is about 966 long (440 across, 860 down), so a threshold of 1000 keeps it
    // from turning into a drag. Otherwise the drag rule could suppress the click and hide what is
    // tested here.
    EventSystem::current().setDragThreshold(1000);  // moves never drag here
    pointer().press({540, 960});
    pointer().moveTo({100, 100}, 1);
    pointer().release();
    // The up goes to the card, which took the press, although the pointer has left it. The
    // backdrop does handle clicks and lies under the release, but the press belonged to the card,
    // so neither gets one.
    EXPECT_EQ(journal, (Journal{"card.down", "card.up"}));
}

TEST_F(PointerEvents, ExecuteSendsOneEventToExactlyOneObject) {
    record(*card, "card");
    record(*backdrop, "backdrop");
    engine::PointerEventData data;
    // execute does not climb: the icon has no handler, so the call returns false and the card
    // hears nothing. getEventHandler below does climb from the same icon and finds the card. No
    // step is needed, as execute delivers at once.
    EXPECT_FALSE(EventSystem::execute(*icon, PointerEventType::Click, data));
    EXPECT_TRUE(EventSystem::execute(*card, PointerEventType::Click, data));
    EXPECT_EQ(journal, Journal{"card.click"});
    EXPECT_EQ(EventSystem::getEventHandler(*icon, PointerEventType::Drag), card);
}

TEST_F(PointerEvents, SingleTouchIgnoresASecondPointerUnlessMultiTouchIsOn) {
    record(*card, "card");
    auto& events = EventSystem::current();
    // All four calls queue up and are handled in order by the single step below. Pointer 1 lifts
    // first, so a wrongly accepted second touch would show up as extra entries in the journal.
    events.pointerDown({540, 960}, 0);
    events.pointerDown({540, 960}, 1);
    events.pointerUp(1);
    events.pointerUp(0);
    step();
    EXPECT_EQ(journal, (Journal{"card.down", "card.up", "card.click"}));
    journal.clear();
    events.setMultiTouchEnabled(true);
    events.pointerDown({540, 960}, 0);
    events.pointerDown({540, 960}, 1);
    events.pointerUp(1);
    events.pointerUp(0);
    step();
    // Each pointer now has a press of its own, so the card gets two downs, and each release brings
    // its own up and click.
    EXPECT_EQ(journal, (Journal{"card.down", "card.down", "card.up", "card.click", "card.up", "card.click"}));
}

TEST_F(PointerEvents, InputWaitsForTheStartOfTheNextFrame) {
    record(*card, "card");
    EventSystem::current().pointerDown({540, 960});
    EXPECT_TRUE(journal.empty());
    // The pressed state changes together with the events, so code that polls it and code that
    // handles events agree within a frame.
    EXPECT_FALSE(EventSystem::current().isPointerPressed());
    step();
    EXPECT_EQ(journal, Journal{"card.down"});
    EXPECT_TRUE(EventSystem::current().isPointerPressed());
}

TEST_F(PointerEvents, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    struct Thrower : engine::Component, engine::PointerHandler {
        engine::PointerEventMask pointerEvents() const override { return PointerEventType::Click; }
        void onPointerClick(engine::PointerEventData&) override { throw std::runtime_error("bad handler"); }
    };
    // Both components sit on the same card. The exception must be caught around each handler and
    // not around the whole dispatch, or one bad component could silence its neighbour.
    card->addComponent<Thrower>();
    record(*card, "card", PointerEventType::Click);
    pointer().tap({540, 960});
    EXPECT_EQ(journal, Journal{"card.click"});
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception, "bad handler"), 1u);
}

class Buttons : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto& root = canvas();
        auto& image = panel(root.gameObject(), "button", {540, 960}, {300, 120});
        button = &image.gameObject().addComponent<Button>();
    }
    Button* button = nullptr;
};

TEST_F(Buttons, ListenersRemovedInsideAClickDoNotRunAndAddedOnesWaitForTheNext) {
    Journal calls;
    auto second = engine::Delegate<void()>::callable(&calls, [&calls] { calls.push_back("second"); });
    auto late = engine::Delegate<void()>::callable(&calls, [&calls] { calls.push_back("late"); });
    // The first argument ties a delegate to an object. The lambda captures by reference, so second
    // and late are declared before it and stay alive through both taps.
    auto first = engine::Delegate<void()>::callable(button, [&] {
        calls.push_back("first");
        button->onClick().removeListener(second);
        button->onClick().addListener(late);
    });
    button->onClick().addListener(first);
    button->onClick().addListener(second);
    pointer().tap({540, 960});
    // Removal acts at once, so second is skipped although it was registered when the click began.
    // An addition does not join the round in progress, so late is first heard on the next tap.
    EXPECT_EQ(calls, (Journal{"first"}));
    calls.clear();
    button->onClick().removeListener(first);
    pointer().tap({540, 960});
    EXPECT_EQ(calls, (Journal{"late"}));
}

TEST_F(Buttons, AListenerThatRemovesItselfRunsOnce) {
    int clicks = 0;
    // Declared empty first so that the lambda can name it. The capture is by reference, so at
    // click time it reads the delegate assigned below, which is the one the button has to find and
    // remove.
    engine::Delegate<void()> once;
    once = engine::Delegate<void()>::callable(&clicks, [&] {
        ++clicks;
        button->onClick().removeListener(once);
    });
    button->onClick().addListener(once);
    for (int i = 0; i < 3; ++i) pointer().tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->onClick().listenerCount(), 0u);
}

TEST_F(Buttons, OnlyInteractableButtonsClick) {
    int clicks = 0;
    button->onClick().addListener(engine::Delegate<void()>::callable(&clicks, [&] { ++clicks; }));
    button->setInteractable(false);
    pointer().tap({540, 960});
    button->setInteractable(true);
    auto& group = button->gameObject().addComponent<engine::CanvasGroup>();
    // The button itself is interactable again by now, so this refusal comes from the group alone.
    group.setInteractable(false);
    pointer().tap({540, 960});
    EXPECT_EQ(clicks, 0);
    group.setInteractable(true);
    // Press and release are separate here because a tap would be over before isPressed could be
    // seen as true.
    pointer().press({540, 960});
    EXPECT_TRUE(button->isPressed());
    pointer().release();
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, AButtonDestroyedByItsOwnClickGoesQuietly) {
    int clicks = 0;
    button->onClick().addListener(engine::Delegate<void()>::callable(&clicks, [&] {
        ++clicks;
        // The button goes away while its own click is still being delivered. The pointer in the
        // fixture must not be used after this, which is why the rest of the test looks only at the
        // counter and the log.
        e().destroyImmediate(button->gameObject());
    }));
    pointer().tap({540, 960});
    pointer().tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception), 0u);
}

}  // namespace
