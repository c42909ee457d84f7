/*
 * Flattens the loaded scenes into plain per-frame lists. collect empties the lists, chooses a
 * camera, then sends each scene root through walk, which composes world poses on the way down and
 * sorts components into shapes, sprites, particles and labels. walk and addShape test shapes and
 * sprites against _camera without checking that it is set, so they may run only after collect has
 * filled it. Solid and see-through entries are indices into the shape and sprite lists, so those
 * lists must not be reordered afterwards.
 */
#include "frontend/world_scene.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/cameras/camera.h"
#include "engine/engine.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "engine/rendering/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "frontend/primitive_mesh.h"

namespace frontend {
namespace {

using engine::Color;
using engine::Vector3;

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The order of `names` is their priority: the first property the material has wins, and nullopt
// means it has none of them.
std::optional<Color> materialColor(const engine::Material& m, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (m.properties.hasColor(name)) return m.properties.getColor(name);
    }
    return std::nullopt;
}

float boundingRadius(engine::PrimitiveShape shape) {
    // Built once, on the first call. The enum's numeric value picks the entry, so the entries must
    // keep the enum's order; a value past the end takes the box's radius.
    static const float radii[] = {
        PrimitiveMesh::make(engine::PrimitiveShape::Box).boundingRadius(),
        PrimitiveMesh::make(engine::PrimitiveShape::Sphere).boundingRadius(),
        PrimitiveMesh::make(engine::PrimitiveShape::Cylinder).boundingRadius(),
        PrimitiveMesh::make(engine::PrimitiveShape::Capsule).boundingRadius(),
        PrimitiveMesh::make(engine::PrimitiveShape::Quad).boundingRadius(),
    };
    const auto i = static_cast<std::size_t>(shape);
    return i < std::size(radii) ? radii[i] : radii[0];
}

// Signs are dropped because a negative factor mirrors without shrinking: (-3, 1, 2) gives 3.
float largest(Vector3 s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }

const engine::Camera* pickCamera(engine::Engine& e) {
    if (const engine::Camera* main = e.cameras().mainCamera()) return main;
    for (auto* c : e.world().findObjectsOfType<engine::Camera>()) {
        if (c->enabled()) return c;
    }
    return nullptr;
}

}  // namespace

void WorldScene::collect(engine::Engine& e, float aspect) {
    _camera.reset();
    _shapes.clear();
    _opaque.clear();
    _blended.clear();
    _sprites.clear();
    _particles.clear();
    _labels.clear();
    _culled = 0;

    const engine::Camera* camera = pickCamera(e);
    // The lists are already empty here, so a frame without a camera shows nothing left over from
    // the last one.
    if (!camera) return;
    _camera = CameraView::of(*camera, aspect);
    if (camera->clearFlags == engine::CameraClearFlags::Skybox) {
        if (const auto& sky = e.renderSettings().skybox()) {
            // The ground colour is read only once a top colour is found; without a ground colour
            // the top fills both. With neither, the view's own sky colours stay.
            if (auto top = materialColor(*sky, {"_SkyTint", "_Color", "_Tint"})) {
                _camera->skyTop = *top;
                _camera->skyBottom = materialColor(*sky, {"_GroundColor"}).value_or(*top);
            }
        }
    }

    for (engine::Scene* scene : e.scenes().loadedScenes()) {
        for (const auto& root : scene->roots()) walk(*root, Pose{}, false);
    }

    // Sorting order outranks depth: entries of (order, depth) (1, 20), (0, 5), (0, 9) come out as
    // (0, 9), (0, 5), (1, 20). Full ties may land in either order, as std::sort is not stable.
    std::sort(_blended.begin(), _blended.end(), [this](const Blended& a, const Blended& b) {
        const int orderA = a.isSprite ? _sprites[a.index].sortingOrder : _shapes[a.index].sortingOrder;
        const int orderB = b.isSprite ? _sprites[b.index].sortingOrder : _shapes[b.index].sortingOrder;
        if (orderA != orderB) return orderA < orderB;
        const float depthA = a.isSprite ? _sprites[a.index].depth : _shapes[a.index].depth;
        const float depthB = b.isSprite ? _sprites[b.index].depth : _shapes[b.index].depth;
        return depthA > depthB;
    });
}

