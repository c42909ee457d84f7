/*
 * Keeps one tab selected and passes each choice on through NavBarSignals, which other menu parts
 * listen to. Clicks, a panel closed by hand and the first selection in start all go through
 * SetSelected. Popup signals set a flag that hides or shows the bar through its canvas group,
 * leaving the object active; the start of a run deactivates the object itself. Apart from that,
 * enabling the bar starts a waiting task that hides the ad banner, and disabling it asks for the
 * banner back.
 */
#include "game/menus/navbar/bottom_nav_bar.h"

#include "core/e_helper.h"
#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "engine/ui/canvas_group.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/nav_bar_signals.h"
#include "game/foundation/signals/osprel_ad_signals.h"
#include "game/run/level_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<BottomNavBar> componentType("BottomNavBar");

using CategoryHandler = engine::Delegate<void(const std::string&)>;
using Handler = engine::Delegate<void()>;

constexpr int bannerPollMs = 100;
constexpr int bannerDelayFrames = 2;

}  // namespace

void BottomNavBar::awake() {
    // A second bar leaves before it collects tabs or subscribes, so the recorded bar alone answers
    // clicks and signals.
    if (Instance) {
        engine::Log::error(HandleMeMessage);
        return;
    }
    Instance = engine::Ref<BottomNavBar>(*this);
    for (INavBarButton* button : gameObject().getComponentsInChildren<INavBarButton>(true)) {
        InterfaceRef<INavBarButton> entry(*button);
        if (!entry) continue;
        button->AddOnClickListener(CategoryHandler::bind<&BottomNavBar::OnNavBarButtonClick>(*this));
        _navBarButtons.push_back(entry);
    }
    NavBarSignals::OnNavBarPanelManuallyClosed.add(CategoryHandler::bind<&BottomNavBar::OnNavBarPanelManuallyClosed>(*this));
    GameSignals::StartGameAction.add(Handler::bind<&BottomNavBar::StartGameAction>(*this));
    GameSignals::OnPopupsVisible.add(Handler::bind<&BottomNavBar::OnPopupsVisible>(*this));
    GameSignals::OnAllPopupsCleared.add(Handler::bind<&BottomNavBar::OnAllPopupsCleared>(*this));
}

void BottomNavBar::onDestroy() {
    NavBarSignals::OnNavBarPanelManuallyClosed.remove(
        CategoryHandler::bind<&BottomNavBar::OnNavBarPanelManuallyClosed>(*this));
    GameSignals::StartGameAction.remove(Handler::bind<&BottomNavBar::StartGameAction>(*this));
    GameSignals::OnPopupsVisible.remove(Handler::bind<&BottomNavBar::OnPopupsVisible>(*this));
    GameSignals::OnAllPopupsCleared.remove(Handler::bind<&BottomNavBar::OnAllPopupsCleared>(*this));
    // A second bar being destroyed must not clear the reference to the recorded one.
    if (Instance.get() == this) Instance.reset();
}

void BottomNavBar::start() {
    const int level = engine::Engine::current().preferences().getInt(PlayerPrefsKeys::VirtualLevelInt,
                                                                      PlayerPrefsKeys::VirtualLevelDefault);
    // The first level, and the first menu after launch, open on the home tab.
    if (level < 2 || LevelManager::PassedLevelThisSession <= 0) SetSelected(defaultCategory);
    else SetSelected(secondaryCategory);
}

void BottomNavBar::onEnable() {
    _shouldCancelAsyncWait = false;
    kelvaro::ExtTask::NoWait(BannerFlow());
}

void BottomNavBar::onDisable() {
    _shouldCancelAsyncWait = true;
    // Raised only once the SDK is initialized and something listens; before that there is no
    // banner to bring back.
    if (OsprelAdSignals::IsSdkInitialized && !OsprelAdSignals::BannerSetActive.empty())
        OsprelAdSignals::BannerSetActive.raise(true);
}

