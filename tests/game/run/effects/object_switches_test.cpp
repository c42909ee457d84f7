/*
 * Checks two components that choose which objects are active. The toggle switches three groups of
 * objects, and its test compares the looks of all three after every call. The random picker
 * chooses one variant each time it is enabled, so its tests switch it off and on to get a new
 * pick. Its list and index are filled in while its root is inactive, since activating the root
 * makes the first pick.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "game/run/effects/object_toggle.h"
#include "game/run/effects/random_active_object.h"
#include "support/run_fixture.h"

namespace {

using hexring::ObjectToggle;
using hexring::RandomActiveObject;

// A control with its on, off and disabled looks, two objects each.
const char* kToggle = R"({"name": "Toggle",
  "components": [{"type": "ObjectToggle", "fields": {
    "activeObjects": ["On1", "On2"], "deactiveObjects": ["Off1", "Off2"], "disableObjects": ["Locked1", "Locked2"]}}],
  "children": [{"name": "On1"}, {"name": "On2", "active": false}, {"name": "Off1"}, {"name": "Off2"},
               {"name": "Locked1", "active": false}, {"name": "Locked2"}]})";

// Which of the three looks are shown: every object of a group alike, or "mixed".
std::array<std::string, 3> looks(const engine::GameObject& toggle) {
    std::array<std::string, 3> out;
    for (std::size_t group = 0; group < 3; ++group) {
        // The groups are read by child position, two at a time, so the toggle's children must stay
        // in the order on, off, disabled.
        const bool first = toggle.children()[group * 2]->activeSelf();
        const bool second = toggle.children()[group * 2 + 1]->activeSelf();
        out[group] = first != second ? "mixed" : (first ? "shown" : "hidden");
    }
    return out;
}

using Switches = run_testing::RunTest;

TEST_F(Switches, TheToggleShowsOneOfItsThreeLooks) {
    auto& toggle = build(kToggle);
    // The model starts out uneven on purpose: one On and one Locked object are active and the
    // other is not, so any change made on creation would show.
    EXPECT_EQ(looks(toggle), (std::array<std::string, 3>{"mixed", "shown", "mixed"})) << "creating it changes nothing";
    auto& control = *toggle.getComponent<ObjectToggle>();
    enum class Call { On, Off, Disable };
    struct Case {
        Call call;
        std::array<std::string, 3> looks;
    };
    // Each call must also undo the look before it. The order goes into the disabled look from on
    // and out of it to off, so SetToggle has to hide the disabled objects as well.
    for (const Case& c : {Case{Call::On, {"shown", "hidden", "hidden"}}, Case{Call::Disable, {"hidden", "hidden", "shown"}},
                          Case{Call::Off, {"hidden", "shown", "hidden"}}, Case{Call::On, {"shown", "hidden", "hidden"}}}) {
        SCOPED_TRACE(static_cast<int>(c.call));
        if (c.call == Call::Disable) control.Disable();
        else control.SetToggle(c.call == Call::On);
        EXPECT_EQ(looks(toggle), c.looks);
    }
}

class RandomActiveObjectTest : public run_testing::RunTest {
protected:
    // An index of -1 asks for a random pick; 0 or more names a fixed variant.
    RandomActiveObject& make(int count, int overrideIndex) {
        auto& root = engine::GameObject::create("Variants");
        root.setActive(false);
        auto& pick = root.addComponent<RandomActiveObject>();
        for (int i = 0; i < count; ++i) {
            auto& variant = engine::GameObject::create("Variant" + std::to_string(i));
            variant.setParent(&root);
            pick.objects.emplace_back(variant);
        }
        pick.overrideIndex = overrideIndex;
        root.setActive(true);
        return pick;
    }
    // The indexes of the variants shown.
    static std::vector<int> shown(const RandomActiveObject& pick) {
        std::vector<int> out;
        for (std::size_t i = 0; i < pick.objects.size(); ++i) {
            // This reads each variant's own flag, so the result does not depend on whether the
            // root is active.
            if (pick.objects[i]->activeSelf()) out.push_back(static_cast<int>(i));
        }
        return out;
    }
    static void reenable(RandomActiveObject& pick) {
        pick.setEnabled(false);
        pick.setEnabled(true);
    }
};

TEST_F(RandomActiveObjectTest, AFixedIndexAlwaysShowsThatVariant) {
    auto& pick = make(3, 2);
    // A random pick among three would match all 20 times with a chance of only (1/3)^20, so
    // passing means that the index is obeyed.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(shown(pick), std::vector<int>{2});
        reenable(pick);
    }
}

TEST_F(RandomActiveObjectTest, ARandomPickShowsEachVariantAboutEquallyOften) {
    // The activation in make gives the first pick, and each pass reads the current one before
    // asking for the next.
    auto& pick = make(3, -1);
    std::array<int, 3> counts{};
    constexpr int picks = 3000;
    for (int i = 0; i < picks; ++i) {
        const std::vector<int> now = shown(pick);
        ASSERT_EQ(now.size(), 1u);
        ++counts[static_cast<std::size_t>(now[0])];
        reenable(pick);
    }
    // Each variant is expected 1000 times. The spread of such a count is about sqrt(3000 * 1/3 *
    // 2/3) = 26, so 150 is nearly six times that and a fair pick practically never fails.
    for (int count : counts) EXPECT_NEAR(count, picks / 3, 150);
}

TEST_F(RandomActiveObjectTest, NoVariantsShowNothingAndAnIndexPastTheEndHidesThemAll) {
    // An empty list must not be indexed, which would be logged as an exception.
    make(0, -1);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception), 0u);
    // Index 5 matches none of the three variants, so every one is switched off; there is no
    // fallback to a random pick.
    EXPECT_TRUE(shown(make(3, 5)).empty());
}

}  // namespace