void WorldScene::walk(const engine::GameObject& object, const Pose& parent, bool inCanvas) {
    // Returning before the children are visited hides the whole subtree.
    if (!object.activeSelf() || object.isDestroyed()) return;
    const engine::Transform& t = object.transform();
    // The local position is scaled, then rotated, then moved: under an unrotated parent at (10, 0,
    // 0) with scale 2, a child at (1, 0, 0) lands at (12, 0, 0).
    const Pose pose{parent.position + parent.rotation * Vector3::scale(parent.scale, t.localPosition()),
                    parent.rotation * t.localRotation(), Vector3::scale(parent.scale, t.localScale())};

    // A pass of its own, since a Text may precede the Canvas in the same object's list. The flag
    // is a by-value parameter, so it reaches descendants but not siblings.
    for (const auto& c : object.components()) {
        // Text under a canvas is the canvas's to draw, or to hide while the canvas is off.
        if (typeid(*c) == typeid(engine::Canvas) && !c->isDestroyed()) inCanvas = true;
    }
    for (const auto& c : object.components()) {
        const engine::Component* component = c.get();
        if (component->isDestroyed() || !component->enabled()) continue;
        const std::type_info& type = typeid(*component);
        // Matches the exact class only; a class derived from MeshRenderer goes on to the casts
        // below.
        if (&type == &typeid(engine::MeshRenderer)) {
            const auto* r = static_cast<const engine::MeshRenderer*>(component);
            addShape(*r, r->shape, pose);
        } else if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(component)) {
            const Vector3 scale = Vector3::scale(pose.scale, {sprite->size.x, sprite->size.y, 1.0f});
            const Vector3 view = _camera->toView(pose.position);
            // Half the diagonal of a unit square is about 0.7071, so 0.71 times the largest factor
            // encloses the sprite. Culling skips this component alone; the children are still
            // walked and tested themselves.
            if (!_camera->mayShowInView(view, 0.71f * largest(scale))) {
                ++_culled;
                continue;
            }
            Sprite s;
            s.sprite = sprite->sprite;
            s.position = pose.position;
            s.rotation = pose.rotation;
            s.scale = scale;
            s.color = multiply(sprite->color, sprite->findColorProperty(engine::Material::colorProperty).value_or(Color::white()));
            s.flipX = sprite->flipX;
            s.flipY = sprite->flipY;
            s.sortingOrder = sprite->sortingOrder;
            s.depth = view.z;
            _sprites.push_back(std::move(s));
            // Refers to the sprite by index because a pointer would dangle when the vector grows.
            _blended.push_back({true, _sprites.size() - 1});
        } else if (auto* skinned = dynamic_cast<const engine::SkinnedMeshRenderer*>(component)) {
            // Skinned meshes are not loaded yet; their box marks where they stand.
            addShape(*skinned, engine::PrimitiveShape::Mesh, pose);
        } else if (auto* particles = dynamic_cast<const engine::ParticleSystem*>(component)) {
            ParticleModel::build(*particles, pose.position, particles->instanceId(), _particles);
        } else if (auto* text = dynamic_cast<const engine::Text*>(component); text && !inCanvas) {
            Label label;
            label.position = pose.position;
            label.runs = text->runs();
            label.fontSize = text->fontSize();
            // Absolute, so that a mirrored object does not give a negative text size.
            label.scale = std::fabs(pose.scale.y);
            label.color = text->color();
            label.alignment = text->alignment();
            _labels.push_back(std::move(label));
        }
    }
    for (const auto& child : object.children()) walk(*child, pose, inCanvas);
}

void WorldScene::addShape(const engine::Renderer& r, engine::PrimitiveShape shape, const Pose& pose) {
    const Vector3 view = _camera->toView(pose.position);
    if (!_camera->mayShowInView(view, boundingRadius(shape) * largest(pose.scale))) {
        ++_culled;
        return;
    }
    Shape s;
    // Mesh geometry is not drawn here; a box takes its place.
    s.shape = shape == engine::PrimitiveShape::Mesh ? engine::PrimitiveShape::Box : shape;
    s.position = pose.position;
    s.rotation = pose.rotation;
    s.scale = pose.scale;
    s.color = multiply(r.color, r.findColorProperty(engine::Material::colorProperty).value_or(Color::white()));
    s.emission = r.colorProperty("_EmissionColor");
    const engine::Material* material = r.sharedMaterial();
    // rfind from position 0 can match only at the start, making this a prefix test. A renderer
    // without a material counts as lit.
    s.lit = !(material && material->shader.rfind("Unlit", 0) == 0);
    // Chained inequality gives the parity of the negative factors: (-1, 1, 1) and (-1, -1, -1) are
    // mirrored, (-1, -1, 1) is not.
    s.mirrored = ((pose.scale.x < 0.0f) != (pose.scale.y < 0.0f)) != (pose.scale.z < 0.0f);
    s.sortingOrder = r.sortingOrder;
    s.depth = view.z;
    _shapes.push_back(s);
    // Tests the combined alpha, so an opaque renderer colour with a "_Color" alpha of 0.5 is
    // blended. Each shape enters exactly one of the two lists.
    if (s.color.a < 0.999f) _blended.push_back({false, _shapes.size() - 1});
    else _opaque.push_back(_shapes.size() - 1);
}

}  // namespace frontend
