/*
 * Checks how the course looks: which material a level's arena gives the track, and how its
 * segments are mirrored and tiled. The first test stores a chapter, raises the level signal and
 * reads the material on each renderer. The second gives three surfaces one shared material and
 * checks that each gets its own tiling through its property block, so the shared material stays
 * untouched.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/rendering/material.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/foundation/config/records/boss_environment.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/game_signals.h"
#include "game/run/combat/material_swap_per_bos.h"
#include "game/run/combat/material_tile_adjuster.h"
#include "support/run_fixture.h"

namespace {

using hexring::BossEnvironment;
using hexring::GameSignals;

// Two themes for two of the three arenas; the shipped boss order fights chapter 0 among stones,
// chapter 1 among trees and chapter 2 in the paladin's temple.
const char* kThemed = R"({"name": "Track",
  "components": [{"type": "MaterialSwapPerBos", "fields": {
    "materialsPerBosses": [
      {"bossEnvironments": [0, 1, 2], "material": {"shader": "Stone"}},
      {"bossEnvironments": [6, 7, 8], "material": {"shader": "Temple"}},
      {"bossEnvironments": [2], "material": {"shader": "Later"}}],
    "renderers": ["A#MeshRenderer", "B#MeshRenderer"]}}],
  "children": [{"name": "A", "components": [{"type": "MeshRenderer", "fields": {"materials": [{"shader": "Old"}]}}]},
               {"name": "B", "components": [{"type": "MeshRenderer"}]},
               {"name": "Unlisted", "components": [{"type": "MeshRenderer", "fields": {"materials": [{"shader": "Old"}]}}]}]})";

class CourseLook : public run_testing::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        // Both the chapter stored in the preferences and this manager are in place before a level
        // signal is raised, as the arena follows from the chapter's boss.
        build(R"({"name": "Bosses", "components": [{"type": "BossManager"}]})");
    }
    static std::string shaderOf(engine::GameObject& track, int child) {
        // A renderer without a material reads as "none", which keeps a cleared material distinct
        // from an untouched "Old" one.
        const engine::Material* m = track.children()[child]->getComponent<engine::MeshRenderer>()->sharedMaterial();
        return m ? m->shader : "none";
    }
};

TEST_F(CourseLook, EveryLevelTakesTheMaterialOfItsArenasTheme) {
    struct Case {
        int chapter;
        const char* shader;
    };
    engine::GameObject& track = build(kThemed);
    // Chapter 1 comes last on purpose: the renderers still hold "Temple" by then, so "none" proves
    // that an arena without a theme clears the material and does not leave the previous one.
    for (const Case& c : {Case{0, "Stone"}, Case{2, "Temple"}, Case{1, "none"}}) {
        SCOPED_TRACE(c.chapter);
        e().preferences().setInt(hexring::PlayerPrefsKeys::SuccessLevelCountInt, c.chapter);
        GameSignals::LevelCreated.raise();
        EXPECT_EQ(shaderOf(track, 0), c.shader);
        EXPECT_EQ(shaderOf(track, 1), c.shader);
        EXPECT_EQ(shaderOf(track, 2), "Old") << "not listed";
    }
    auto& swap = *track.getComponent<hexring::MaterialSwapPerBos>();
    // Environment 2 is listed under both "Stone" and "Later", and the lookup takes the earlier
    // entry.
    EXPECT_EQ(swap.FindMaterialForEnvironment(BossEnvironment::STONE_03)->shader, "Stone") << "the first theme wins";
    EXPECT_EQ(swap.FindMaterialForEnvironment(BossEnvironment::TREE_02), nullptr);

    e().destroy(track);
    step();
    GameSignals::LevelCreated.raise();  // nothing is left listening
}

TEST_F(CourseLook, EverySecondSegmentIsMirroredAndEachTakesItsTiling) {
    engine::GameObject& course = build(R"({"name": "Course", "children": [
      {"name": "Segment"}, {"name": "Segment"}, {"name": "Segment"}]})");
    auto shared = std::make_shared<engine::Material>();
    // Differs from the 4 each adjuster is given, so the checks can tell the two sources apart.
    shared->setFloat("_Tiling", 1);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& segment = *course.children()[i];
        auto& surface = engine::GameObject::create("Surface");
        surface.setParent(&segment, false);
        surface.transform().setLocalScale({8, 0.5f, 20});
        auto& renderer = surface.addComponent<engine::MeshRenderer>();
        renderer.setSharedMaterial(shared);
        auto& tiles = surface.addComponent<hexring::MaterialTileAdjuster>();
        // The fields are filled in before the first step, since one step later the results are
        // already checked.
        tiles.renderer = renderer;
        tiles.propertyName = "_Tiling";
        tiles.value = 4;
        tiles.parent = segment;
    }
    step();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject& surface = *course.children()[i]->children()[0];
        // Only the middle segment, index 1, is flipped, by negating z: 20 becomes -20. Segments 0
        // and 2 keep their sign.
        EXPECT_EQ(surface.transform().localScale().z, i == 1 ? -20.0f : 20.0f);
        auto& renderer = *surface.getComponent<engine::MeshRenderer>();
        EXPECT_EQ(renderer.propertyBlock().getFloat("_Tiling"), 4.0f);
        // The block's 4 wins over the shared material's 1 when the renderer resolves the property.
        EXPECT_EQ(renderer.floatProperty("_Tiling"), 4.0f);
        // The same pointer as before: the tiling did not give the renderer a material of its own.
        EXPECT_EQ(renderer.sharedMaterial(), shared.get());
    }
    EXPECT_EQ(shared->getFloat("_Tiling"), 1.0f) << "the shared material is left as it is";
}

}  // namespace
