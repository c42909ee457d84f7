#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/data/object_document.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_affector_element_data_so.h"
#include "game/menus/hud/logged.h"
#include "game/menus/hud/spell_damage_visualizer_ui.h"
#include "support/child_named.h"
#include "support/spell_ring_fixture.h"

namespace {

using hexring::SpellDamageVisualizerUI;
using hexring::SpellSignals;
using testing_support::child;
namespace cards = testing_support::cards;

constexpr float kCardHeight = 300.0f;

// One card of the row: the rendered icon, the power, the indicator and the evolve cooldown with
// its ready and waiting badges.
engine::Json cardDocument(const std::string& name) {
    const std::string p = name;
    const engine::Json rect = {{"type", "RectTransform"}};
    auto leaf = [&](const std::string& leafName, engine::Json component) {
        return engine::Json{{"name", leafName}, {"components", {rect, std::move(component)}}};
    };
    engine::Json badge = {{"name", "Badge"},
                          {"components", {rect, {{"type", "ObjectToggle"}, {"fields", {{"activeObjects", {p + "/Cooldown/Badge/Ready"}},
                                                                                       {"deactiveObjects", {p + "/Cooldown/Badge/Waiting"}}}}}}},
                          {"children", {leaf("Ready", {{"type", "Image"}}), leaf("Waiting", {{"type", "Image"}})}}};
    engine::Json cooldown = leaf("Cooldown", {{"type", "Image"}, {"fields", {{"type", 3}, {"fillAmount", 0}}}});
    cooldown["children"] = {badge};
    return {{"name", name},
            {"components",
             {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {{"x", 200}, {"y", kCardHeight}}}, {"pivot", {{"x", 0.5}, {"y", 0}}}}}},
              {{"type", "SpellDamageVisualizerUI"},
               {"fields", {{"imgIcons", {p + "/Icon#RawImage"}}, {"txtPower", p + "/Power#Text"}, {"indicator", p + "/Indicator#Image"},
                           {"cooldown", p + "/Cooldown#Image"}, {"cooldownIconToggle", p + "/Cooldown/Badge#ObjectToggle"},
                           {"cooldownIconActive", p + "/Cooldown/Badge/Ready#Image"},
                           {"cooldownIconPassive", p + "/Cooldown/Badge/Waiting#Image"}}}}}},
            {"children", {leaf("Icon", {{"type", "RawImage"}}), leaf("Power", {{"type", "Text"}}), leaf("Indicator", {{"type", "Image"}}),
                          cooldown}}};
}

// Four cards A to D in a row, the first for ring position 0.
engine::Json rowDocument() {
    engine::Json children = engine::Json::array();
    for (const char* name : {"A", "B", "C", "D"}) children.push_back(cardDocument(name));
    return {{"name", "Row"},
            {"components",
             {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {{"x", 1000}, {"y", kCardHeight}}}}}},
              {{"type", "HorizontalLayoutGroup"},
               {"fields", {{"childAlignment", 7}, {"spacing", 20}, {"childControlWidth", false}, {"childControlHeight", false},
                           {"childForceExpandWidth", false}, {"childForceExpandHeight", false}}}}}},
            {"children", children}};
}

class SpellCards : public ring_testing::SpellRingFixture {
protected:
    void SetUp() override {
        SpellRingFixture::SetUp();
        // The power shown adds the power upgrade's value.
        content.copyShipped("Data/Upgrades");
        content.copyShipped("RemoteConfigs");
        // Each element card draws a picture of its own, and so does the ice shard.
        for (int id : {cards::Empty, cards::Fire0, cards::Air0, cards::Water0, cards::Earth0, cards::IceShard0}) {
            hexring::SpellAffectorDataBaseSo* c = card(id);
            c->renderIcon = "render/" + c->affectorName;
            c->evolvedAffectorIcon = "icons/" + c->affectorName + "_ready";
            c->evolvedAffectorIconDisabled = "icons/" + c->affectorName + "_waiting";
        }
    }

