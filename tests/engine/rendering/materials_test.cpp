/*
 * Checks how renderers hold materials: shared between renderers until one asks for its own, kept
 * as an ordered list of slots, overridden per renderer by a property block, and read from and
 * written to JSON documents. The fixture writes two material files into a content folder and
 * points the engine's resources at it, so tests can load them by path. A test then hands the
 * loaded pointers to renderers, changes something through one of them, and reads back both that
 * renderer and the shared material to see which of the two changed. Bad slots and missing files
 * are reported through the log, so those tests count logged errors.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/data/object_document.h"
#include "engine/log.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/rendering/render_settings.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "engine/rendering/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "support/content_folder.h"
#include "support/engine_fixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Json;
using engine::LogLevel;
using engine::Material;
using engine::MeshRenderer;
using engine::Vector4;

class Materials : public testing_support::EngineFixture {
protected:
    // The base fixture is prepared first, before its engine is pointed at the content folder. Both
    // files are written before any test body runs, so a test may load them in any order.
    void SetUp() override {
        EngineFixture::SetUp();
        e().resources().setRoot(content.root());
        content.write("Materials/Hit", R"({"$type": "Material", "shader": "Unlit/Flash",
          "properties": {"colors": {"_Color": {"r": 1, "g": 0, "b": 0, "a": 1}}, "floats": {"_Power": 2}}})");
        // Stone gives nothing but a shader. Its colour therefore comes from the default, which the
        // test of materials() relies on when it expects white.
        content.write("Materials/Stone", R"({"shader": "Lit"})");
    }
    // The vector is moved but the pointers in it are still shared: passing the same `hit` to two
    // calls is what makes two renderers share one material. The returned reference belongs to the
    // new game object, not to the caller.
    MeshRenderer& renderer(const std::string& name, std::vector<std::shared_ptr<Material>> materials) {
        auto& r = GameObject::create(name).addComponent<MeshRenderer>();
        r.setSharedMaterials(std::move(materials));
        return r;
    }
    // Gives the slots in order. An empty slot becomes "null" instead of being dereferenced, so a
    // list with a missing material can still be compared.
    std::vector<std::string> names(const engine::Renderer& r) {
        std::vector<std::string> out;
        for (const auto& m : r.sharedMaterials()) out.push_back(m ? m->name() : "null");
        return out;
    }

    testing_support::ContentFolder content;
};

TEST_F(Materials, SharedMaterialsAreOneObjectAndAMaterialOfOnesOwnIsACopy) {
    auto hit = Material::load("Materials/Hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(Material::load("Materials//Hit"), hit) << "loaded once, however it is spelt";
    auto& a = renderer("A", {hit});
    auto& b = renderer("B", {hit});
    EXPECT_EQ(a.sharedMaterial(), b.sharedMaterial());

    // Asking for material() is what makes the copy and puts it in the slot; sharedMaterial() above
    // only reads. From here on A and B no longer hold the same object.
    Material* own = a.material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, hit.get());
    EXPECT_EQ(own->name(), "Hit (Instance)");
    EXPECT_TRUE(own->isInstance());
    EXPECT_EQ(own->shader, "Unlit/Flash");
    EXPECT_FLOAT_EQ(own->getFloat("_Power"), 2.0f);
    // Only the copy turns green. The loaded material and B's slot must stay red, or a change to
    // one object would show on every other object using the file.
    own->setColor(Color::green());

    EXPECT_EQ(a.material(), own) << "copied once";
    EXPECT_EQ(a.sharedMaterial(), own) << "the slot holds the copy now";
    EXPECT_EQ(hit->color(), Color::red());
    EXPECT_EQ(b.sharedMaterial()->color(), Color::red());
    // The loaded material keeps its path, while the copy has none, as it no longer stands for what
    // the file holds.
    EXPECT_EQ(hit->resourcePath(), "Materials/Hit");
    EXPECT_TRUE(own->resourcePath().empty());
}

TEST_F(Materials, EverySlotBecomesACopyOfItsOwnWithMaterials) {
    auto hit = Material::load("Materials/Hit");
    auto stone = Material::load("Materials/Stone");
    // Stone sits in slots 0 and 2, so the test can tell copying by slot from copying by material:
    // the latter would give both slots the same copy.
    auto& r = renderer("R", {stone, hit, stone});
    const auto owned = r.materials();
    ASSERT_EQ(owned.size(), 3u);
    EXPECT_NE(owned[0], owned[2]) << "one copy per slot";
    for (Material* m : owned) EXPECT_TRUE(m->isInstance());
    // A second call returns the same three pointers, so slots that already hold their own copies
    // are not copied again.
    EXPECT_EQ(r.materials(), owned);
    EXPECT_EQ(stone->color(), Color::white()) << "a material without a colour is white";
}

// One change to a renderer that starts as {Stone, Hit}. `after` lists the names expected in slot
// order, and `errors` is the exact number of errors the change may log, so 0 also checks that
// nothing was reported.
struct ListCase {
    std::string name;
    std::function<void(engine::Renderer&, const std::shared_ptr<Material>& hit, const std::shared_ptr<Material>& stone)> change;
    std::vector<std::string> after;
    int errors;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ListCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

// Adds the parameter to the existing fixture through WithParamInterface. TestWithParam would bring
// in a second testing::Test base beside the one from the engine fixture.
class MaterialLists : public Materials, public ::testing::WithParamInterface<ListCase> {};

TEST_P(MaterialLists, ChangeInOrder) {
    const ListCase& c = GetParam();
    auto hit = Material::load("Materials/Hit");
    auto stone = Material::load("Materials/Stone");
    // Two different materials in a known order, so that both the position and the identity of a
    // changed slot show in the names.
    auto& r = renderer("R", {stone, hit});
    c.change(r, hit, stone);
    EXPECT_EQ(names(r), c.after);
    EXPECT_EQ(engine::Log::count(LogLevel::Error), static_cast<std::size_t>(c.errors));
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialLists,
    ::testing::Values(
        ListCase{"AppendGoesLast", [](auto& r, auto& hit, auto&) { r.addMaterial(hit); }, {"Stone", "Hit", "Hit"}, 0},
        // A flash added on top comes off again, not the renderer's own slot of the same material.
        ListCase{"RemoveTakesTheLastHolder",
                 [](auto& r, auto& hit, auto& stone) {
                     // The list grows to {Stone, Hit, Stone, Hit}. Each removal takes a single
                     // slot, so two of them bring it back to two slots; taking every holder of a
                     // material would leave it empty.
                     r.addMaterial(stone);
                     r.addMaterial(hit);
                     EXPECT_TRUE(r.removeMaterial(*hit));
                     EXPECT_TRUE(r.removeMaterial(*stone));
                 },
                 {"Stone", "Hit"}, 0},
        ListCase{"RemoveOfAnAbsentMaterialIsFalse",
                 [](auto& r, auto&, auto&) {
                     // This material was never in the list. The false result is the whole answer:
                     // the slots stay as they were and no error is logged.
                     auto other = std::make_shared<Material>("Other");
                     EXPECT_FALSE(r.removeMaterial(*other));
                 },
                 {"Stone", "Hit"}, 0},
        ListCase{"ReplaceBySlot", [](auto& r, auto& hit, auto&) { r.setMaterial(0, hit); }, {"Hit", "Hit"}, 0},
        ListCase{"ReplaceTheFirst", [](auto& r, auto& hit, auto&) { r.setSharedMaterial(hit); }, {"Hit", "Hit"}, 0},
        ListCase{"RemoveBySlot", [](auto& r, auto&, auto&) { r.removeMaterialAt(0); }, {"Hit"}, 0},
        ListCase{"SlotsOutOfRangeAreLogged",
                 [](auto& r, auto& hit, auto&) {
                     // Only slots 0 and 1 exist. Slot 2 is the first one past the end and slot 5
                     // lies well beyond it; each call logs one error, and setMaterial does not
                     // grow the list to fit.
                     r.removeMaterialAt(2);
                     r.setMaterial(5, hit);
                 },
                 {"Stone", "Hit"}, 2}),
    [](const auto& info) { return info.param.name; });

TEST_F(Materials, APropertySetIsTheRenderersOwnAndCopiedAsAWhole) {
    auto hit = Material::load("Materials/Hit");
    auto& a = renderer("A", {hit});
    auto& b = renderer("B", {hit});
    engine::MaterialPropertyBlock block;
    block.setFloat("_Fill", 0.25f);
    block.setVector("_Pivot", {0.5f, 0.1f, 0, 0});
    block.setColor("_Color", Color::blue());
    // The renderer takes the values as they are now. The later change to 0.75 stays in the local
    // block, so the renderer goes on reading 0.25.
    a.setPropertyBlock(block);
    block.setFloat("_Fill", 0.75f);  // not applied until set again

    EXPECT_TRUE(a.hasPropertyBlock());
    EXPECT_FALSE(b.hasPropertyBlock());
    EXPECT_FLOAT_EQ(a.floatProperty("_Fill"), 0.25f);
    EXPECT_EQ(a.vectorProperty("_Pivot"), (Vector4{0.5f, 0.1f, 0, 0}));
    EXPECT_EQ(a.colorProperty("_Color"), Color::blue());
    EXPECT_EQ(b.colorProperty("_Color"), Color::red()) << "the material's own value";
    // A value is looked up in the block first, then in the material, and is 0 if neither has it.
    // Here _Fill comes from the block, _Power from the material's 2, and _Missing falls through to
    // 0.
    EXPECT_FLOAT_EQ(a.floatProperty("_Power"), 2.0f) << "what the set leaves out comes from the material";
    EXPECT_FLOAT_EQ(a.floatProperty("_Missing"), 0.0f);

    engine::MaterialPropertyBlock out;
    a.getPropertyBlock(out);
    EXPECT_FLOAT_EQ(out.getFloat("_Fill"), 0.25f);
    // An empty set takes the override away altogether, so hasPropertyBlock() is false again rather
    // than true with nothing in it.
    a.setPropertyBlock({});
    EXPECT_FALSE(a.hasPropertyBlock());
}

TEST_F(Materials, DocumentsNameSharedMaterialsByPathAndKeepTheirOwnInline) {
    // The three entries cover the three outcomes: a path that loads, a material written inline,
    // and a path with no file behind it.
    auto& object = engine::ObjectDocument::instantiate(Json::parse(R"({"name": "Block", "components": [
      {"type": "MeshRenderer", "fields": {"shape": 1, "color": {"r": 0, "g": 1, "b": 0, "a": 1}, "sortingOrder": 3,
        "materials": ["Materials/Hit", {"shader": "Unlit/Color", "properties": {"floats": {"_Fill": 0.5}}}, "Materials/None"]}}]})"));
    auto* r = object.getComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->shape, engine::PrimitiveShape::Sphere);
    EXPECT_EQ(r->color, Color::green());
    EXPECT_EQ(r->sortingOrder, 3);
    ASSERT_EQ(r->materialCount(), 3u);
    EXPECT_EQ(r->sharedMaterials()[0], Material::load("Materials/Hit"));
    EXPECT_EQ(r->sharedMaterials()[1]->shader, "Unlit/Color");
    // The missing material still takes up its slot as null, so later entries would keep their
    // index. The error names the path, which is how the document's mistake can be found.
    EXPECT_EQ(r->sharedMaterials()[2], nullptr);
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "Materials/None"), 1u);

    const Json written = engine::ObjectDocument::serialize(object);
    const Json& materials = written["components"][0]["fields"]["materials"];
    // A material that came from a file goes back out as its path, and the inline one as its full
    // contents. The value 0.5 is exact in binary, so it can be compared without a tolerance after
    // its trip through a float.
    EXPECT_EQ(materials[0], "Materials/Hit");
    EXPECT_EQ(materials[1]["properties"]["floats"]["_Fill"], 0.5);

    auto& copy = engine::ObjectDocument::clone(object);
    auto* copied = copy.getComponent<MeshRenderer>();
    // Cloning follows the same split: the material named by path is the same object in both
    // renderers, while the inline one is duplicated with its values. Changing the clone's inline
    // material therefore leaves the first object alone.
    EXPECT_EQ(copied->sharedMaterials()[0], r->sharedMaterials()[0]) << "still shared";
    EXPECT_NE(copied->sharedMaterials()[1], r->sharedMaterials()[1]) << "its own";
    EXPECT_FLOAT_EQ(copied->sharedMaterials()[1]->getFloat("_Fill"), 0.5f);
}

TEST_F(Materials, SpritesSkinnedMeshesAndTheSkyAreData) {
    auto& sprite = engine::ObjectDocument::instantiate(Json::parse(R"({"name": "Fill", "components": [
      {"type": "SpriteRenderer", "fields": {"sprite": "indicator_fill", "size": {"x": 2, "y": 1}, "flipX": true}}]})"));
    auto* s = sprite.getComponent<engine::SpriteRenderer>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sprite, "indicator_fill");
    EXPECT_EQ(s->size, (engine::Vector2{2, 1}));
    EXPECT_TRUE(s->flipX);
    // The document gives no colour, so the sprite keeps the default of white.
    EXPECT_EQ(s->color, Color::white());

    auto& face = engine::ObjectDocument::instantiate(Json::parse(R"({"name": "Face", "components": [
      {"type": "SkinnedMeshRenderer", "fields": {"mesh": "boss_face", "blendShapeNames": ["Blink", "Smile"],
        "blendShapeWeights": [0, 25]}}]})"));
    auto* mesh = face.getComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->blendShapeCount(), 2);
    EXPECT_EQ(mesh->blendShapeIndex("Smile"), 1);
    EXPECT_EQ(mesh->blendShapeIndex("Frown"), -1);
    mesh->setBlendShapeWeight(0, 100.0f);
    EXPECT_FLOAT_EQ(mesh->getBlendShapeWeight(0), 100.0f);
    // The two shapes have indices 0 and 1, so 2 is past the end and -1 below the start. The write
    // is dropped and the read gives 0; each logs one error, hence the count of 2, and the weights
    // stay {100, 25}.
    mesh->setBlendShapeWeight(2, 50.0f);
    EXPECT_FLOAT_EQ(mesh->getBlendShapeWeight(-1), 0.0f);
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "has no blend shape"), 2u);
    EXPECT_EQ(mesh->blendShapeWeights, (std::vector<float>{100, 25}));

    auto& sky = e().renderSettings();
    EXPECT_EQ(sky.skybox(), nullptr);
    sky.setSkybox(Material::load("Materials/Stone"));
    EXPECT_EQ(sky.skyboxName(), "Stone");
    // Null is a valid argument and takes the sky away, after which its name is empty.
    sky.setSkybox(nullptr);
    EXPECT_EQ(sky.skyboxName(), "");
}

}  // namespace
