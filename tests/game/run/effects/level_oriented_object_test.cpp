#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/menus/navbar/i_nav_bar_button.h"
#include "game/run/effects/level_oriented_object.h"
#include "game/run/level_manager.h"
#include "support/run_fixture.h"

namespace {

using hexring::LevelOrientedObject;
using hexring::LevelType;
using hexring::PlayerPrefsKeys;

// A tab of the bar, reduced to what the range lock uses.
class Tab : public engine::ComponentOf<Tab>, public hexring::INavBarButton {
public:
    static constexpr auto fields() { return std::tuple<>(); }
    void AddOnClickListener(ClickHandler) override {}
    void RemoveOnClickListener(const ClickHandler&) override {}
    void SetSelected(bool) override {}
    // Every call is kept, not just the last state, so a test can tell one lock from repeated ones
    // and from no call at all.
    void SetInteractable(bool isInteractable) override { calls.push_back(isInteractable); }
    bool isSelected() const override { return false; }
    const std::string& categoryName() const override { return name; }
    std::vector<bool> calls;
    std::string name;
};

class LevelOrientedObjectTest : public run_testing::RunTest {
protected:
    // The object as it wakes with its range: it is built inactive so the fields are in place.
    engine::GameObject& make(LevelType type, engine::Vector2 range, bool tab = false) {
        auto& object = engine::GameObject::create("Gated");
        object.setActive(false);
        // The tab is added while the object is still inactive, so it is already there when the
        // gate wakes.
        if (tab) object.addComponent<Tab>();
        auto& gate = object.addComponent<LevelOrientedObject>();
        gate.levelType = type;
        gate.minMaxLevel = range;
        object.setActive(true);
        return object;
    }
};

TEST_F(LevelOrientedObjectTest, AnObjectOutsideItsRangeIsHidden) {
    struct Case {
        LevelType type;
        std::optional<int> savedLevel;  // none: a fresh install
        engine::Vector2 range;
        bool shown;
    };
    // Both bounds are inclusive and a bound of 0 is open: {3, 0} has no upper end, so 40 is shown,
    // and {0, 5} has no lower end, so 5 is shown and 6 is not. {0, 0} shows at the tested level.
    const Case cases[] = {
        {LevelType::VirtualLevel, std::nullopt, {3, 0}, false},  // a fresh install shows level 1
        {LevelType::VirtualLevel, 3, {3, 0}, true},
        {LevelType::VirtualLevel, 40, {3, 0}, true},
        {LevelType::VirtualLevel, 6, {0, 5}, false},
        {LevelType::VirtualLevel, 5, {0, 5}, true},
        {LevelType::VirtualLevel, 1, {0, 0}, true},
        {LevelType::VirtualLevel, 4, {2, 4}, true},
        {LevelType::VirtualLevel, 1, {2, 4}, false},
        {LevelType::LoopLevel, std::nullopt, {1, 0}, false},  // the level index starts at 0
        {LevelType::LoopLevel, 2, {1, 3}, true},
        {LevelType::LoopLevel, 4, {1, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " at " << c.savedLevel.value_or(-1) << " in ("
                                        << c.range.x << ", " << c.range.y << ")");
        const char* key = c.type == LevelType::VirtualLevel ? PlayerPrefsKeys::VirtualLevelInt : PlayerPrefsKeys::LevelInt;
        // Preferences outlive a case, so a case without a saved level has to delete the key or it
        // would read the one before it.
        if (c.savedLevel) e().preferences().setInt(key, *c.savedLevel);
        else e().preferences().deleteKey(key);
        EXPECT_EQ(make(c.type, c.range).activeSelf(), c.shown);
    }
}

TEST_F(LevelOrientedObjectTest, TheSessionCountIsTheLevelsEndedSinceLaunch) {
    // A saved level of 50 would satisfy {1, 0}, so the hidden object below proves that the session
    // type does not read it.
    e().preferences().setInt(PlayerPrefsKeys::VirtualLevelInt, 50);
    EXPECT_FALSE(make(LevelType::SessionLevel, {1, 0}).activeSelf());
    // This is a static count read as each object wakes. With 2 passed levels, {1, 0} shows the
    // object and {0, 1} hides it, since 2 is past the upper bound.
    hexring::LevelManager::PassedLevelThisSession = 2;
    EXPECT_TRUE(make(LevelType::SessionLevel, {1, 0}).activeSelf());
    EXPECT_FALSE(make(LevelType::SessionLevel, {0, 1}).activeSelf());
}

// The tab stays on the bar, locked, and only from the next frame, after the bar has set it up.
TEST_F(LevelOrientedObjectTest, ATabOutsideItsRangeIsLockedAFrameLater) {
    // With no level saved, the count is 1: below the 3 that this tab needs and inside the other
    // tab's range.
    auto& locked = make(LevelType::VirtualLevel, {3, 0}, true);
    auto& open = make(LevelType::VirtualLevel, {0, 3}, true);
    EXPECT_TRUE(locked.activeSelf());
    EXPECT_TRUE(locked.getComponent<Tab>()->calls.empty());
    step();
    EXPECT_TRUE(locked.activeSelf());
    EXPECT_EQ(locked.getComponent<Tab>()->calls, std::vector<bool>{false});
    // Five more frames add no call, so the lock is applied once and not every frame. The open tab
    // gets no call either, not even one that unlocks it.
    step(5);
    EXPECT_EQ(locked.getComponent<Tab>()->calls, std::vector<bool>{false});
    EXPECT_TRUE(open.getComponent<Tab>()->calls.empty());
}

TEST_F(LevelOrientedObjectTest, ALevelTypeThatNamesNoCountFailsAndChangesNothing) {
    // At level 1 the range {3, 0} would hide the object, so staying active shows that no range
    // check took effect. The failure ends up in the log as one exception and does not reach the
    // caller.
    auto& object = make(static_cast<LevelType>(7), {3, 0});
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception), 1u);
}

}  // namespace
