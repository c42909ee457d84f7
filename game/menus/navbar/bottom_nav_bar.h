#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "game/menus/navbar/i_nav_bar.h"
#include "game/menus/navbar/i_nav_bar_button.h"
#include "game/run/player/interface_ref.h"

namespace engine {
class CanvasGroup;
}

namespace hexring {

// The menu's bottom tab bar: one tab selected at a time, hidden while popups show on the home
// tab, the banner hidden while it shows, and off for good once the run starts. One per game scene.
class BottomNavBar : public engine::ComponentOf<BottomNavBar>, public INavBar {
public:
    static constexpr const char* HandleMeMessage = "Handle me!";
    // Its canvas draws over the popups'.
    static constexpr int SortingOrder = 50;

    // The live bar; a second one logs "Handle me!" and stays unrecorded.
    static inline engine::Ref<BottomNavBar> Instance;

    engine::Ref<engine::GameObject> contentRoot;
    // The home tab, and the tab a finished level comes back to.
    std::string defaultCategory;
    std::string secondaryCategory;

    static constexpr auto fields() {
        using S = BottomNavBar;
        return std::make_tuple(engine::field("contentRoot", &S::contentRoot),
                               engine::field("defaultCategory", &S::defaultCategory),
                               engine::field("secondaryCategory", &S::secondaryCategory));
    }

    // Marks the tab of `category` and tells the panels and popups; an unknown category keeps
    // the current one but is still announced.
    void SetSelected(const std::string& category) override;
    std::vector<INavBarButton*> navBarButtons() const override;
    void SetInteractable(bool isInteractable) override;
    // Neither does anything once the run has started.
    void Show() override;
    void Hide() override;

    void OnNavBarButtonClick(const std::string& categoryName) { SetSelected(categoryName); }
    void OnNavBarPanelManuallyClosed(const std::string&) { SetSelected(defaultCategory); }
    void StartGameAction();
    void OnPopupsVisible();
    void OnAllPopupsCleared();

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::CanvasGroup* canvasGroup() const;
    engine::Task<> BannerFlow();
    engine::Task<> HideNextFrame();

    std::vector<InterfaceRef<INavBarButton>> _navBarButtons;
    std::optional<std::string> _currentSelected;
    bool _anyPopupVisible = false;
    bool _shouldCancelAsyncWait = false;
    bool _hasGameStarted = false;
};

}  // namespace hexring
