/*
 * Drives the popup manager with fixture popups that journal their enable and disable calls next to
 * the signals the manager raises, so one list shows the order of both. A long table runs over a
 * single stack, where each step builds on the ones before it. The other tests cover the canvas
 * group's state, ranking by canvas and a popup that is no scene component. Registering and
 * unregistering act at once, while home tab changes wait for the next frame, so those need a step
 * before the check.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/nav_bar_signals.h"
#include "game/menus/popups/popup_canvas.h"
#include "game/menus/popups/popup_manager.h"
#include "fixture_popup.h"
#include "support/run_fixture.h"

namespace {

using hexring::GameSignals;
using hexring::NavBarSignals;
using hexring::PopupCanvas;
using hexring::PopupManager;
using menus_testing::FixturePopup;
using menus_testing::Journal;

class PopupManagerTest : public run_testing::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        manager = &engine::GameObject::create("Popups").addComponent<PopupManager>();
        // Both signals write to the journal the popups use, so the expected lists also fix that
        // "visible" comes before the enable and disable calls.
        GameSignals::OnPopupsVisible.add(engine::Delegate<void()>::callable(this, [this] { journal.push_back("visible"); }));
        GameSignals::OnAllPopupsCleared.add(
            engine::Delegate<void()>::callable(&journal, [this] { journal.push_back("cleared"); }));
    }

    FixturePopup& popup(const std::string& name, int order) {
        // The canvas order is the same for each popup made here, so only the order set by hand
        // ranks them.
        FixturePopup& p = menus_testing::makePopup(name, PopupManager::FirstSortingOrder, &journal);
        p.order = order;
        return p;
    }

    PopupManager* manager = nullptr;
    Journal journal;
};

// Each step's calls and signals, in the order they came.
TEST_F(PopupManagerTest, TheTopPopupShowsAndTheRestWait) {
    // A and C share order 5 to test a tie. D and E each outrank what is on the stack when they
    // register. The popups are made once and live through the whole table, so a step can't be
    // moved or removed without tracing the later ones again.
    std::map<char, FixturePopup*> popups{{'A', &popup("A", 5)}, {'B', &popup("B", 10)}, {'C', &popup("C", 5)},
                                         {'D', &popup("D", 20)}, {'E', &popup("E", 30)}};
    enum class Op { Register, Unregister, Home, Away, Frame, Destroy };
    struct Step {
        Op op;
        char popup;
        Journal expected;
    };
    // Calls come in the order of registration, not of rank. With B (10) and A (5) on the stack,
    // registering D (20) gives B.disable, A.disable, D.enable. Away and then Home in one frame
    // give six calls: all three off, then the home pass with D on. When D is destroyed no call
    // follows, and B becomes the top again only when E leaves and the stack is gone through anew.
    const Step steps[] = {
        {Op::Home, 0, {}},  // no popup open: nothing, a frame later too
        {Op::Frame, 0, {}},
        {Op::Register, 'A', {"visible", "A.enable"}},
        {Op::Register, 'A', {}},  // twice is once
        {Op::Register, 'B', {"visible", "A.disable", "B.enable"}},
        {Op::Unregister, 'C', {}},  // never registered
        {Op::Unregister, 'B', {"visible", "A.enable"}},
        {Op::Register, 'C', {"visible", "A.enable", "C.disable"}},  // equal orders: the first registered wins
        {Op::Unregister, 'A', {"visible", "C.enable"}},
        {Op::Unregister, 'C', {"cleared"}},  // the last one leaves: no call on it
        {Op::Register, 'B', {"visible", "B.enable"}},
        {Op::Register, 'A', {"visible", "B.enable", "A.disable"}},  // lower order registered later
        {Op::Away, 0, {}},                                          // tab changes act a frame later
        {Op::Frame, 0, {"B.disable", "A.disable"}},
        {Op::Frame, 0, {}},
        {Op::Register, 'D', {"visible", "B.disable", "A.disable", "D.enable"}},  // shown at once on any tab
        {Op::Home, 0, {}},
        {Op::Frame, 0, {"B.disable", "A.disable", "D.enable"}},
        {Op::Away, 0, {}},  // two changes in one frame: each in turn, the later last
        {Op::Home, 0, {}},
        {Op::Frame, 0, {"B.disable", "A.disable", "D.disable", "B.disable", "A.disable", "D.enable"}},
        {Op::Destroy, 'D', {}},  // gone without leaving the stack: skipped from then on
        {Op::Frame, 0, {}},
        {Op::Register, 'E', {"visible", "B.disable", "A.disable", "E.enable"}},
        {Op::Unregister, 'E', {"visible", "B.enable", "A.disable"}},
    };
    int index = 0;
    for (const Step& s : steps) {
        // The steps have no names, so a failure is found by its place in the table, counted from
        // 0.
        SCOPED_TRACE(testing::Message() << "step " << index++);
        journal.clear();
        // Steps on a tab or a frame have 0 for the popup and get a null pointer, which their
        // branches don't use.
        FixturePopup* p = s.popup ? popups.at(s.popup) : nullptr;
        switch (s.op) {
            case Op::Register: manager->RegisterPopup(*p); break;
            case Op::Unregister: manager->UnregisterPopup(*p); break;
            case Op::Home: NavBarSignals::OnNavBarHomePanelActivated.raise(true); break;
            case Op::Away: NavBarSignals::OnNavBarHomePanelActivated.raise(false); break;
            case Op::Frame: step(); break;
            // The popup is not unregistered first, so the manager has to cope with an entry whose
            // object is gone. The map keeps its pointer too, so no later step may name this popup.
            case Op::Destroy: e().destroy(p->gameObject()); break;
        }
        EXPECT_EQ(journal, s.expected);
    }
}

TEST_F(PopupManagerTest, AHiddenPopupLetsPointersThroughAndKeepsItsOwnLock) {
    FixturePopup& p = menus_testing::makePopup("Answered", PopupManager::FirstSortingOrder);
    engine::CanvasGroup& group = *p.CanvasGroup();
    // The lock is set before the popup joins the stack, so that hiding and showing it both have a
    // chance to undo it.
    group.setInteractable(false);
    manager->RegisterPopup(p);
    NavBarSignals::OnNavBarHomePanelActivated.raise(false);
    step();
    EXPECT_EQ(group.alpha(), 0.0f);
    // Being invisible is not enough: a group that still blocked raycasts would swallow the
    // pointers meant for what lies beneath.
    EXPECT_FALSE(group.blocksRaycasts());
    NavBarSignals::OnNavBarHomePanelActivated.raise(true);
    step();
    EXPECT_EQ(group.alpha(), 1.0f);
    EXPECT_TRUE(group.blocksRaycasts());
    // Showing restores the opacity and the raycast blocking, but must leave this flag as the popup
    // set it.
    EXPECT_FALSE(group.interactable());
}

TEST_F(PopupManagerTest, APopupRanksByWhereItsFirstActiveCanvasDraws) {
    FixturePopup& low = menus_testing::makePopup("Low", PopupManager::FirstSortingOrder);
    FixturePopup& high = menus_testing::makePopup("High", PopupManager::LastSortingOrder);
    // No order is set by hand here, so PopupOrder takes it from the canvas.
    EXPECT_GT(high.PopupOrder(), low.PopupOrder());

    // The canvas below an object without one; an inactive one is passed over.
    auto& holder = engine::GameObject::create("Holder");
    // This canvas joins the holder before the shown one, so a search that ignored the active flag
    // would meet it first.
    auto& hidden = engine::Canvas::create("Hidden", 99);
    hidden.gameObject().setParent(&holder);
    hidden.gameObject().setActive(false);
    auto& shown = engine::Canvas::create("Shown", PopupManager::FirstSortingOrder + 1);
    shown.gameObject().setParent(&holder);
    EXPECT_EQ(PopupCanvas::Order(holder), shown.renderOrder());

    // A nested canvas draws with its root.
    auto& nested = engine::RectTransform::create("Nested", &high.gameObject());
    auto& inner = nested.gameObject().addComponent<engine::Canvas>();
    // The inner canvas doesn't draw separately, so the popup's rank has to come from the root
    // above it.
    EXPECT_FALSE(inner.drawsSeparately());
    EXPECT_EQ(PopupCanvas::Order(nested.gameObject()), high.PopupOrder());

    // The log is cleared so that the count covers this lookup alone: an object without a canvas
    // gives -1 and one error.
    engine::Log::clear();
    EXPECT_EQ(PopupCanvas::Order(engine::GameObject::create("Bare")), -1);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 1u);
}

TEST_F(PopupManagerTest, OnlySceneComponentsJoinTheStack) {
    // Implements the popup interface without being a component, so it has no game object for the
    // manager to follow. Both calls raise the same counter, so a count of 0 shows that neither was
    // made.
    struct Loose : hexring::IPopup {
        engine::CanvasGroup* CanvasGroup() const override { return nullptr; }
        int PopupOrder() const override { return 0; }
        void EnablePopup() override { ++calls; }
        void DisablePopup() override { ++calls; }
        int calls = 0;
    } loose;
    manager->RegisterPopup(loose);
    EXPECT_EQ(loose.calls, 0);
    // The refusal comes before the signal: "visible" must not be raised for a popup that never
    // joined.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 1u);
}

}  // namespace