    void buildRow(std::initializer_list<std::vector<int>> orders) {
        setOrders(orders);
        row = &engine::ObjectDocument::instantiate(rowDocument());
        step();
    }
    engine::GameObject& cardObject(const char* name) { return child(*row, name); }
    SpellDamageVisualizerUI& visualizer(const char* name) { return *cardObject(name).getComponent<SpellDamageVisualizerUI>(); }
    engine::GameObject& part(const char* name, const std::string& path) { return testing_support::descendant(cardObject(name), path); }
    const std::string& picture(const char* name) { return part(name, "Icon").getComponent<engine::RawImage>()->texture(); }
    engine::Text& power(const char* name) { return *part(name, "Power").getComponent<engine::Text>(); }
    bool indicatorShown(const char* name) { return part(name, "Indicator").activeSelf(); }
    float height(const char* name) { return cardObject(name).getComponent<engine::RectTransform>()->rect().height; }

    std::string rowOrder() {
        std::string out;
        for (const auto& c : row->children()) out += c->name();
        return out;
    }
    void turn() { SpellSignals::SelectSpellOrder.raise(*data().GetSpellOrders(true).front()); }

    engine::GameObject* row = nullptr;
};

// The ring turns: the front card folds away, goes to the back and unfolds, and the card behind
// it, the next front, turns green.
TEST_F(SpellCards, ATurnSendsTheFrontCardToTheBackAndColoursTheNextOneGreen) {
    buildRow({{cards::Fire0}, {cards::Air0}, {cards::Water0}, {cards::Earth0}});
    EXPECT_EQ(power("A").color(), SpellDamageVisualizerUI::FrontColor);
    EXPECT_EQ(power("B").color(), SpellDamageVisualizerUI::OtherColor);
    EXPECT_EQ(picture("A"), "render/Fire0");
    EXPECT_EQ(picture("D"), "render/Earth0");
    EXPECT_EQ(power("A").text(), "10.0");

    turn();
    EXPECT_EQ(power("B").color(), SpellDamageVisualizerUI::FrontColor);
    EXPECT_EQ(power("A").color(), SpellDamageVisualizerUI::OtherColor);
    step(6);
    EXPECT_EQ(rowOrder(), "ABCD") << "the card folds before it moves";
    EXPECT_LT(height("A"), kCardHeight);
    EXPECT_GT(height("A"), 0.0f);
    const float leftOfB = cardObject("B").getComponent<engine::RectTransform>()->screenRect().x;
    step(20);
    EXPECT_EQ(rowOrder(), "BCDA");
    EXPECT_FLOAT_EQ(height("A"), kCardHeight);
    EXPECT_LT(cardObject("B").getComponent<engine::RectTransform>()->screenRect().x, leftOfB) << "the row closed up";
    EXPECT_GT(cardObject("A").getComponent<engine::RectTransform>()->screenRect().x,
              cardObject("D").getComponent<engine::RectTransform>()->screenRect().x);
    // Each card still shows its own ring position.
    EXPECT_EQ(picture("A"), "render/Fire0");
    EXPECT_EQ(visualizer("A").SiblingIndex(), 0);

    turn();
    EXPECT_EQ(power("C").color(), SpellDamageVisualizerUI::FrontColor);
    EXPECT_EQ(power("B").color(), SpellDamageVisualizerUI::OtherColor);
    step(26);
    EXPECT_EQ(rowOrder(), "CDAB");
    EXPECT_FALSE(hud_testing::loggedAnError());
}

// A turn that comes while the last one is still folding finishes that one first.
TEST_F(SpellCards, ATurnDuringAFoldFinishesItFirst) {
    buildRow({{cards::Fire0}, {cards::Air0}, {cards::Water0}, {cards::Earth0}});
    turn();
    step(3);
    turn();
    EXPECT_EQ(rowOrder(), "BCDA");
    EXPECT_FLOAT_EQ(height("A"), kCardHeight);
    step(30);
    EXPECT_EQ(rowOrder(), "CDAB");
    for (const char* name : {"A", "B", "C", "D"}) EXPECT_FLOAT_EQ(height(name), kCardHeight) << name;
}

