/*
 * Builds trees of game objects from JSON documents through ObjectDocument and checks the result in
 * a running engine. Two small components serve as probes: Pointer holds references to an object, a
 * component and an asset, and Target is what gets pointed at. The tests follow a document through
 * instantiating, nested templates with overrides, cloning, serializing and scene building. What
 * they check above all is where a reference path starts from and what remains when part of a
 * document is broken.
 */
#include <gtest/gtest.h>

#include "engine/data/asset_ref.h"
#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/scene/component_of.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "support/content_folder.h"
#include "support/engine_fixture.h"

namespace {

using engine::Json;

class Target : public engine::ComponentOf<Target> {
public:
    int hits = 0;
    static constexpr auto fields() { return std::make_tuple(engine::field("hits", &Target::hits)); }
};

// A component whose fields point at other objects and components of its document.
class Pointer : public engine::ComponentOf<Pointer> {
public:
    int power = 0;
    engine::Ref<engine::GameObject> follow;
    engine::Ref<Target> target;
    engine::AssetRef<engine::Template> spawn;
    // What awake saw: fields are read before anything of the tree wakes.
    int powerAtAwake = -1;
    bool targetAtAwake = false;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("power", &Pointer::power), engine::field("follow", &Pointer::follow),
                               engine::field("target", &Pointer::target), engine::field("spawn", &Pointer::spawn));
    }

protected:
    // Copies what is visible at this moment, so a test can tell later whether the fields and
    // references were set before the object woke. The initial -1 and false would remain if awake
    // never ran.
    void awake() override {
        powerAtAwake = power;
        targetAtAwake = static_cast<bool>(target);
    }
};

// These strings are the names by which a document's "type" and the part after # in a path refer to
// the components.
const engine::ComponentType<Target> targetType("Target");
const engine::ComponentType<Pointer> pointerType("Pointer");

// Paths start at the object that holds the component, here Rig: "Hand/Wand" names an object two
// levels down, and "Hand#Target" the Target component on Hand. Wand is inactive, so follow also
// shows that a reference reaches an inactive object.
const char* kTree = R"({
  "name": "Rig", "tag": "Player", "layer": 3, "position": {"x": 1, "y": 2, "z": 3},
  "components": [{"type": "Pointer", "fields": {"power": 7, "follow": "Hand/Wand", "target": "Hand#Target"}}],
  "children": [
    {"name": "Hand", "components": [{"type": "Target", "fields": {"hits": 2}}],
     "children": [{"name": "Wand", "active": false}]}
  ]
})";

class Documents : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, before the engine's resources are pointed at this
        // test's content folder.
        EngineFixture::SetUp();
        e().resources().setRoot(content.root());
    }
    testing_support::ContentFolder content;
};

TEST_F(Documents, BuildAWholeTreeBeforeItWakes) {
    auto& rig = engine::ObjectDocument::instantiate(Json::parse(kTree));
    EXPECT_EQ(rig.name(), "Rig(Clone)");
    EXPECT_TRUE(rig.compareTag("Player"));
    EXPECT_EQ(rig.layer(), 3);
    EXPECT_EQ(rig.transform().position(), (engine::Vector3{1, 2, 3}));
    auto* pointer = rig.getComponent<Pointer>();
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->powerAtAwake, 7);
    EXPECT_TRUE(pointer->targetAtAwake);
    auto* hand = rig.children().at(0).get();
    EXPECT_EQ(pointer->target.get(), hand->getComponent<Target>());
    EXPECT_EQ(pointer->follow.get(), hand->children().at(0).get());
    EXPECT_FALSE(pointer->follow->activeSelf());
    EXPECT_EQ(hand->getComponent<Target>()->hits, 2);
}

TEST_F(Documents, TemplatesNestWithOverridesAndTheirOwnReferences) {
    content.write("Factory/Rig", kTree);
    // An override key is a component on the template's root, as "Pointer", or a path and a
    // component, as "Hand#Target". First gets power 9 and hits 5, while Second, placed from the
    // same template without overrides, still has power 7, so an override must not leak into the
    // template.
    auto level = Json::parse(R"({"name": "Level", "children": [
        {"template": "Factory/Rig", "name": "First", "position": {"x": 0, "y": 0, "z": 10},
         "overrides": {"Pointer": {"power": 9}, "Hand#Target": {"hits": 5}}},
        {"template": "Factory/Rig", "name": "Second"}]})");
    auto& root = engine::ObjectDocument::instantiate(level);
    ASSERT_EQ(root.children().size(), 2u);
    auto& first = *root.children()[0];
    auto& second = *root.children()[1];
    EXPECT_EQ(first.name(), "First");
    EXPECT_EQ(first.transform().position().z, 10);
    EXPECT_EQ(first.getComponent<Pointer>()->power, 9);
    EXPECT_EQ(first.children()[0]->getComponent<Target>()->hits, 5);
    EXPECT_EQ(second.getComponent<Pointer>()->power, 7);
    EXPECT_EQ(second.getComponent<Pointer>()->target.get(), second.children()[0]->getComponent<Target>())
        << "each instance's references point into that instance";
}

