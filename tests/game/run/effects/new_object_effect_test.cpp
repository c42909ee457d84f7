#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/foundation/data/const_values.h"
#include "game/run/effects/new_object_effect.h"
#include "support/child_named.h"
#include "support/run_fixture.h"

namespace {

using hexring::NewObjectEffect;
using Shaders = std::vector<std::string>;

// An orb as the spell ring shows it: a body and a glow below it, each with its own materials.
const char* kOrb = R"({"name": "Orb",
  "components": [{"type": "MeshRenderer", "fields": {"materials": [{"shader": "Lit"}]}}],
  "children": [{"name": "Glow", "components": [{"type": "MeshRenderer", "fields": {
    "materials": [{"shader": "Lit"}, {"shader": "Unlit/Rim"}]}}]}]})";

class NewObjectEffectTest : public run_testing::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        orb = &build(kOrb);
        highlight = engine::Material::load(hexring::ConstValues::NewObjectEffectMaterialPath)->shader;
    }
    engine::Renderer& body() { return *orb->getComponent<engine::Renderer>(); }
    engine::Renderer& glow() { return *testing_support::child(*orb, "Glow").getComponent<engine::Renderer>(); }
    static Shaders shaders(const engine::Renderer& renderer) {
        Shaders names;
        for (const auto& material : renderer.sharedMaterials()) names.push_back(material ? material->shader : "");
        return names;
    }
    void expectPlain() {
        EXPECT_EQ(shaders(body()), (Shaders{"Lit"}));
        EXPECT_EQ(shaders(glow()), (Shaders{"Lit", "Unlit/Rim"}));
    }
    void expectHighlighted() {
        EXPECT_EQ(shaders(body()), (Shaders{"Lit", highlight}));
        EXPECT_EQ(shaders(glow()), (Shaders{"Lit", "Unlit/Rim", highlight}));
    }

    engine::GameObject* orb = nullptr;
    std::string highlight;
};

TEST_F(NewObjectEffectTest, BothRenderersFlashForItsRealTimeAndEndAsTheyWere) {
    e().setTimeScale(0.0f);  // an ad holds game time; the flash runs on regardless
    orb->addComponent<NewObjectEffect>();
    expectHighlighted();
    step(85);
    expectHighlighted();
    step(10);
    expectPlain();
    EXPECT_EQ(orb->getComponent<NewObjectEffect>(), nullptr);
}

// A holder that takes its orb back, and anything else that switches the orb off mid-flash, leaves
// both renderers as they were; the orb never flashes again when it comes back.
TEST_F(NewObjectEffectTest, AnInterruptedFlashLeavesBothRenderersAsTheyWere) {
    enum class Cut { DeactivateObject, DisableComponent, HolderEnds };
    for (Cut cut : {Cut::DeactivateObject, Cut::DisableComponent, Cut::HolderEnds}) {
        SCOPED_TRACE(static_cast<int>(cut));
        auto& effect = orb->addComponent<NewObjectEffect>();
        step(30);
        expectHighlighted();
        switch (cut) {
            case Cut::DeactivateObject:
                orb->setActive(false);
                break;
            case Cut::DisableComponent:
                effect.setEnabled(false);
                break;
            case Cut::HolderEnds:
                effect.End();
                break;
        }
        expectPlain();
        orb->setActive(true);
        effect.setEnabled(true);
        expectPlain();
        step();
        EXPECT_EQ(orb->getComponent<NewObjectEffect>(), nullptr);
        step(120);
        expectPlain();
    }
}

// The holder takes an orb back and lends it out again within one frame.
TEST_F(NewObjectEffectTest, AnOrbLentOutAgainFromThePoolComesOutPlain) {
    auto& pool = e().pool();
    orb->setActive(false);
    auto& copy = pool.spawn(*orb, {}, {});
    copy.addComponent<NewObjectEffect>();
    if (auto* effect = copy.getComponent<NewObjectEffect>()) effect->End();
    pool.despawn(copy);
    auto& again = pool.spawn(*orb, {}, {});
    ASSERT_EQ(&again, &copy);
    EXPECT_EQ(shaders(*copy.getComponent<engine::Renderer>()), (Shaders{"Lit"}));
    step();
    EXPECT_EQ(copy.getComponent<NewObjectEffect>(), nullptr);
    EXPECT_EQ(shaders(*copy.getComponent<engine::Renderer>()), (Shaders{"Lit"}));
}

// Only the highlight goes: a material added after it stays, and a renderer that joined the orb
// later, and so never had it, keeps all of its own.
TEST_F(NewObjectEffectTest, OnlyTheHighlightItAddedIsTakenOff) {
    orb->addComponent<NewObjectEffect>();
    auto extra = std::make_shared<engine::Material>();
    extra->shader = "Unlit/Frost";
    body().addMaterial(extra);
    auto& late = engine::GameObject::create("Late");
    late.setParent(orb);
    auto& lateRenderer = late.addComponent<engine::MeshRenderer>();
    lateRenderer.addMaterial(extra);
    lateRenderer.addMaterial(extra);
    step(100);
    EXPECT_EQ(shaders(body()), (Shaders{"Lit", "Unlit/Frost"}));
    EXPECT_EQ(shaders(glow()), (Shaders{"Lit", "Unlit/Rim"}));
    EXPECT_EQ(shaders(lateRenderer), (Shaders{"Unlit/Frost", "Unlit/Frost"}));
}

}  // namespace