// A fire rate far below 0 would make the ring's pace 0 or less: the fold keeps its own pace.
TEST_F(SpellCards, APaceNotAbove0FoldsAtTheNormalPace) {
    hexring::PlayerSignals::GetBulletArgs.add(
        engine::Delegate<float(hexring::GateType)>::callable(this, [](hexring::GateType) { return -2.0f * fireRateBound(); }));
    buildRow({{cards::Fire0}, {cards::Air0}, {cards::Water0}, {cards::Earth0}});
    turn();
    step(26);
    EXPECT_EQ(rowOrder(), "BCDA");
    EXPECT_FLOAT_EQ(height("A"), kCardHeight);
}

// An element-less order holding an ice shard draws the ice shard; the indicator marks the cards of
// an element that the player does not keep in the inventory.
TEST_F(SpellCards, AnIceShardDrawsAnElementLessOrderAndTheIndicatorMarksNonInventoryElements) {
    card(cards::Water0)->addInventory = false;
    buildRow({{cards::Empty, cards::IceShard0}, {cards::Fire0}, {cards::Water0}, {cards::Empty}});
    struct Case {
        const char* card;
        const char* picture;
        bool indicator;
    };
    const Case cases[] = {
        {"A", "render/IceShard0", false},
        {"B", "render/Fire0", false},
        {"C", "render/Water0", true},
        {"D", "render/Empty", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(picture(c.card), c.picture);
        EXPECT_EQ(indicatorShown(c.card), c.indicator);
        EXPECT_TRUE(part(c.card, "Icon").getComponent<engine::RawImage>()->enabled());
    }
}

// An evolved order shows its cooldown and its spell's badges; the badge turns ready when the
// countdown has run out.
TEST_F(SpellCards, AnEvolvedOrderShowsItsCooldownAndBadges) {
    setProgress(cards::Fire0, 0, true);
    buildRow({{cards::Fire0}, {cards::Air0}, {cards::Water0}, {cards::Earth0}});
    auto& order = *data().GetSpellOrders(true).front();
    ASSERT_TRUE(order.isEvolved);
    EXPECT_TRUE(part("A", "Cooldown").activeSelf());
    EXPECT_FALSE(part("B", "Cooldown").activeSelf());
    EXPECT_EQ(part("A", "Cooldown/Badge/Ready").getComponent<engine::Image>()->sprite(), "icons/Fire0_ready");
    EXPECT_EQ(part("A", "Cooldown/Badge/Waiting").getComponent<engine::Image>()->sprite(), "icons/Fire0_waiting");
    EXPECT_FALSE(part("A", "Cooldown/Badge/Ready").activeSelf());

    order.cooldownForEvolved = 0.25f;
    SpellSignals::SpellOrdersChanged.raise();
    step(15);
    EXPECT_NEAR(part("A", "Cooldown").getComponent<engine::Image>()->fillAmount(), 0.75f, 1e-5f);
    order.cooldownForEvolved = 0.0f;
    SpellSignals::OnSpellUpgraded.raise();
    EXPECT_TRUE(part("A", "Cooldown/Badge/Ready").activeSelf());
    EXPECT_FALSE(part("A", "Cooldown/Badge/Waiting").activeSelf());
}

// Fire and water make steam, which the test table has no card for; a fifth card has no order.
// Either way the card hides its picture and says why; an order's power is still shown.
TEST_F(SpellCards, ACardWithoutOrderOrElementCardHidesItsPictureAndKeepsItsPower) {
    setOrders({{cards::Fire0, cards::Water0}, {cards::Air0}, {cards::Water0}, {cards::Earth0}});
    engine::Json doc = rowDocument();
    doc["children"].push_back(cardDocument("E"));
    row = &engine::ObjectDocument::instantiate(doc);
    step();
    EXPECT_FALSE(part("A", "Icon").getComponent<engine::RawImage>()->enabled());
    EXPECT_FALSE(indicatorShown("A"));
    EXPECT_EQ(power("A").text(), "19.0");
    EXPECT_TRUE(hud_testing::loggedError("Steam Affector is missing."));
    EXPECT_FALSE(part("E", "Icon").getComponent<engine::RawImage>()->enabled());
    EXPECT_TRUE(hud_testing::loggedError("no spell order 4"));
    EXPECT_TRUE(part("B", "Icon").getComponent<engine::RawImage>()->enabled());
}

}  // namespace