TEST_F(Documents, APlacementAddsInsideItsTemplateAndItsChildrenReachThePlacingTree) {
    content.write("Factory/Rig", kTree);
    // Two starting points meet here. "parent" is looked up inside the template, so "Hand" is the
    // rig's hand, while the references of an added child start at Level: "Goal#Target" is a
    // sibling of the placement, and "Rig/Hand" goes through the placement's own name.
    auto level = Json::parse(R"({"name": "Level", "children": [
        {"name": "Goal", "components": [{"type": "Target", "fields": {"hits": 4}}]},
        {"template": "Factory/Rig", "name": "Rig", "children": [
            {"name": "Inside", "parent": "Hand",
             "components": [{"type": "Pointer", "fields": {"target": "Goal#Target", "follow": "Rig/Hand"}}]},
            {"name": "Lost", "parent": "Nowhere"},
            {"name": "Odd", "parent": 3}]}]})");
    auto& root = engine::ObjectDocument::instantiate(level);
    auto& rig = *root.children()[1];
    auto& hand = *rig.children()[0];
    auto& inside = *hand.children().back();
    ASSERT_EQ(inside.name(), "Inside");
    EXPECT_EQ(inside.getComponent<Pointer>()->target.get(), root.children()[0]->getComponent<Target>())
        << "what the placement adds resolves from the placing tree";
    EXPECT_EQ(inside.getComponent<Pointer>()->follow.get(), &hand);
    // A parent that is not there, or no path, keeps the child under the placement's root.
    ASSERT_EQ(rig.children().size(), 3u);
    EXPECT_EQ(rig.children()[1]->name(), "Lost");
    EXPECT_EQ(rig.children()[2]->name(), "Odd");
    EXPECT_GE(engine::Log::count(engine::LogLevel::Error), 2u);
}

TEST_F(Documents, AClonePointsIntoItselfAndKeepsOutsideReferences) {
    auto& outside = engine::GameObject::create("Outside");
    auto& rig = engine::ObjectDocument::instantiate(Json::parse(kTree));
    // follow now leads out of the tree and power no longer matches the document, so the clone has
    // to be taken from the live object. A reference to something inside the tree is moved to the
    // copy's counterpart, and one to the outside stays as it is.
    rig.getComponent<Pointer>()->follow = engine::Ref<engine::GameObject>(outside);
    rig.getComponent<Pointer>()->power = 11;
    engine::ObjectDocument::Placement placement;
    placement.position = engine::Vector3{5, 0, 0};
    auto& copy = engine::ObjectDocument::clone(rig, placement);
    auto* p = copy.getComponent<Pointer>();
    EXPECT_EQ(p->power, 11);
    EXPECT_EQ(p->follow.get(), &outside);
    EXPECT_EQ(p->target.get(), copy.children()[0]->getComponent<Target>());
    EXPECT_NE(p->target.get(), rig.children()[0]->getComponent<Target>());
    EXPECT_EQ(copy.transform().position().x, 5);
}

TEST_F(Documents, BrokenPartsAreLoggedAndTheRestIsBuilt) {
    // Five faults, and at least five errors expected: an unknown component type, text for an
    // integer, a target that is not found, a missing template and a child that is a number. The
    // good field beside a bad one is kept, so power is 3, and hits stays 0. Both broken children
    // still count as objects, hence the size of 2.
    auto doc = Json::parse(R"({"name": "Odd", "components": [
        {"type": "NoSuchComponent"},
        {"type": "Target", "fields": {"hits": "many"}},
        {"type": "Pointer", "fields": {"power": 3, "target": "Nowhere#Target"}}],
        "children": [{"template": "Factory/Missing"}, 42]})");
    auto& odd = engine::ObjectDocument::instantiate(doc);
    EXPECT_EQ(odd.getComponent<Pointer>()->power, 3);
    EXPECT_FALSE(odd.getComponent<Pointer>()->target);
    EXPECT_EQ(odd.getComponent<Target>()->hits, 0);
    EXPECT_EQ(odd.children().size(), 2u);
    EXPECT_GE(engine::Log::count(engine::LogLevel::Error), 5u);
}

TEST_F(Documents, SerializeReadsBackToTheSameTree) {
    auto& rig = engine::ObjectDocument::instantiate(Json::parse(kTree));
    const Json once = engine::ObjectDocument::serialize(rig);
    auto& again = engine::ObjectDocument::instantiate(once);
    Json twice = engine::ObjectDocument::serialize(again);
    // instantiate() adds "(Clone)" to the root's name, so the two names differ by design and are
    // made equal before the texts are compared.
    twice["name"] = once["name"];
    EXPECT_EQ(once.dump(), twice.dump());
}

TEST_F(Documents, AssetFieldsNameResources) {
    content.write("Factory/Spark", R"({"name": "Spark"})");
    auto& rig = engine::ObjectDocument::instantiate(
        Json::parse(R"({"components": [{"type": "Pointer", "fields": {"spawn": "Factory/Spark"}}]})"));
    auto& spawn = rig.getComponent<Pointer>()->spawn;
    ASSERT_TRUE(spawn);
    EXPECT_EQ(spawn->document()["name"], "Spark");
}

TEST_F(Documents, ScenesAreDocumentsToo) {
    // Registering just stores the builder, and the tree is looked for after startUp(). Unlike with
    // instantiate(), the root built by buildScene keeps its plain name, "Rig" without "(Clone)".
    e().scenes().registerScene("doc", [](engine::Scene&) {
        engine::ObjectDocument::buildScene(Json::parse(std::string(R"({"roots": [)") + kTree + "]}"));
    });
    e().startUp();
    auto* pointer = e().findObjectOfType<Pointer>();
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->gameObject().name(), "Rig");
}

}  // namespace
