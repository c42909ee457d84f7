/*
 * Tests the layers between stretches of the course that turn collected shards into spell slots,
 * and the finish layer that ends the run. Shards registered with a slot layer raise its level at
 * once, while the bar, the text and the visual level wait until they have flown in. Entering the
 * layer grants the slots, reports an event and takes the layer off the game manager's list, which
 * is kept sorted by z. Most checks need the thresholds set first and the start signal raised after
 * the layer is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "engine/ui/text.h"
#include "game/foundation/config/records/capacity_layer_properties.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/run/course/capacity_inter_layer.h"
#include "game/run/course/interactable_begin_finish_layer.h"
#include "game/run/course/interactable_begin_layer.h"
#include "game/run/game_manager.h"
#include "game/run/player/i_collectable.h"
#include "support/child_named.h"
#include "support/run_fixture.h"
#include "support/test_shard.h"

namespace {

using hexring::CapacityInterLayer;
using hexring::CustomParams;
using hexring::GameManager;
using hexring::GameSignals;
using hexring::StateEnum;
using run_testing::StateChange;

using testing_support::TestShard;

// The four points lie relative to the layer, so one at z 20 has its last point at (0.5, 3, 23) in
// the world. The curve has a single key and gives 1.1 at any time.
std::string slotLayer(const std::string& name, float z) {
    return R"({"name": ")" + name + R"(", "position": {"x": 0, "y": 0, "z": )" + std::to_string(z) + R"(},
      "components": [{"type": "CapacityInterLayer", "fields": {
        "config": "RemoteConfigs/CapacityLayerRemoteConfig",
        "elementRefs": ["P0", "P1", "P2", "P3"], "txtReward": "Reward#Text", "gradientObject": "Gate",
        "progressSlider": "Bar#Slider",
        "multiplierCurve": {"keys": [{"time": 0, "value": 1.1, "inTangent": 0, "outTangent": 0}]}}}],
      "children": [
        {"name": "P0", "position": {"x": 0, "y": 1, "z": 0}}, {"name": "P1", "position": {"x": 0, "y": 2, "z": 1}},
        {"name": "P2", "position": {"x": 0, "y": 3, "z": 2}}, {"name": "P3", "position": {"x": 0.5, "y": 3, "z": 3}},
        {"name": "Gate"},
        {"name": "Reward", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Slider"}]},
        {"name": "Begin", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}}, {"type": "InteractableBeginLayer"}]}]})";
}

using testing_support::child;

class CourseLayers : public run_testing::RunTest {
protected:
    // The listener is added after the scene is built and has run a frame, so only what a test
    // itself causes should reach the event list.
    void SetUp() override {
        RunTest::SetUp();
        buildRunScene();
        step();
        hexring::OsprelSignals::OsprelEvent.add(
            engine::Delegate<void(const std::string&, const std::vector<CustomParams>&)>::callable(
                this, [this](const std::string& type, const std::vector<CustomParams>& params) { events.push_back({type, params}); }));
    }

    CapacityInterLayer& layer(const std::string& name, float z) {
        auto& object = build(slotLayer(name, z));
        return *object.getComponent<CapacityInterLayer>();
    }
    // Reads the positions as they are now but in the list's own order, so a stale sort shows up as
    // numbers out of order.
    std::vector<float> zOrder() {
        std::vector<float> out;
        for (const auto& l : GameManager::Instance()->interLayers()) out.push_back(l->transform().position().z);
        return out;
    }
    TestShard& shard(engine::Vector3 at) {
        auto& object = engine::GameObject::create("Shard");
        object.transform().setPosition(at);
        return object.addComponent<TestShard>();
    }
    // Thresholds [0, 5, 12] at ten times each, and every shard counting ten.
    void smallThresholds() {
        // Must come before the start signal in a test, as the layer's thresholds are checked after
        // that signal.
        hexring::RemoteConfigContainer::AddValueOrUpdate("capacity_layer", hexring::CapacityLayerProperties{{0, 5, 12}});
        e().preferences().setFloat(hexring::PlayerPrefsKeys::CrystalShardMultiplierFloat, 10.0f);
    }

    struct Event {
        std::string type;
        std::vector<CustomParams> params;
    };
    std::vector<Event> events;
};

TEST_F(CourseLayers, TheGameManagerKeepsTheSlotLayersNearestFirst) {
    // Built out of order on purpose, so that the order of creation cannot pass for sorting.
    auto& far = layer("Far", 30);
    auto& near = layer("Near", 10);
    layer("Middle", 20);
    step();
    EXPECT_EQ(zOrder(), (std::vector<float>{10, 20, 30}));

    GameManager& manager = *GameManager::Instance();
    // Registering a layer that is already listed adds no second entry.
    manager.RegisterInterLayer(near);
    EXPECT_EQ(zOrder(), (std::vector<float>{10, 20, 30}));
    // Turning the object off takes the layer off the list by itself; the explicit call that
    // follows finds nothing to remove and changes nothing.
    far.gameObject().setActive(false);
    EXPECT_EQ(zOrder(), (std::vector<float>{10, 20}));
    manager.UnregisterInterLayer(far);
    EXPECT_EQ(zOrder(), (std::vector<float>{10, 20}));

    // Equal positions keep their order; a re-sort sees where the layers are now.
    auto& twin = layer("Twin", 10);
    step();
    // Near moves from 10 to 25, but the list is sorted again only when a layer registers.
    // Registering Far does that, and also brings it back at 30 though its object is still off,
    // giving 10, 20, 25, 30.
    near.transform().setPosition({0, 0, 25});
    manager.RegisterInterLayer(far);
    std::vector<std::string> names;
    for (const auto& l : manager.interLayers()) names.push_back(l->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Twin(Clone)", "Middle(Clone)", "Near(Clone)", "Far(Clone)"}));
    (void)twin;
}

TEST_F(CourseLayers, TheSlotLevelCountsAThresholdMetExactly) {
    smallThresholds();
    auto& gate = layer("Gate", 20);
    step();
    GameSignals::StartGameAction.raise();
    // With thresholds of 0, 5 and 12 this scale puts the real limits at 0, 50 and 120.
    ASSERT_FLOAT_EQ(gate.RequiredShardScale(), 10.0f);
    struct Case {
        int shards;
        int level;
    };
    int registered = 0;
    // Shard numbers are running totals, each shard worth 10. Four make 40 and miss the 50; five
    // meet it exactly and reach level 1. Eleven make 110, twelve reach 120 and level 2, and thirty
    // add no level because there is no further threshold.
    for (const Case& c : {Case{0, 0}, Case{4, 0}, Case{5, 1}, Case{11, 1}, Case{12, 2}, Case{30, 2}}) {
        SCOPED_TRACE(c.shards);
        for (; registered < c.shards; ++registered) gate.RegisterElement(shard({0, 0, 5}), {});
        EXPECT_EQ(gate.Level(), c.level);
    }
}

TEST_F(CourseLayers, TheShardScaleGrowsWithTheShownLevel) {
    struct Case {
        int shown;
        float curve;
        float scale;
    };
    // The results follow 10 x curve^(shown - 1): level 1 gives 10 whatever the curve, level 2 with
    // a curve of 2 gives 20, and level 3 with 1.1 gives 10 x 1.21 = 12.1.
    for (const Case& c : {Case{1, 5.0f, 10.0f}, Case{2, 2.0f, 20.0f}, Case{3, 1.1f, 12.1f}, Case{4, 1.0f, 10.0f}}) {
        SCOPED_TRACE(c.shown);
        auto& gate = layer("Gate", 20);
        // A flat curve, so the result does not depend on the time at which it is read.
        gate.multiplierCurve = engine::AnimationCurve::linear(0.0f, c.curve, 100.0f, c.curve);
        e().preferences().setInt(hexring::PlayerPrefsKeys::VirtualLevelInt, c.shown);
        // The scale is worked out for the level shown at this signal, so the preference and the
        // curve have to be set before it.
        GameSignals::StartGameAction.raise();
        EXPECT_NEAR(gate.RequiredShardScale(), c.scale, 1e-4f);
        e().destroy(gate.gameObject());
        step();
    }
}

// Shards still in flight count towards the reward, though the bar has not shown them yet.
TEST_F(CourseLayers, EnteringTheLayerGrantsASlotPerLevelReached) {
    smallThresholds();
    auto& gate = layer("Gate", 20);
    step();
    GameSignals::StartGameAction.raise();
    // Twelve shards make 120, the last threshold, and no frame runs after they are registered, so
    // none has landed when the layer is entered.
    for (int i = 0; i < 12; ++i) gate.RegisterElement(shard({0, 0, 5}), {});
    EXPECT_EQ(gate.VisualLevel(), 0);
    int newSlots = 0;
    hexring::SpellSignals::OnUnlockedNewSlot.add(engine::Delegate<void()>::callable(this, [&newSlots] { ++newSlots; }));

    auto& begin = *child(gate.gameObject(), "Begin").getComponent<hexring::InteractableBeginLayer>();
    begin.InteractEnter();
    begin.InteractEnter();  // once per level
    // Two levels give two slot signals but only one event, which carries both as its capacity
    // added.
    EXPECT_EQ(newSlots, 2);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, "spell_slot_gate");
    EXPECT_EQ(events[0].params, (std::vector<CustomParams>{CustomParams("gate_id", 1), CustomParams("spell_capacity_added", 2)}));
    // An entered layer hides its gate and leaves the manager's list, so the next layer becomes the
    // nearest.
    EXPECT_FALSE(child(gate.gameObject(), "Gate").activeSelf());
    EXPECT_TRUE(GameManager::Instance()->interLayers().empty());
}

TEST_F(CourseLayers, AShardFliesAlongThePointsThenTheBarAndTextCatchUp) {
    smallThresholds();
    auto& gate = layer("Gate", 20);
    step();
    GameSignals::StartGameAction.raise();
    std::vector<TestShard*> shards;
    int landed = 0;
    for (int i = 0; i < 6; ++i) {
        shards.push_back(&shard({1, 0, 15}));
        // The callback runs when the shard arrives, not when it is registered.
        gate.RegisterElement(*shards.back(), [&landed] { ++landed; });
    }
    // Six shards make 60, past the 50 of level 1. The real level knows this at once; the visual
    // level waits for the landings.
    EXPECT_EQ(gate.Level(), 1);
    EXPECT_EQ(gate.VisualLevel(), 0);
    // Half a second in, all are still on their way; another second brings every one of them in.
    step(30);
    EXPECT_EQ(landed, 0);
    step(60);
    EXPECT_EQ(landed, 6);
    EXPECT_EQ(gate.VisualLevel(), 1);
    EXPECT_EQ(child(gate.gameObject(), "Reward").getComponent<engine::Text>()->text(), "+1\nSpell Slot");
    for (TestShard* s : shards) {
        EXPECT_FALSE(s->gameObject().activeSelf());
        const engine::Vector3 at = s->transform().position();
        // Landed shards rest at the last point, the layer's z 20 plus 3, shrunk to a tenth and
        // switched off.
        EXPECT_NEAR(at.x, 0.5f, 1e-4f);
        EXPECT_NEAR(at.z, 23.0f, 1e-4f);
        EXPECT_NEAR(s->transform().localScale().x, 0.1f, 1e-4f);
    }
    // The bar eases to its value after the landings, so it gets some frames to settle.
    step(20);
    // (10 x 6 - 10 x 5) / (10 x (12 - 5)) of the way to the next slot.
    EXPECT_NEAR(child(gate.gameObject(), "Bar").getComponent<engine::Slider>()->value(), 1.0f / 7.0f, 1e-5f);
}

// The trigger sits on a child and the layer on its parent, as with the slot layers.
const char* kFinishArea = R"({"name": "FinishArea", "position": {"x": 0, "y": 0, "z": 80},
  "components": [{"type": "FinishInterLayer"}],
  "children": [{"name": "Trigger", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
                                                  {"type": "InteractableBeginFinishLayer"}]}]})";

TEST_F(CourseLayers, TheFinishLayerSwitchesOnceAndNeverJoinsTheList) {
    auto& area = build(kFinishArea);
    step();
    EXPECT_TRUE(GameManager::Instance()->interLayers().empty());
    // The finish is expected to come from the run state, so that state is set first and its own
    // change is then cleared from the record.
    input().SetState(StateEnum::RunState);
    changes.clear();
    auto& trigger = *child(area, "Trigger").getComponent<hexring::InteractableBeginFinishLayer>();
    // The second touch must add neither a state change nor an event.
    trigger.InteractEnter();
    trigger.InteractEnter();
    EXPECT_EQ(changes, (std::vector<StateChange>{{StateEnum::RunState, StateEnum::FinishState}}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, "finish_layer_began");
    EXPECT_TRUE(events[0].params.empty());
}

}  // namespace
