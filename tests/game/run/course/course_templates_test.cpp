/*
 * Builds the shipped coin block, saw and treadmill in a run scene and checks that they come up
 * without logged errors. Each case gives the template path, the layer expected and a function that
 * looks at the parts special to that obstacle. The shared test covers the build, the log, the
 * trigger and the layer, then calls that function last.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "game/run/course/coins/interactable_coin.h"
#include "game/run/course/obstacles/interactable_saw.h"
#include "game/run/course/obstacles/interactable_tread_mill.h"
#include "support/run_fixture.h"

namespace {

struct TemplateCase {
    const char* path;
    int layer;  // of the collider the shots or the player meet
    // Returns text instead of a bool, so a failure says which part is wrong.
    std::function<std::string(engine::GameObject&)> wiring;  // empty when the parts are wired
};

// Names a case by its path in test output, as the struct holds a function that cannot be printed
// usefully.
void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.path; }

class CourseTemplates : public run_testing::RunTest, public ::testing::WithParamInterface<TemplateCase> {
protected:
    void SetUp() override {
        RunTest::SetUp();
        buildRunScene();
    }
};

// Each template builds from the shipped content without an error, with its trigger and its parts.
TEST_P(CourseTemplates, BuildCleanlyWithTheirPartsWired) {
    // Building the run scene may have logged something, so the count starts afresh from here.
    engine::Log::clear();
    const auto* source = e().resources().load<engine::Template>(GetParam().path);
    ASSERT_NE(source, nullptr);
    engine::GameObject& object = engine::ObjectDocument::instantiate(source->document());
    // One frame runs before the log is read, so errors from the parts' first update are counted
    // too.
    step();
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception), 0u);
    const auto* collider = object.getComponent<engine::Collider>();
    // Stops the test when there is no collider, since the next line reads through the pointer.
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger);
    EXPECT_EQ(object.layer(), GetParam().layer);
    EXPECT_EQ(GetParam().wiring(object), "");
}

INSTANTIATE_TEST_SUITE_P(
    Course, CourseTemplates,
    ::testing::Values(
        TemplateCase{"Levels/Prefabs/CoinBlock", 6,
                     [](engine::GameObject& o) -> std::string {
                         auto* coin = o.getComponent<hexring::InteractableCoin>();
                         if (!coin) return "no coin block";
                         // Both are checked before the text is read below, which would otherwise
                         // go through an unset reference.
                         if (!coin->txtReward || !coin->coinRenderer) return "the text or the renderer is not wired";
                         if (coin->txtReward->text().empty()) return "no prize shown";
                         // Measured in the world with the block where its template puts it, so a
                         // label lower than 1 fails.
                         if (coin->txtReward->transform().position().y < 1.0f) return "the prize label sits inside the block";
                         return "";
                     }},
        TemplateCase{"Levels/Prefabs/Saw", 0,
                     [](engine::GameObject& o) -> std::string {
                         auto* saw = o.getComponent<hexring::InteractableSaw>();
                         // The missing component and a touch count below 1 share one message.
                         return saw && saw->count >= 1 ? "" : "no saw that survives a touch";
                     }},
        TemplateCase{"Levels/Prefabs/TreadMill", 0, [](engine::GameObject& o) -> std::string {
                         auto* mill = o.getComponent<hexring::InteractableTreadMill>();
                         return mill && mill->multiplier > 0.0f ? "" : "no treadmill that speeds up";
                     }}));

}  // namespace
