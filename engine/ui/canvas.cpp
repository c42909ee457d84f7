/*
 * Fits root canvases to the screen and turns a canvas's subtree into an ordered run of graphics,
 * for drawing and for hit tests. Enabling a canvas enters it in a per-engine registry and fits it;
 * after that the layout phase calls refreshAll, which fits it again once the screen version or the
 * scale factor differs from the last fit. Drawing and raycasting share one depth-first walk that
 * carries pose, group state and a stack of masks down the hierarchy, so both number and order
 * graphics alike. The walk goes in drawing order, and raycast reverses its hits to put the topmost
 * first.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <typeinfo>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/driven_properties.h"
#include "engine/ui/engine_local.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_types.h"

namespace engine {
namespace {

// The enabled canvases of one engine; root canvases re-fit to a changed screen before layout.
struct CanvasRegistry {
    explicit CanvasRegistry(Engine& e) : _engine(e) {}
    Engine& engine() const { return _engine; }
    void attach(const std::shared_ptr<CanvasRegistry>& self) {
        // The handler's copy of the shared pointer keeps the registry alive for as long as the
        // engine holds the handler.
        _engine.addPhaseHandler(FramePhase::Layout, [self] { Canvas::refreshAll(); });
    }

    Engine& _engine;
    std::vector<Ref<Canvas>> canvases;
    // Handed out on each enable and counted up, so a larger number means enabled later; it settles
    // ties in sorting order.
    long nextOrder = 1;
};

// Can be null, so each caller below tests the result before using it.
CanvasRegistry* registry() { return EngineLocal<CanvasRegistry>::tryGet(); }

}  // namespace

RectMask::RectMask() { UiTypes::ensureRegistered(); }

Canvas::Canvas() { UiTypes::ensureRegistered(); }

Canvas& Canvas::create(const std::string& name, int sortingOrder) {
    GameObject& object = GameObject::create(name);
    RectTransform::of(object);
    Canvas& canvas = object.addComponent<Canvas>();
    canvas.setSortingOrder(sortingOrder);
    return canvas;
}

void Canvas::setScaleFactor(float factor) {
    // The fit divides the screen size by this factor, so a refused value must leave the previous
    // one in place.
    if (!(std::isfinite(factor) && factor > 0.0f)) {
        Log::error("Canvas '" + gameObject().name() + "': scale factor " + std::to_string(factor) + " refused");
        return;
    }
    _scaleFactor = factor;
    fit();
}

bool Canvas::isRootCanvas() const {
    // Only enabled canvases count, so switching an ancestor canvas on or off can change the
    // answer; nothing is cached.
    for (const GameObject* o = gameObject().parent(); o; o = o->parent()) {
        if (auto* c = o->getComponent<Canvas>(); c && c->enabled()) return false;
    }
    return true;
}

Canvas& Canvas::rootCanvas() {
    // The climb goes on past the first canvas it finds, so the last one kept is the outermost.
    Canvas* root = this;
    for (GameObject* o = gameObject().parent(); o; o = o->parent()) {
        if (auto* c = o->getComponent<Canvas>(); c && c->enabled()) root = c;
    }
    return *root;
}

bool Canvas::drawsSeparately() const { return _overrideSorting || isRootCanvas(); }

std::vector<Canvas*> Canvas::drawOrder() {
    std::vector<Canvas*> out;
    auto* r = registry();
    if (!r) return out;
    // References to canvases that are gone read as null, and the loop below uses each one without
    // testing it.
    std::erase_if(r->canvases, [](const Ref<Canvas>& c) { return !c; });
    for (const auto& ref : r->canvases) {
        Canvas* c = ref.get();
        if (c->isActiveAndEnabled() && c->drawsSeparately()) out.push_back(c);
    }
    // Sorting orders 0, 0 and -1 with enable orders 2, 1 and 3 come out as -1 first, then the 0
    // enabled first, then the other.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->_sortingOrder != b->_sortingOrder) return a->_sortingOrder < b->_sortingOrder;
        return a->_enableOrder < b->_enableOrder;
    });
    return out;
}

int Canvas::renderOrder() const {
    const auto order = drawOrder();
    auto it = std::find(order.begin(), order.end(), this);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

void Canvas::refreshAll() {
    auto* r = registry();
    if (!r) return;
    std::erase_if(r->canvases, [](const Ref<Canvas>& c) { return !c; });
    // Fitting may enable or disable things; walk a copy.
    const auto canvases = r->canvases;
    for (const auto& ref : canvases) {
        Canvas* c = ref.get();
        // Tested for null again because an earlier fit in this loop may have removed a canvas. A
        // nested canvas leaves fit before recording anything, so one with stale values is tried on
        // each pass and gets fitted once it is a root.
        if (c && c->isActiveAndEnabled() && (c->_fittedScreen != Screen::version() || c->_fittedScale != c->_scaleFactor)) {
            c->fit();
        }
    }
}

void Canvas::fit() {
    // Nested canvases keep their own rectangle, and a scale factor set on them is merely stored.
    if (!hasGameObject() || !isRootCanvas()) return;
    RectTransform& rt = RectTransform::of(gameObject());
    const Vector2 screen = Screen::size();
    rt.setAnchors(Vector2::zero(), Vector2::zero());
    rt.setPivot({0.5f, 0.5f});
    // On a 1920 by 1080 screen with factor 2 the rectangle becomes 960 by 540 units, and the scale
    // of 2 set below brings it back to full size.
    rt.setSizeDelta(screen / _scaleFactor);
    Transform& t = transform();
    t.setLocalRotation(Quaternion::identity());
    t.setLocalScale({_scaleFactor, _scaleFactor, 1.0f});
    // The pivot is the centre, so the canvas sits at the middle of the screen: (960, 540) in the
    // same example.
    t.setPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    // Must follow setPosition, which moved the transform directly rather than through the rect
    // transform.
    rt.adoptTransformPosition();
    rt.removeDriven(*this);
    rt.addDriven(*this, DrivenProperties::Anchors | DrivenProperties::SizeDelta | DrivenProperties::Pivot |
                            DrivenProperties::AnchoredPosition | DrivenProperties::Rotation | DrivenProperties::Scale);
    // Recorded last, as the pair refreshAll compares to decide whether this fit still holds.
    _fittedScreen = Screen::version();
    _fittedScale = _scaleFactor;
}

// Nested canvases need this too, since fit returns before it reaches the rect transform for them.
void Canvas::awake() { RectTransform::of(gameObject()); }

void Canvas::onEnable() {
    if (auto* r = registry()) {
        // A fresh number on every enable moves a canvas that is switched off and on behind the
        // others of equal sorting order.
        _enableOrder = r->nextOrder++;
        r->canvases.push_back(Ref<Canvas>(*this));
    }
    fit();
}

void Canvas::onDisable() {
    if (auto* r = registry()) {
        // Takes out dead references along with this canvas.
        std::erase_if(r->canvases, [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
    }
}

void Canvas::readFields(const Json& fields) {
    ComponentOf::readFields(fields);
    // The base class has written the field without going through setScaleFactor, so the check is
    // repeated. The previous value is already overwritten, hence the fallback to 1.
    if (!(std::isfinite(_scaleFactor) && _scaleFactor > 0.0f)) {
        Log::error("Canvas '" + gameObject().name() + "': scale factor " + std::to_string(_scaleFactor) + " refused");
        _scaleFactor = 1.0f;
    }
    // An inactive canvas is left alone here because onEnable fits it later.
    if (isActiveAndEnabled()) fit();
}

namespace {

// Where a transform sits in the world, carried down the walk so each object costs one step.
struct Pose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 scale = Vector3::one();

    static Pose of(const Transform& t) { return {t.position(), t.rotation(), t.lossyScale()}; }
    Pose child(const Transform& t) const {
        // Same composition as a transform hierarchy: a parent at (100, 50) with scale 2 and no
        // rotation puts a child at local (10, 0) at (120, 50). Scales multiply per component.
        return {position + rotation * Vector3::scale(scale, t.localPosition()), rotation * t.localRotation(),
                Vector3::scale(scale, t.localScale())};
    }
};

// The same test as RectTransform::containsScreenPoint, on a pose worked out already.
bool hits(const Rect& rect, const Pose& pose, Vector2 point) {
    Vector2 local;
    // A point that cannot be mapped onto the rectangle's plane counts as a miss.
    return RectTransform::screenPointToLocal(point, pose.position, pose.rotation, pose.scale, local) && rect.contains(local);
}

// Kept in two forms: rectangle and pose give an exact hit test even when rotated, while the clip
// corners form an upright box for drawing.
struct Mask {
    Rect rect;
    Pose pose;
    // The screen left by this mask and those above it in the canvas.
    Vector2 clipMin;
    Vector2 clipMax;
};

// Per component: the lower of two maximum corners and the upper of two minimum corners bound an
// intersection.
Vector2 lower(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vector2 upper(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

}  // namespace

template <class Visit>
void Canvas::walk(Visit&& visit) const {
    std::vector<Mask> masks;
    // Used as a stack shared by the whole recursion: an object appends its graphics, visits them
    // and cuts them off again before its children run.
    std::vector<Graphic*> graphics;
    std::vector<const CanvasGroup*> groups;  // of the object at hand
    CanvasGroup::State above;
    // Groups above the canvas still apply, so their combined state is worked out once here and
    // handed to the first step.
    if (const GameObject* p = gameObject().parent()) above = CanvasGroup::stateOf(*p);
    // Counts visited graphics over the whole walk: a parent's come before its children's, and
    // siblings follow in order.
    int depth = 0;
    const GameObject* self = &gameObject();
    // The lambda gets itself as an argument because it cannot refer to itself by name while being
    // defined.
    auto go = [&](auto&& recurse, const GameObject& o, const Pose& pose, CanvasGroup::State inherited) -> void {
        // An inactive object ends the walk for everything below it.
        if (!o.activeInHierarchy()) return;
        const RectTransform* rt = nullptr;
        const RectMask* mask = nullptr;
        groups.clear();
        const std::size_t firstGraphic = graphics.size();
        for (const auto& c : o.components()) {
            Component* component = c.get();
            if (component->isDestroyed()) continue;
            // The common kinds by type identity first, to spare them the casts below; a type
            // whose identity is not unique still ends up in the right branch, only slower.
            const std::type_info& type = typeid(*component);
            if (&type == &typeid(RectTransform)) {
                rt = static_cast<const RectTransform*>(component);
            } else if (&type == &typeid(Image) || &type == &typeid(Text) || &type == &typeid(RawImage)) {
                auto* g = static_cast<Graphic*>(component);
                if (g->isActiveAndEnabled()) graphics.push_back(g);
            } else if (auto* g = dynamic_cast<Graphic*>(component)) {
                if (g->isActiveAndEnabled()) graphics.push_back(g);
            } else if (auto* group = dynamic_cast<const CanvasGroup*>(component)) {
                groups.push_back(group);
            } else if (auto* m = dynamic_cast<const RectMask*>(component)) {
                if (m->enabled()) mask = m;
            } else if (auto* canvas = dynamic_cast<const Canvas*>(component)) {
                // A nested canvas that sorts on its own draws its subtree itself.
                if (&o != self && canvas->enabled() && canvas->_overrideSorting) {
                    // Graphics listed before the canvas component were gathered already, yet they
                    // belong to the nested canvas as well.
                    graphics.resize(firstGraphic);
                    return;
                }
            }
        }
        // Most objects carry no group and take their parent's state as it is.
        const CanvasGroup::State state = groups.empty() ? inherited : CanvasGroup::combine(groups, inherited);
        const Rect rect = rt ? rt->rect() : Rect{};
        if (mask && rt) {
            const Rect onScreen = RectTransform::screenRect(rect, pose.position, pose.rotation, pose.scale);
            Vector2 clipMin = onScreen.min(), clipMax = onScreen.max();
            if (!masks.empty()) {
                // Masks covering 0 to 100 and 60 to 140 on an axis leave 60 to 100. With 120 to
                // 200 instead, the minimum is 120 and the maximum 100, which marks an empty
                // region.
                clipMin = upper(masks.back().clipMin, clipMin);
                clipMax = lower(masks.back().clipMax, clipMax);
            }
            // Pushed before the visits below, so a mask also clips graphics on its own object.
            masks.push_back({rect, pose, clipMin, clipMax});
        }
        // The mask stack is passed by reference and changes as the walk goes on, so a visitor must
        // copy what it wants to keep.
        for (std::size_t i = firstGraphic; i < graphics.size(); ++i) visit(*graphics[i], state, masks, pose, rect, depth++);
        graphics.resize(firstGraphic);
        for (const auto& child : o.children()) recurse(recurse, *child, pose.child(child->transform()), state);
        // The condition must match the one for the push, or siblings would inherit this mask or
        // lose an outer one.
        if (mask && rt) masks.pop_back();
    };
    go(go, *self, Pose::of(self->transform()), above);
}

void Canvas::raycast(Vector2 point, std::vector<RaycastResult>& out) const {
    if (!isActiveAndEnabled()) return;
    // Hits already in the list stay where they are. With two present and A, B, C appended, the
    // result is those two, then C, B, A.
    const std::size_t first = out.size();
    Ref<Canvas> self(const_cast<Canvas&>(*this));
    walk([&](Graphic& g, const CanvasGroup::State& state, const std::vector<Mask>& masks, const Pose& pose, const Rect& rect,
             int depth) {
        // The cheap flags come before any geometry.
        if (!g.raycastTarget() || !state.blocksRaycasts) return;
        // Each mask is tested in its own pose rather than by the clip box, so the corners around a
        // rotated mask do not count as hits.
        for (const Mask& m : masks) {
            if (!hits(m.rect, m.pose, point)) return;
        }
        // The graphic's own shape can only narrow its rectangle, as it is asked after the
        // rectangle is hit.
        if (!hits(rect, pose, point) || !g.raycastShape(point)) return;
        RaycastResult hit;
        hit.gameObject = Ref<GameObject>(g.gameObject());
        hit.graphic = Ref<Graphic>(g);
        hit.canvas = self;
        hit.sortingOrder = _sortingOrder;
        hit.depth = depth;
        hit.screenPosition = point;
        out.push_back(std::move(hit));
    });
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

std::vector<Canvas::DrawnGraphic> Canvas::graphicsInDrawOrder() const {
    std::vector<DrawnGraphic> out;
    if (!isActiveAndEnabled()) return out;
    // Masks above a canvas that sorts on its own still clip what it draws.
    bool clippedAbove = false;
    constexpr float far = std::numeric_limits<float>::infinity();
    // An infinite box clips nothing, so it is a neutral start for the intersections.
    Vector2 aboveMin{-far, -far}, aboveMax{far, far};
    // Starts at the parent because the walk handles a mask on the canvas object itself.
    for (const GameObject* o = gameObject().parent(); o; o = o->parent()) {
        const auto* mask = o->getComponent<RectMask>();
        const auto* maskRect = mask && mask->enabled() ? o->getComponent<RectTransform>() : nullptr;
        if (!maskRect) continue;
        const Rect r = maskRect->screenRect();
        aboveMin = upper(aboveMin, r.min());
        aboveMax = lower(aboveMax, r.max());
        clippedAbove = true;
    }
    walk([&](Graphic& g, const CanvasGroup::State& state, const std::vector<Mask>& masks, const Pose&, const Rect&, int) {
        // Without any mask the flag is false and the box stays infinite.
        DrawnGraphic drawn{&g, state.alpha, clippedAbove || !masks.empty(), aboveMin, aboveMax};
        if (!masks.empty()) {
            drawn.clipMin = upper(drawn.clipMin, masks.back().clipMin);
            drawn.clipMax = lower(drawn.clipMax, masks.back().clipMax);
        }
        out.push_back(drawn);
    });
    return out;
}

}  // namespace engine
