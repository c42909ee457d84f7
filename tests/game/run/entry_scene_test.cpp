/*
 * Checks the loading scene from the progress display to the removal of its screen. The first test
 * covers the two static functions that turn a load fraction into a text and a bar value. The
 * fixture registers a loading scene and a game scene, and the other test steps frames until the
 * game scene is active. It then follows the screen, which has to outlive its own scene, through
 * the dissolve until it is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "engine/data/object_document.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_material.h"
#include "game/run/entry_scene.h"
#include "support/child_named.h"
#include "support/content_folder.h"
#include "support/engine_fixture.h"

namespace {

using hexring::EntryScene;

// A load fraction from 0 to 1 with the percent text and the bar value expected for it.
struct ProgressCase {
    float progress;
    const char* text;
    float bar;
};

// The bar shows the fraction divided by 0.9 and is held at 1: 0.45 gives 0.5, while 1.0 would give
// 1.11. In the text 12.5 becomes 12 and 37.5 becomes 38; both fractions are exact in binary, so
// they are true halves.
TEST(LoadingProgress, WholePercentsWithOneDecimalAndTheBarFullAtNinetyPercent) {
    // An exact half goes to the even whole number.
    for (const ProgressCase& c : {ProgressCase{0.0f, "0.0%", 0.0f}, ProgressCase{0.45f, "45.0%", 0.5f},
                                  ProgressCase{0.125f, "12.0%", 0.125f / 0.9f}, ProgressCase{0.375f, "38.0%", 0.375f / 0.9f},
                                  ProgressCase{0.9f, "90.0%", 1.0f}, ProgressCase{1.0f, "100.0%", 1.0f}}) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(EntryScene::ProgressText(c.progress), c.text);
        EXPECT_NEAR(EntryScene::BarValue(c.progress), c.bar, 1e-6f);
    }
}

// The bar, the percent text and the mask are children of one root, so whatever keeps or destroys
// the root does the same to them.
const char* kLoadingScreen = R"({"name": "LoadingCanvas",
  "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasGroup"}],
  "children": [
    {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Slider"}]},
    {"name": "Percent", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Mask", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";

using testing_support::child;

// A loading scene whose entry component sits outside the loading screen, and a game scene.
class EntrySceneLoad : public testing_support::EngineFixture {
protected:
    // The resource root is set before a scene is loaded, because the entry component refers to its
    // material by path. Registration order matters too: the loading scene comes first and is the
    // one loaded by index 0.
    void SetUp() override {
        EngineFixture::SetUp();
        content.write("Materials/Dissolve", R"({"$type": "UiMaterial", "shader": "UI/Dissolve", "floats": {"_Value": 0}})");
        e().resources().setRoot(content.root());
        // Runs when the scene is loaded, not here. It fills the references by hand that scene data
        // would otherwise supply.
        e().scenes().registerScene("Loading", [this](engine::Scene&) {
            screen = engine::Ref<engine::GameObject>(engine::ObjectDocument::instantiate(engine::Json::parse(kLoadingScreen)));
            auto& entry = engine::GameObject::create("Entry").addComponent<EntryScene>();
            entry.canvas = engine::Ref<engine::CanvasGroup>(screen->getComponent<engine::CanvasGroup>());
            entry.progressSlider = engine::Ref<engine::Slider>(child(*screen, "Bar").getComponent<engine::Slider>());
            entry.txtProgressPercent = engine::Ref<engine::Text>(child(*screen, "Percent").getComponent<engine::Text>());
            entry.maskCircle = engine::Ref<engine::Image>(child(*screen, "Mask").getComponent<engine::Image>());
            entry.loadingDissolveMaterial = engine::AssetRef<engine::UiMaterial>("Materials/Dissolve");
        });
        e().scenes().registerScene("Game", [](engine::Scene&) { engine::GameObject::create("GameRoot"); });
    }

    testing_support::ContentFolder content;
    // A Ref rather than a pointer: it tests false once the object is destroyed, which the last
    // check depends on.
    engine::Ref<engine::GameObject> screen;
};

TEST_F(EntrySceneLoad, ShowsTheProgressLoadsTheGameSceneThenDissolvesAndGoes) {
    ASSERT_TRUE(e().scenes().loadNow(0));
    std::vector<std::string> texts;
    // These raw pointers are used after the scene switch as well, which works because the screen
    // is carried over.
    auto* percent = child(*screen, "Percent").getComponent<engine::Text>();
    auto* bar = child(*screen, "Bar").getComponent<engine::Slider>();
    float highestBar = 0.0f;
    // The limit of 300 frames turns a load that hangs into a failed assertion below instead of an
    // endless test.
    for (int frame = 0; frame < 300 && e().scenes().activeScene().name() != "Game"; ++frame) {
        step();
        // Stores a text when it differs from the last one, so the list can be required to grow
        // strictly.
        if (texts.empty() || texts.back() != percent->text()) texts.push_back(percent->text());
        highestBar = std::max(highestBar, bar->value());
    }
    ASSERT_EQ(e().scenes().activeScene().name(), "Game");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "0.0%");
    // Whole percents that only grow, up to where the load waits to switch scenes.
    int last = -1;
    for (const auto& text : texts) {
        ASSERT_GE(text.size(), 4u);
        EXPECT_EQ(text.substr(text.size() - 3), ".0%");
        // std::stoi stops at the point, so "45.0%" gives 45.
        const int value = std::stoi(text);
        EXPECT_GT(value, last);
        EXPECT_LE(value, 90);
        last = value;
    }
    EXPECT_LE(highestBar, 1.0f);

    // The flow goes on without the loading scene: the screen survived the load.
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->scene()->name(), engine::SceneManager::persistentSceneName);
    // Half a second in, the bar is already hidden and the dissolve is under way but not finished.
    step(30);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    auto* mask = child(*screen, "Mask").getComponent<engine::Image>();
    ASSERT_NE(mask->material(), nullptr);
    const auto* shared = e().resources().load<engine::UiMaterial>("Materials/Dissolve");
    // The mask must animate its own copy of the material. Writing to the shared asset would leave
    // its _Value changed for later users, so that one has to stay at 0.
    EXPECT_NE(mask->material(), shared);
    EXPECT_EQ(shared->getFloat("_Value"), 0.0f);
    EXPECT_GT(mask->material()->getFloat("_Value"), 0.0f);
    EXPECT_LT(mask->material()->getFloat("_Value"), 1.0f);

    // Another second is enough for the dissolve to end and the screen to be destroyed.
    step(60);
    EXPECT_FALSE(screen);
}

}  // namespace
