/*
 * Collects rebuild requests in a per-engine queue and works them off in the Layout phase. A mark
 * is first moved up to the rectangle whose subtree has to be redone, then stored once. Each
 * rebuild walks that subtree four times: width inputs, width placement, height inputs, height
 * placement. The shared `rebuilding` flag makes marks raised by those steps no-ops, which keeps a
 * layout that resizes its own rectangles from queueing itself again.
 */
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/engine_local.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

struct LayoutQueue {
    explicit LayoutQueue(Engine& e) : _engine(e) {}
    Engine& engine() const { return _engine; }
    void attach(const std::shared_ptr<LayoutQueue>& self) {
        // The handler captures the shared pointer, so the queue lives at least as long as the
        // handler does.
        _engine.addPhaseHandler(FramePhase::Layout, [self] { self->run(); });
    }

    void run();

    Engine& _engine;
    std::vector<Ref<RectTransform>> pending;
    // The enabled layout groups, so that a frame checks their children without searching the world.
    std::vector<Ref<LayoutGroup>> groups;
    bool rebuilding = false;
};

// May be null, so each caller tests it and does nothing, or reports false or 0.
LayoutQueue* queue() { return EngineLocal<LayoutQueue>::tryGet(); }

bool usable(const Component& c) { return !c.isDestroyed() && c.isActiveAndEnabled(); }

bool hasLayoutGroup(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (usable(*c) && dynamic_cast<const LayoutGroup*>(c.get())) return true;
    }
    return false;
}

bool hasController(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (usable(*c) && dynamic_cast<const LayoutController*>(c.get())) return true;
    }
    return false;
}

int depthOf(const GameObject& o) {
    int d = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

// Returns references rather than raw pointers, because a step run on one component may destroy or
// disable another; callers therefore test each one again just before using it.
template <class T>
std::vector<Ref<Component>> componentsOf(const GameObject& o) {
    std::vector<Ref<Component>> out;
    for (const auto& c : o.components()) {
        if (usable(*c) && dynamic_cast<T*>(c.get())) out.emplace_back(*c);
    }
    return out;
}

// Children first: a parent's sizes come from its children's.
template <class Step>
void calculate(GameObject& o, Step step) {
    if (!o.activeInHierarchy()) return;
    // Iterates over its own list of children, as a step deeper down may change the hierarchy.
    const auto children = o.children();
    for (const auto& child : children) {
        if (child->getComponent<RectTransform>()) calculate(*child, step);
    }
    for (const auto& ref : componentsOf<LayoutSource>(o)) {
        if (Component* c = ref.get(); c && usable(*c)) World::guarded([&] { step(*dynamic_cast<LayoutSource*>(c)); });
    }
}

// Parents first, and a rectangle's own size before its children's places.
template <class Step>
void control(GameObject& o, Step step) {
    if (!o.activeInHierarchy()) return;
    const auto controllers = componentsOf<LayoutController>(o);
    // Pass 0 takes the self controllers and pass 1 the rest, so a fitter has settled this
    // rectangle before a group on the same object divides it up.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& ref : controllers) {
            Component* c = ref.get();
            if (!c || !usable(*c)) continue;
            auto* controller = dynamic_cast<LayoutController*>(c);
            if (controller->isSelfController() == (pass == 0)) World::guarded([&] { step(*controller); });
        }
    }
    const auto children = o.children();
    for (const auto& child : children) {
        if (child->getComponent<RectTransform>()) control(*child, step);
    }
}

void rebuild(RectTransform& root, bool& rebuilding) {
    if (!root.hasGameObject()) return;
    GameObject& o = root.gameObject();
    // A forced rebuild can start inside a running one. Only the outermost call clears the flag; if
    // the inner one did, the remaining outer steps could queue marks again.
    const bool outer = !rebuilding;
    rebuilding = true;
    calculate(o, [](LayoutSource& s) { s.calculateLayoutInputHorizontal(); });
    control(o, [](LayoutController& c) { c.setLayoutHorizontal(); });
    // Heights are measured only after the widths are applied, since a height may depend on the
    // final width, as with wrapped text.
    calculate(o, [](LayoutSource& s) { s.calculateLayoutInputVertical(); });
    control(o, [](LayoutController& c) { c.setLayoutVertical(); });
    if (outer) rebuilding = false;
}

void LayoutQueue::run() {
    Canvas::refreshAll();
    std::erase_if(groups, [](const Ref<LayoutGroup>& g) { return !g; });
    // Iterates over a copy, so a change to the watch list during a check cannot invalidate the
    // loop. The checks run before the batch is taken, so groups that mark themselves here are
    // rebuilt in this same frame.
    for (const auto& group : std::vector<Ref<LayoutGroup>>(groups)) {
        if (LayoutGroup* g = group.get()) g->checkChildren();
    }
    // Parents first; rebuilding one may cover another.
    auto batch = std::move(pending);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    pending.clear();
    // Dead references must go before the sort, whose comparison dereferences both sides.
    std::erase_if(batch, [](const Ref<RectTransform>& r) { return !r; });
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
        return depthOf(a->gameObject()) < depthOf(b->gameObject());
    });
    for (const auto& ref : batch) {
        if (RectTransform* rt = ref.get()) rebuild(*rt, rebuilding);
    }
}

}  // namespace

void LayoutRebuilder::markLayoutForRebuild(RectTransform& rect) {
    auto* q = queue();
    if (!q || q->rebuilding || !rect.hasGameObject() || rect.isDestroyed()) return;
    RectTransform* root = &rect;
    // Climbs only while each next parent has a usable layout group. In a row inside a column, a
    // child's mark ends at the column; a parent without a group stops the climb, even if there is
    // another group above it.
    while (RectTransform* parent = root->parentRect()) {
        if (!hasLayoutGroup(parent->gameObject())) break;
        root = parent;
    }
    // With no group above and no controller of its own, nothing would set a rectangle here, so no
    // rebuild is queued.
    if (root == &rect && !hasController(rect.gameObject())) return;
    for (const auto& p : q->pending) {
        if (p.get() == root) return;
    }
    q->pending.emplace_back(*root);
}

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform& rect) {
    auto* q = queue();
    if (!q) return;
    // Leaves the pending list alone, so a rectangle that was also marked is rebuilt again in the
    // next Layout phase.
    rebuild(rect, q->rebuilding);
}

void LayoutRebuilder::watchChildren(LayoutGroup& group) {
    auto* q = queue();
    if (!q) return;
    for (const auto& g : q->groups) {
        if (g.get() == &group) return;
    }
    q->groups.emplace_back(group);
}

void LayoutRebuilder::unwatchChildren(LayoutGroup& group) {
    // Drops references to destroyed groups along the way.
    if (auto* q = queue()) std::erase_if(q->groups, [&](const Ref<LayoutGroup>& g) { return !g || g.get() == &group; });
}

bool LayoutRebuilder::isRebuilding() {
    auto* q = queue();
    return q && q->rebuilding;
}

int LayoutRebuilder::pendingCount() {
    auto* q = queue();
    return q ? static_cast<int>(q->pending.size()) : 0;
}

}  // namespace engine