// Waits for the SDK, then for a loaded banner, then two more frames, and hides the banner at the
// end. The bar can be disabled during each wait, so the cancel flag is read again after every one.
engine::Task<> BottomNavBar::BannerFlow() {
    co_await kelvaro::ExtTask::WaitUntil(
        [this] { return OsprelAdSignals::IsSdkInitialized && !_shouldCancelAsyncWait; }, bannerPollMs);
    if (_shouldCancelAsyncWait) co_return;
    co_await kelvaro::ExtTask::WaitUntil([this] { return OsprelAdSignals::BannerIsLoaded && !_shouldCancelAsyncWait; },
                                         bannerPollMs);
    if (_shouldCancelAsyncWait) co_return;
    co_await kelvaro::ExtTask::WaitFrames(bannerDelayFrames);
    // Without this check, a bar disabled during the two frames would hide the banner after
    // onDisable had asked for it to show.
    if (_shouldCancelAsyncWait) co_return;
    OsprelAdSignals::BannerSetActive.raise(false);
}

void BottomNavBar::SetSelected(const std::string& category) {
    // Every live tab is told, not just the chosen one, so the earlier tab drops its selected look.
    // A category that matches no tab leaves _currentSelected as it was.
    for (INavBarButton* button : navBarButtons()) {
        const bool selected = button->categoryName() == category;
        button->SetSelected(selected);
        if (selected) _currentSelected = category;
    }
    if (_currentSelected) {
        const bool home = *_currentSelected == defaultCategory;
        // Popups that opened over the secondary tab left the bar visible; coming home while they
        // are still open has to start the hiding again.
        if (home && _anyPopupVisible) OnPopupsVisible();
        // Reports the tab that is really current, which after an unknown category is the earlier
        // one, while the signal below carries the requested category.
        NavBarSignals::OnNavBarHomePanelActivated.raise(home);
    }
    NavBarSignals::OnNavBarCategorySelected.raise(category);
}

// Builds a new list on each call and leaves out tabs destroyed since awake, so callers can use the
// pointers without a null check.
std::vector<INavBarButton*> BottomNavBar::navBarButtons() const {
    std::vector<INavBarButton*> live;
    live.reserve(_navBarButtons.size());
    for (const auto& button : _navBarButtons) {
        if (INavBarButton* b = button.get()) live.push_back(b);
    }
    return live;
}

engine::CanvasGroup* BottomNavBar::canvasGroup() const {
    auto* group = getComponent<engine::CanvasGroup>();
    if (!group) engine::Log::error("BottomNavBar: the bar has no canvas group");
    return group;
}

void BottomNavBar::SetInteractable(bool isInteractable) {
    if (auto* group = canvasGroup()) group->setInteractable(isInteractable);
}

void BottomNavBar::Show() {
    if (_hasGameStarted) return;
    if (auto* group = canvasGroup()) kelvaro::EHelper::ToggleCg(*group, true);
}

void BottomNavBar::Hide() {
    if (_hasGameStarted) return;
    if (auto* group = canvasGroup()) kelvaro::EHelper::ToggleCg(*group, false);
}

void BottomNavBar::StartGameAction() {
    gameObject().setActive(false);
    // From here Show and Hide return at once, so popups clearing during the run don't bring the
    // bar back.
    _hasGameStarted = true;
}

void BottomNavBar::OnPopupsVisible() {
    // The flag is set at once but the hiding waits a frame, so OnAllPopupsCleared can still call
    // it off.
    _anyPopupVisible = true;
    kelvaro::ExtTask::NoWait(HideNextFrame());
}

engine::Task<> BottomNavBar::HideNextFrame() {
    co_await kelvaro::ExtTask::WaitFrames(1);
    // Popups that opened and closed within the frame leave nothing to hide for.
    if (!_anyPopupVisible) co_return;
    // Tested after the wait, so a tab change within that frame counts. With nothing selected yet
    // the comparison is false, and the bar hides.
    if (_currentSelected == secondaryCategory) co_return;
    Hide();
}

void BottomNavBar::OnAllPopupsCleared() {
    _anyPopupVisible = false;
    Show();
}

}  // namespace hexring
