#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include <imgui.h>

#include "engine/services/debug_options.h"
#include "frontend/debug_panel.h"
#include "frontend/imgui_session.h"

namespace {

using engine::DebugOptions;
using frontend::DebugPanel;

// The panel in an ImGui session, driven frame by frame with a mouse as the window would: press,
// then release a frame later.
class DebugPanels : public ::testing::Test {
protected:
    void SetUp() override {
        options.addContainer({
            DebugOptions::Option{"Cheats", "God mode", DebugOptions::Option::Kind::Switch, [this] { return god; },
                                 [this](bool on) { god = on; }, nullptr},
            DebugOptions::Option{"Cheats", "Add gems", DebugOptions::Option::Kind::Button, nullptr, nullptr, [this] { ++gems; }},
        });
    }
    void frame(ImVec2 mouse = {-1, -1}, bool down = false) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = mouse;
        io.MouseDown[0] = down;
        session.nextFrame();
        panel.build(options);
        session.render();
        // As the window does: what was picked is applied between frames.
        panel.applyPending(options);
    }
    void click(ImVec2 at) {
        frame(at, true);
        frame(at, false);
    }
    // Clicks up the panel's left side from `from` until `changed` says something took the click;
    // the rows below a category's header are met before the header, which would fold them away.
    // Where the click landed; none when nothing took it.
    std::optional<float> clickUntil(const std::function<bool()>& changed, float from = 470) {
        for (float y = from; y > 40; y -= 3) {
            click({40, y});
            if (changed()) return y;
        }
        return std::nullopt;
    }

    frontend_testing::ImGuiSession session{{540, 960}};
    DebugOptions options;
    DebugPanel panel;
    bool god = false;
    int gems = 0;
};

TEST_F(DebugPanels, OpenOnlyWhileTheirTriggerIsEnabled) {
    panel.toggle(options);
    EXPECT_FALSE(panel.isOpen()) << "the trigger is off";

    options.setTriggerEnabled(true);
    panel.toggle(options);
    EXPECT_TRUE(panel.isOpen());
    panel.toggle(options);
    EXPECT_FALSE(panel.isOpen());

    panel.toggle(options);
    options.setTriggerEnabled(false);
    frame();
    EXPECT_FALSE(panel.isOpen()) << "an open panel closes when its trigger goes";
}

TEST_F(DebugPanels, TheirButtonsAndSwitchesWorkWithTheMouse) {
    options.setTriggerEnabled(true);
    panel.toggle(options);
    frame();
    frame();

    const auto button = clickUntil([this] { return gems > 0; });
    ASSERT_TRUE(button) << "no click pressed the button";
    EXPECT_EQ(gems, 1);
    EXPECT_FALSE(god);

    // Up past the rest of the button to the switch.
    const auto toggle = clickUntil([this] { return god; }, *button - 3);
    ASSERT_TRUE(toggle) << "no click above the button turned the switch on";
    const int pressed = gems;
    click({40, *toggle});
    EXPECT_FALSE(god) << "a second click turns it off";
    EXPECT_EQ(gems, pressed) << "the switch's row is not the button's";
    // The box shows the option's own value: turned on elsewhere, a click turns it off.
    god = true;
    frame();
    click({40, *toggle});
    EXPECT_FALSE(god);
}

TEST_F(DebugPanels, AClosedPanelTakesNoClicks) {
    options.setTriggerEnabled(true);
    frame();
    EXPECT_FALSE(clickUntil([this] { return gems > 0 || god; }));
}

}  // namespace
