/*
 * Checks the row of pips that shows how many card slots the loadout has and how far the next one
 * has filled. Unlocked slots light pips from the left, and SetFillAmountNextSlot animates a pip
 * counted from the first unlit one. SlotPips drives the row directly from a loadout, while
 * SlotGateAndPips lets a capacity gate find the row in the scene and fill it as shards land.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/auto_save_s.h"
#include "engine/data/object_document.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/foundation/config/records/capacity_layer_properties.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/menus/hud/capacity_visualizer_ui.h"
#include "game/run/course/capacity_inter_layer.h"
#include "support/child_named.h"
#include "support/loadout_fixture.h"
#include "support/run_fixture.h"
#include "support/test_shard.h"

namespace {

using hexring::CapacityVisualizerUI;
using testing_support::child;
namespace cards = testing_support::cards;

// Twelve is four orders of three cards, the size of a full loadout in these tests.
constexpr int kPips = 12;

// Twelve pips, all empty.
engine::Json pipRow() {
    engine::Json pips = engine::Json::array();
    engine::Json refs = engine::Json::array();
    // Children and references are built in one loop, so entry i of the slots list is the image of
    // child "Pip" + i, and the tests can use one index for both.
    for (int i = 0; i < kPips; ++i) {
        const std::string name = "Pip" + std::to_string(i);
        pips.push_back({{"name", name},
                        {"components", {{{"type", "RectTransform"}},
                                        {{"type", "Image"}, {"fields", {{"type", 3}, {"fillMethod", 0}, {"fillAmount", 0}}}}}}});
        refs.push_back(name + "#Image");
    }
    return {{"name", "Slots"},
            {"components", {{{"type", "RectTransform"}}, {{"type", "CapacityVisualizerUI"}, {"fields", {{"slots", refs}}}}}},
            {"children", pips}};
}

engine::Image& pip(engine::GameObject& row, int i) { return *child(row, "Pip" + std::to_string(i)).getComponent<engine::Image>(); }

std::vector<float> fills(engine::GameObject& row) {
    std::vector<float> out;
    for (int i = 0; i < kPips; ++i) out.push_back(pip(row, i).fillAmount());
    return out;
}

class SlotPips : public testing_support::LoadoutFixture {
protected:
    // Must be called before row is used. The start signal goes out last, when both the loadout and
    // the row that shows it are in place.
    void build(std::initializer_list<std::vector<int>> orders) {
        setOrders(orders);
        row = &engine::ObjectDocument::instantiate(pipRow());
        hexring::GameSignals::StartGameAction.raise();
    }
    engine::GameObject* row = nullptr;
};

// One lit pip per slot the loadout has; a slot gained lights the next.
TEST_F(SlotPips, EachSlotOfTheLoadoutLightsAPip) {
    build({{cards::Fire0}, {cards::Air0, cards::Empty}, {cards::Water0}, {cards::Earth0}});
    // 1 + 2 + 1 + 1 slots: the empty place in the second order counts, since a pip stands for a
    // slot and not for a card.
    EXPECT_EQ(CapacityVisualizerUI::UnlockedSlotCount(), 5);
    EXPECT_EQ(fills(*row), (std::vector<float>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pip(*row, i).color(), CapacityVisualizerUI::FilledColor) << i;
    EXPECT_NE(pip(*row, 5).color(), CapacityVisualizerUI::FilledColor);

    // The call must succeed for the next checks to mean anything; the pip is read without stepping
    // a frame, so it has to light at once.
    ASSERT_TRUE(data().TryAddSpellCapacity(false));
    EXPECT_FLOAT_EQ(pip(*row, 5).fillAmount(), 1.0f) << "the new slot's signal lights its pip";
    EXPECT_EQ(pip(*row, 5).color(), CapacityVisualizerUI::FilledColor);
}

// The fill of the slot `offset` past the loadout's runs in 0.2 s; one past the last pip is ignored.
TEST_F(SlotPips, TheNextSlotFillsAndAPipPastTheLastIsIgnored) {
    build({{cards::Fire0}, {cards::Air0}, {cards::Water0}, {cards::Earth0}});
    auto& pips = *row->getComponent<CapacityVisualizerUI>();
    // Four slots are unlocked, so offset 0 means pip 4. Offset 7 reaches pip 11, the last; offset
    // 8 would be pip 12 and offset -5 pip -1, and both must leave the row unchanged.
    pips.SetFillAmountNextSlot(0.5f, 0);
    pips.SetFillAmountNextSlot(0.25f, kPips - 4 - 1);
    pips.SetFillAmountNextSlot(0.75f, kPips - 4);
    pips.SetFillAmountNextSlot(0.75f, -5);
    // Six frames are 0.1 s, half of the fill, so pip 4 stands between 0 and 0.5. Ten more take it
    // past the end.
    step(6);
    EXPECT_GT(pip(*row, 4).fillAmount(), 0.0f);
    EXPECT_LT(pip(*row, 4).fillAmount(), 0.5f);
    step(10);
    EXPECT_EQ(fills(*row), (std::vector<float>{1, 1, 1, 1, 0.5f, 0, 0, 0, 0, 0, 0, 0.25f}));
}

TEST_F(SlotPips, AFullLoadoutHasNoNextPip) {
    // All twelve slots exist although five hold no card, so offset 0 already points past the row.
    build({{1, 4, 6}, {7, 8, 9}, {10, 11, 0}, {0, 0, 0}});
    row->getComponent<CapacityVisualizerUI>()->SetFillAmountNextSlot(0.5f, 0);
    step(20);
    EXPECT_EQ(fills(*row), std::vector<float>(kPips, 1.0f));
}

// A level's spell-slot gate cannot name the HUD in its template: it finds the scene's pips itself
// and fills the next one as its shards land.
class SlotGateAndPips : public run_testing::RunTest {};

TEST_F(SlotGateAndPips, AGateWithoutPipsFillsTheScenesNextPip) {
    kelvaro::AutoSaveS::CreateRuntimeDirectory();
    buildRunScene();
    engine::GameObject& row = engine::ObjectDocument::instantiate(pipRow());
    step();
    // The levels need 0, 5 and 12 shards in total. The values are registered before the gate is
    // built, so it finds them when it starts.
    hexring::RemoteConfigContainer::AddValueOrUpdate("capacity_layer", hexring::CapacityLayerProperties{{0, 5, 12}});
    // The multiplier scales both the shards landed and the step to the next level, so 10/70 gives
    // the same 1/7 as 1/7 would without it.
    e().preferences().setFloat(hexring::PlayerPrefsKeys::CrystalShardMultiplierFloat, 10.0f);
    auto& gate = *build(R"({"name": "Gate", "position": {"x": 0, "y": 0, "z": 20},
      "components": [{"type": "CapacityInterLayer", "fields": {"config": "RemoteConfigs/CapacityLayerRemoteConfig",
        "elementRefs": ["P0", "P1", "P2", "P3"],
        "multiplierCurve": {"keys": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0}]}}}],
      "children": [{"name": "P0"}, {"name": "P1"}, {"name": "P2"}, {"name": "P3"}]})")
                      .getComponent<hexring::CapacityInterLayer>();
    step();
    // The gate's document names no pips, so this reference can only come from its own search of
    // the scene.
    ASSERT_EQ(gate.capacityVisualizer.get(), row.getComponent<CapacityVisualizerUI>());
    hexring::GameSignals::StartGameAction.raise();
    // The first unlit pip belongs to the slot earned at level 1, so progress towards level 2 shows
    // one pip further on.
    const int next = CapacityVisualizerUI::UnlockedSlotCount() + 1;
    ASSERT_LT(next, kPips);

    // Five shards reach level 1 and the sixth is the first of the seven needed for level 2.
    for (int i = 0; i < 6; ++i) {
        auto& shard = engine::GameObject::create("Shard");
        gate.RegisterElement(shard.addComponent<testing_support::TestShard>(), {});
    }
    // Three seconds of frames, so the shards have landed and the pip's 0.2 s fill is over before
    // the exact value is read.
    step(180);
    // Slot level 1 reached; (10 x 6 - 10 x 5) / (10 x (12 - 5)) of the way to the next.
    EXPECT_EQ(gate.VisualLevel(), 1);
    EXPECT_NEAR(pip(row, next).fillAmount(), 1.0f / 7.0f, 1e-5f);
}

}  // namespace
