/*
 * Builds small worlds under one main camera, gathers them into a frontend::WorldScene and checks
 * the draw lists that come out: shapes, sprites, particles, labels and the camera's background. A
 * test places its objects, usually steps the engine, then calls collect(), which refills the
 * fixture's single scene and returns a reference to it. A reference from an earlier collect()
 * therefore shows the contents of the latest one. Expected depths are distances along z from a
 * camera that stands at z = -10.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/cameras/camera.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "frontend/world_scene.h"
#include "support/engine_fixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::PrimitiveShape;
using engine::Vector3;
using frontend::WorldScene;

class WorldScenes : public testing_support::EngineFixture {
protected:
    // The base fixture goes first because GameObject::create() needs a running engine. The depths
    // and the culling expected below depend on this camera position: an object at z = 5 has depth
    // 15.
    void SetUp() override {
        EngineFixture::SetUp();
        auto& cam = GameObject::create("Camera");
        cam.setTag(engine::Camera::mainCameraTag);
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.addComponent<engine::Camera>();
    }
    // The position is set after parenting and as a local one, so `at` is relative to the parent
    // when there is one and a world position otherwise. The returned reference belongs to the
    // created object, which lets a test go on to change the renderer or its transform.
    MeshRenderer& shape(const std::string& name, Vector3 at, Color color = Color::white(), GameObject* parent = nullptr) {
        auto& o = GameObject::create(name);
        if (parent) o.setParent(parent, false);
        o.transform().setLocalPosition(at);
        auto& r = o.addComponent<MeshRenderer>();
        r.color = color;
        return r;
    }
    const WorldScene& collect() {
        scene.collect(e(), 0.5625f);
        return scene;
    }

    // Not owned: the component belongs to the "Camera" object made in SetUp().
    engine::Camera* camera = nullptr;
    WorldScene scene;
};

// The parent is moved, turned about two axes and scaled unevenly, so a pose taken from local
// values would differ from the one expected. The expected pose is read from the child's own
// transform rather than worked out here.
TEST_F(WorldScenes, TakeEveryShownRendererWithItsWorldPoseAndColours) {
    auto& parent = GameObject::create("Parent");
    parent.transform().setPosition({1, 2, 3});
    parent.transform().setRotation(engine::Quaternion::euler(0, 90, 30));
    parent.transform().setLocalScale({2, 1, 3});
    auto& child = shape("Child", {1, 0.5f, 0}, Color{1, 0.5f, 1, 1}, &parent);
    child.shape = PrimitiveShape::Sphere;
    auto material = std::make_shared<engine::Material>("Tint");
    material->setColor(Color{0.5f, 1, 1, 1});
    material->setColor("_EmissionColor", Color{0.1f, 0.2f, 0.3f, 1});
    child.setSharedMaterial(material);
    step();

    const auto& s = collect();
    ASSERT_EQ(s.shapes().size(), 1u);
    const auto& got = s.shapes()[0];
    const engine::Transform& t = child.transform();
    EXPECT_NEAR(Vector3::distance(got.position, t.position()), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::Quaternion::angle(got.rotation, t.rotation()), 0.0f, 0.05f);
    EXPECT_NEAR(Vector3::distance(got.scale, t.lossyScale()), 0.0f, 1e-5f);
    EXPECT_EQ(got.shape, PrimitiveShape::Sphere);
    // The renderer's colour and the material's are multiplied channel by channel: 1 * 0.5, 0.5 *
    // 1, 1 * 1.
    EXPECT_EQ(got.color, (Color{0.5f, 0.5f, 1, 1}));
    EXPECT_EQ(got.emission, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_TRUE(got.lit);
    EXPECT_EQ(s.opaque().size(), 1u);
    // The renderer's own property set wins over its material.
    engine::MaterialPropertyBlock block;
    // Red comes out as 1 only if the material's 0.5 no longer takes part. Green and blue are zero,
    // so the renderer's own tint cannot show in them.
    block.setColor(engine::Material::colorProperty, Color{1, 0, 0, 1});
    child.setPropertyBlock(block);
    EXPECT_EQ(collect().shapes()[0].color, (Color{1, 0, 0, 1}));
}

// Five shapes are made and one remains. The disabled renderer and the one under an inactive parent
// are passed over before the view test, so the culled count covers just the two that are outside
// the view.
TEST_F(WorldScenes, LeaveOutWhatIsHiddenDisabledOrOutOfView) {
    shape("Shown", {0, 0, 0});
    shape("Disabled", {0, 0, 0}).setEnabled(false);
    auto& hiddenParent = GameObject::create("Hidden");
    shape("UnderHidden", {0, 0, 0}, Color::white(), &hiddenParent);
    hiddenParent.setActive(false);
    // With the camera at z = -10 this lies 20 units behind it.
    shape("Behind", {0, 0, -30});
    shape("FarLeft", {-200, 0, 0});
    step();
    const auto& s = collect();
    EXPECT_EQ(s.shapes().size(), 1u);
    EXPECT_EQ(s.culled(), 2u);
}

// An alpha of 0.5 is what sends three of the shapes to the blended list, while the sprite goes
// there as a sprite. Solid keeps full alpha and is the one opaque entry.
TEST_F(WorldScenes, DrawSeeThroughShapesAndSpritesLastInOrderThenFarToNear) {
    shape("Solid", {0, 0, 5});
    shape("Near", {0, 0, 1}, Color{1, 1, 1, 0.5f});
    shape("Far", {0, 0, 9}, Color{1, 1, 1, 0.5f});
    auto& front = shape("InFront", {0, 0, 20}, Color{1, 1, 1, 0.5f});
    // This is the farthest shape, so depth alone would draw it first; the higher sorting order has
    // to move it to the end.
    front.sortingOrder = 1;
    auto& sprite = GameObject::create("Sprite").addComponent<engine::SpriteRenderer>();
    sprite.transform().setPosition({0, 0, 4});
    sprite.sprite = "fx/ring";
    sprite.size = {2, 3};
    step();
    const auto& s = collect();
    ASSERT_EQ(s.blended().size(), 4u);
    std::vector<float> depths;
    // A blended entry holds no depth itself. Its index points into sprites() or shapes() depending
    // on isSprite, so reading the wrong list would give another object's depth.
    for (const auto& b : s.blended()) depths.push_back(b.isSprite ? s.sprites()[b.index].depth : s.shapes()[b.index].depth);
    // Within the default sorting order the far shape (9 + 10), the sprite (4 + 10) and the near
    // shape (1 + 10) run from far to near; then comes the shape of order 1 at 20 + 10.
    EXPECT_EQ(depths, (std::vector<float>{19, 14, 11, 30}));
    // The sprite's size becomes its x and y scale, with z left at 1.
    EXPECT_EQ(s.sprites()[0].scale, (Vector3{2, 3, 1}));
    EXPECT_EQ(s.opaque().size(), 1u);
}

// Mirroring follows the sign of the product of the scales: one negative axis gives -1 and flips
// the shape, two give +1 and cancel out. The indexes below rely on shapes being listed in the
// order they were created.
TEST_F(WorldScenes, MarkUnlitShadersAndMirroredShapes) {
    auto& unlit = shape("Unlit", {0, 0, 0});
    unlit.setSharedMaterial(std::make_shared<engine::Material>("Flat"));
    unlit.sharedMaterial()->shader = "Unlit/Color";
    auto& mirrored = shape("Mirrored", {1, 0, 0});
    mirrored.transform().setLocalScale({-1, 1, 1});
    auto& twice = shape("Twice", {2, 0, 0});
    twice.transform().setLocalScale({-1, -1, 1});
    step();
    const auto& s = collect();
    ASSERT_EQ(s.shapes().size(), 3u);
    EXPECT_FALSE(s.shapes()[0].lit);
    EXPECT_FALSE(s.shapes()[0].mirrored);
    EXPECT_TRUE(s.shapes()[1].mirrored);
    EXPECT_FALSE(s.shapes()[2].mirrored);
}

// Each collect() reads the clear flags and the sky afresh, so a change shows at once without a
// step.
TEST_F(WorldScenes, TheBackgroundIsTheSkyOrTheCamerasColour) {
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color{0.1f, 0.2f, 0.3f, 1};
    EXPECT_EQ(collect().camera()->skyTop, camera->backgroundColor);

    auto sky = std::make_shared<engine::Material>("Sky");
    sky->setColor("_SkyTint", Color{0, 0, 1, 1});
    sky->setColor("_GroundColor", Color{0, 1, 0, 1});
    e().renderSettings().setSkybox(sky);
    EXPECT_EQ(collect().camera()->skyTop, camera->backgroundColor);  // solid colour ignores the sky
    camera->clearFlags = engine::CameraClearFlags::Skybox;
    EXPECT_EQ(collect().camera()->skyTop, (Color{0, 0, 1, 1}));
    EXPECT_EQ(collect().camera()->skyBottom, (Color{0, 1, 0, 1}));

    // With its object inactive there is no main camera to draw from, and the scene reports none.
    camera->gameObject().setActive(false);
    EXPECT_FALSE(collect().camera());
    EXPECT_TRUE(collect().shapes().empty());
}

TEST_F(WorldScenes, ParticlesOfPlayingEmittersAndLabelsOutsideCanvases) {
    auto& emitter = GameObject::create("Sparks").addComponent<engine::ParticleSystem>();
    emitter.emissionRate = 20;
    auto& label = GameObject::create("Damage").addComponent<engine::Text>();
    // The label carries markup, so the comparison of runs further down covers styled text and not
    // just plain characters.
    label.setText("<b>-12</b>");
    auto& canvas = engine::Canvas::create("Hud");
    auto& hudObject = GameObject::create("HudLabel");
    hudObject.setParent(&canvas.gameObject(), false);
    hudObject.addComponent<engine::Text>().setText("Score");
    // The emitter needs simulated time before its rate of 20 yields a particle, so a single frame
    // would not do.
    step(30);
    const auto& s = collect();
    EXPECT_EQ(static_cast<int>(s.particles().size()), emitter.particleCount());
    EXPECT_GT(s.particles().size(), 0u);
    // Two texts exist, but the one under the canvas is not a world label.
    ASSERT_EQ(s.labels().size(), 1u);
    EXPECT_EQ(s.labels()[0].runs, label.runs());
    // A canvas switched off hides its text; the text does not fall into the world.
    canvas.setEnabled(false);
    EXPECT_EQ(collect().labels().size(), 1u);
    // No step follows, so the particles must vanish from the very next collect() and not merely
    // die out with age.
    emitter.stop();
    EXPECT_TRUE(collect().particles().empty());
}

}  // namespace
