#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/shape_distance.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Documents name colliders by type. Registered here, with the service every program links, so
// that a program that only ever loads them from documents still has them.
const ComponentType<BoxCollider> boxColliderType("BoxCollider");
const ComponentType<SphereCollider> sphereColliderType("SphereCollider");
const ComponentType<CapsuleCollider> capsuleColliderType("CapsuleCollider");

using detail::ConvexShape;
using detail::ShapeDistance;

template <class P, class Q>
bool keyLess(const P& p, const Q& q) {
    return p.idA != q.idA ? p.idA < q.idA : p.idB < q.idB;
}

// A freed place if there is one, else the new one at `size` that `grow` makes.
template <class Grow>
std::uint32_t reuseOrGrow(std::vector<std::uint32_t>& freed, std::size_t size, Grow&& grow) {
    if (freed.empty()) {
        grow();
        return static_cast<std::uint32_t>(size);
    }
    const std::uint32_t at = freed.back();
    freed.pop_back();
    return at;
}

// Keeps what is destroyed while contacts are delivered, so the plain pointers taken for the
// delivery stay good whatever a callback does.
class DestroyedHold {
public:
    explicit DestroyedHold(World& world) : _world(world) { _world.holdDestroyed(); }
    ~DestroyedHold() { _world.releaseDestroyed(); }
    DestroyedHold(const DestroyedHold&) = delete;
    DestroyedHold& operator=(const DestroyedHold&) = delete;

private:
    World& _world;
};

}  // namespace

Physics::Physics() { _layerMatrix.fill(~0u); }

Physics::~Physics() {
    // Transforms that outlive the physics tell it nothing more.
    for (const Watch& w : _watches) {
        if (w.transform) w.transform->setWatcher(nullptr);
    }
}

std::size_t Physics::contactCount() const { return _pairs.size(); }

void Physics::add(Collider& collider) {
    if (collider.isRegistered()) return;
    const std::uint32_t slot = reuseOrGrow(_freeSlots, _entries.size(), [this] {
        _entries.emplace_back();
        _spanOf.emplace_back();
        _queryStates.emplace_back();
    });
    Entry& e = _entries[slot];
    const std::uint32_t generation = e.generation + 1;
    e = Entry{};
    e.generation = generation;
    e.collider = &collider;
    e.id = collider.instanceId();
    e.live = true;
    collider._physicsSlot = slot;
    ++_liveCount;
    _queryStates[slot] = QueryState{};
    _queryStale.push_back({slot, generation});
    if (collider.hasGameObject()) watch(slot, collider.transform());
    mark(slot);
}

void Physics::remove(Collider& collider) {
    if (!collider.isRegistered()) return;
    if (_entries[collider._physicsSlot].pairs > 0) {
        if (auto shared = std::static_pointer_cast<Collider>(collider.weak_from_this().lock())) {
            _departed.push_back(std::move(shared));
        }
    }
    // The pairs this step is telling about may still name it; it stays readable meanwhile.
    if (_stepping) _leftThisStep.push_back(&collider);
    release(collider);
}

void Physics::forget(Collider& collider) {
    std::erase(_leftThisStep, &collider);
    release(collider);
}

void Physics::release(Collider& collider) {
    const auto slot = static_cast<std::uint32_t>(collider._physicsSlot);
    unwatch(slot);
    Entry& e = _entries[slot];
    e.live = false;
    e.collider = nullptr;
    _freeSlots.push_back(slot);
    if (e.inSpans) {
        _spans[_spanOf[slot]].gone = true;
        _spansStale = true;
    }
    _grid.remove(slot);
    collider._physicsSlot = Collider::noSlot;
    --_liveCount;
}

void Physics::watch(std::uint32_t slot, Transform& transform) {
    TransformWatcher* self = this;
    std::uint32_t w;
    if (transform.watcher() == self) {
        w = transform.watchToken();
    } else if (!transform.watcher()) {
        w = reuseOrGrow(_freeWatches, _watches.size(), [this] { _watches.emplace_back(); });
        _watches[w].transform = &transform;
        transform.setWatcher(self, w);
    } else {
        return;  // watched by another: the entry is looked at every time instead
    }
    Entry& e = _entries[slot];
    e.watch = w;
    e.nextInWatch = _watches[w].first;
    _watches[w].first = slot;
}

void Physics::unwatch(std::uint32_t slot) {
    Entry& e = _entries[slot];
    if (e.watch == kNone) return;
    Watch& w = _watches[e.watch];
    std::uint32_t* link = &w.first;
    while (*link != slot) link = &_entries[*link].nextInWatch;
    *link = e.nextInWatch;
    if (w.first == kNone) {
        w.transform->setWatcher(nullptr);
        w.transform = nullptr;
        _freeWatches.push_back(e.watch);
    }
    e.watch = kNone;
    e.nextInWatch = kNone;
}

void Physics::mark(std::uint32_t slot) {
    Entry& e = _entries[slot];
    if (!e.queued) {
        e.queued = true;
        _refresh.push_back({slot, e.generation});
    }
    QueryState& q = _queryStates[slot];
    if (!q.stale) {
        q.stale = true;
        _queryStale.push_back({slot, e.generation});
    }
}

void Physics::colliderChanged(std::size_t slot) { mark(static_cast<std::uint32_t>(slot)); }

void Physics::markWatched(std::uint32_t w) {
    for (std::uint32_t slot = _watches[w].first; slot != kNone; slot = _entries[slot].nextInWatch) mark(slot);
}

void Physics::poseChanged(std::uint32_t token) { markWatched(token); }

void Physics::layerChanged(std::uint32_t token) { markWatched(token); }

void Physics::transformGone(std::uint32_t token) {
    // Its entries are read afresh from now on, as nothing tells about them any more.
    for (std::uint32_t slot = _watches[token].first; slot != kNone;) {
        Entry& e = _entries[slot];
        const std::uint32_t next = e.nextInWatch;
        e.watch = kNone;
        e.nextInWatch = kNone;
        mark(slot);
        slot = next;
    }
    _watches[token] = Watch{};
    _freeWatches.push_back(token);
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= layerCount || b < 0 || b >= layerCount) {
        Log::error("ignoreLayerCollision: layers must be in 0..31, got " + std::to_string(a) + " and " +
                   std::to_string(b));
        return;
    }
    const std::uint32_t bitA = 1u << a, bitB = 1u << b;
    if (ignore) {
        _layerMatrix[a] &= ~bitB;
        _layerMatrix[b] &= ~bitA;
    } else {
        _layerMatrix[a] |= bitB;
        _layerMatrix[b] |= bitA;
    }
    _retestAll = true;
}

bool Physics::layersCollide(int a, int b) const {
    if (a < 0 || a >= layerCount || b < 0 || b >= layerCount) return false;
    return (_layerMatrix[a] & (1u << b)) != 0;
}

bool Physics::layerAllowed(int layer, int mask) const {
    return (static_cast<std::uint32_t>(mask) & (1u << layer)) != 0;
}

void Physics::step() {
    if (_stepping) return;
    _stepping = true;
    // Those that left before this step stay readable until this step has told the others.
    _departing = std::move(_departed);
    _departed.clear();
    World::guarded([&] {
        compactSpans();
        refreshEntries();
        sortSpans();
        findContacts();
        mergePairs();
        _retestAll = false;
        deliverEvents();
    });
    _leftThisStep.clear();
    _departing.clear();
    _stepping = false;
}

void Physics::refreshEntries() {
    _entering.clear();
    if (++_refreshRound == 0) {
        for (Entry& e : _entries) e.visited = 0;
        _refreshRound = 1;
    }
    if (_retestAll) {
        for (std::uint32_t slot = 0; slot < _entries.size(); ++slot) {
            Entry& e = _entries[slot];
            if (!e.live || e.queued) continue;
            e.queued = true;
            _refresh.push_back({slot, e.generation});
        }
    }
    // Kept in place as it goes, so a failure part way leaves every entry not yet seen listed.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _refresh.size(); ++i) {
        const Queued q = _refresh[i];
        Entry& e = _entries[q.slot];
        if (!e.live || e.generation != q.generation || !e.queued || e.visited == _refreshRound) continue;
        e.visited = _refreshRound;
        if (!e.inSpans) _entering.push_back(q.slot);
        refresh(q.slot);
        // Looked at again next step: what this step changed or moved, as its flags and bounds go
        // back; a shape that never equals itself, as it counts as changed every time; and what no
        // watch tells about.
        if (e.changed || e.sweptBounds || !(e.shape == e.shape) || e.watch == kNone) _refresh[kept++] = q;
        else e.queued = false;
    }
    _refresh.resize(kept);
    // Queries bring their view up to date only when one runs; without them the list of what they
    // are to look at again would grow with every collider that comes and goes.
    if (_queryStale.size() > 2 * _liveCount + 256) pruneQueryStale();
}

void Physics::refresh(std::uint32_t slot) {
    Entry& e = _entries[slot];
    const Collider& c = *e.collider;
    const ConvexShape shape = c.worldShape();
    const GameObject& object = c.gameObject();
    const int layer = object.layer();
    const bool trigger = c.isTrigger;
    const bool sameShape = e.hasShape && shape == e.shape;
    const bool triggerChanged = trigger != e.trigger;
    const bool wasChanged = e.changed;
    e.changed = _retestAll || !sameShape || layer != e.layer || triggerChanged;
    e.object = &object;
    e.layer = layer;
    e.trigger = trigger;
    // Unmoved since a step that did not move it either: the bounds stand.
    if (sameShape && !e.sweptBounds) {
        e.motion = Vector3::zero();
        if (e.inSpans && (triggerChanged || wasChanged != e.changed)) {
            _spans[_spanOf[slot]].trigger = trigger;
            _spans[_spanOf[slot]].changed = e.changed;
        }
        return;
    }
    e.motion = e.hasShape ? shape.center - e.shape.center : Vector3::zero();
    e.shape = shape;
    e.hasShape = true;
    e.sweptBounds = e.motion != Vector3::zero();
    e.shape.swept(-e.motion).bounds(e.lo, e.hi);
    if (e.inSpans) {
        Span& span = _spans[_spanOf[slot]];
        span.lo = e.lo;
        span.hi = e.hi;
        span.trigger = trigger;
        span.changed = e.changed;
    }
}

void Physics::compactSpans() {
    if (!_spansStale) return;
    _spansStale = false;
    auto gone = [](const Span& s) { return s.gone; };
    const auto first = std::find_if(_spans.begin(), _spans.end(), gone);
    const auto from = static_cast<std::size_t>(first - _spans.begin());
    _spans.erase(std::remove_if(first, _spans.end(), gone), _spans.end());
    indexSpans(from);
}

void Physics::indexSpans(std::size_t from) {
    for (std::size_t i = from; i < _spans.size(); ++i) _spanOf[_spans[i].slot] = static_cast<std::uint32_t>(i);
}

void Physics::sortSpans() {
    // Nearly sorted from the last step: an insertion sort moves only what overtook something.
    for (std::size_t i = 1; i < _spans.size(); ++i) {
        if (!(_spans[i].lo.z < _spans[i - 1].lo.z)) continue;
        const Span moving = _spans[i];
        std::size_t j = i;
        while (j > 0 && moving.lo.z < _spans[j - 1].lo.z) {
            _spans[j] = _spans[j - 1];
            _spanOf[_spans[j].slot] = static_cast<std::uint32_t>(j);
            --j;
        }
        _spans[j] = moving;
        _spanOf[moving.slot] = static_cast<std::uint32_t>(j);
    }
    // Newcomers in the order of their slots, as a walk over every slot would find them.
    std::sort(_entering.begin(), _entering.end());
    const std::size_t sorted = _spans.size();
    for (const std::uint32_t slot : _entering) {
        Entry& e = _entries[slot];
        if (!e.live || e.inSpans) continue;
        e.inSpans = true;
        _spans.push_back(Span{e.lo, e.hi, slot, e.trigger, e.changed, false});
    }
    _entering.clear();
    if (_spans.size() == sorted) return;
    auto byZ = [](const Span& a, const Span& b) { return a.lo.z < b.lo.z; };
    const auto middle = _spans.begin() + static_cast<std::ptrdiff_t>(sorted);
    std::sort(middle, _spans.end(), byZ);
    std::inplace_merge(_spans.begin(), middle, _spans.end(), byZ);
    indexSpans(0);
}

void Physics::findContacts() {
    _contacts.clear();
    if (!sweepFromChanged()) sweepAll();
    std::sort(_contacts.begin(), _contacts.end(), [](const Contact& x, const Contact& y) { return keyLess(x, y); });
}

void Physics::considerPair(const Span& a, const Span& b) {
    // Neither changed: the pair keeps the last step's answer (see mergePairs).
    if ((!a.trigger && !b.trigger) || (!a.changed && !b.changed)) return;
    if (b.lo.x > a.hi.x || b.hi.x < a.lo.x || b.lo.y > a.hi.y || b.hi.y < a.lo.y) return;
    const Entry& ea = _entries[a.slot];
    const Entry& eb = _entries[b.slot];
    if (ea.object == eb.object || !layersCollide(ea.layer, eb.layer)) return;
    if (ea.id < eb.id) testPair(ea, eb, a.slot, b.slot);
    else testPair(eb, ea, b.slot, a.slot);
}

void Physics::sweepAll() {
    const std::size_t n = _spans.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Span& a = _spans[i];
        for (std::size_t j = i + 1; j < n && _spans[j].lo.z <= a.hi.z; ++j) considerPair(a, _spans[j]);
    }
}

bool Physics::sweepFromChanged() {
    // The same pairs as the full sweep, met from the spans that changed only: most stand still.
    // That needs the spans truly sorted, which a bound that is not a number can spoil.
    const std::size_t n = _spans.size();
    _reach.resize(n);
    _changedSpans.resize(n);
    std::size_t changed = 0;
    float reach = -Mathf::infinity;
    for (std::size_t k = 0; k < n; ++k) {
        const Span& s = _spans[k];
        if (std::isnan(s.lo.z) || std::isnan(s.hi.z)) return false;
        reach = std::max(reach, s.hi.z);
        _reach[k] = reach;  // the farthest any span up to here reaches along z
        _changedSpans[changed] = static_cast<std::uint32_t>(k);
        changed += s.changed ? 1 : 0;
    }
    if (changed * 2 > n) return false;
    // Looking back past a long span can cost more than the full sweep; then that runs instead.
    std::size_t budget = n + 64;
    for (std::size_t m = 0; m < changed; ++m) {
        const std::size_t k = _changedSpans[m];
        const Span& c = _spans[k];
        // Earlier spans that reach it; the changed ones among them meet it on their own way on.
        for (std::size_t i = k; i-- > 0 && _reach[i] >= c.lo.z;) {
            if (--budget == 0) {
                _contacts.clear();
                return false;
            }
            const Span& a = _spans[i];
            if (!a.changed && c.lo.z <= a.hi.z) considerPair(a, c);
        }
        for (std::size_t j = k + 1; j < n && _spans[j].lo.z <= c.hi.z; ++j) considerPair(c, _spans[j]);
    }
    return true;
}

const Physics::Pair* Physics::findPair(std::uint64_t idA, std::uint64_t idB) const {
    const Contact key{idA, idB, 0, 0, false};
    auto it = std::lower_bound(_pairs.begin(), _pairs.end(), key,
                               [](const Pair& p, const Contact& k) { return keyLess(p, k); });
    return it != _pairs.end() && it->idA == idA && it->idB == idB ? &*it : nullptr;
}

void Physics::testPair(const Entry& a, const Entry& b, std::uint32_t slotA, std::uint32_t slotB) {
    auto touch = [&](bool overlapping) { _contacts.push_back(Contact{a.id, b.id, slotA, slotB, overlapping}); };
    const bool overlapping = ShapeDistance::touching(a.shape, b.shape);
    if (overlapping) {
        touch(true);
        return;
    }
    // Only a new contact may be found along the way; an old one ends once they stand apart.
    if (findPair(a.id, b.id)) return;
    const Vector3 relative = a.motion - b.motion;
    if (relative == Vector3::zero()) return;
    if (ShapeDistance::touching(a.shape.swept(-relative), b.shape)) touch(false);
}

bool Physics::unchanged(const Pair& p) const {
    const Entry& a = _entries[p.slotA];
    const Entry& b = _entries[p.slotB];
    return a.live && b.live && a.generation == p.generationA && b.generation == p.generationB && !a.changed &&
           !b.changed;
}

void Physics::mergePairs() {
    _nextPairs.clear();
    _ended.clear();
    auto carry = [this](const Pair& p, bool overlapping) {
        Pair next = p;
        next.stayA = p.enteredA;
        next.stayB = p.enteredB;
        next.overlapping = overlapping;
        _nextPairs.push_back(next);
    };
    std::size_t i = 0, j = 0;
    while (i < _pairs.size() || j < _contacts.size()) {
        const bool takeOld = j == _contacts.size() || (i < _pairs.size() && keyLess(_pairs[i], _contacts[j]));
        const bool takeNew = i == _pairs.size() || (j < _contacts.size() && keyLess(_contacts[j], _pairs[i]));
        if (takeOld) {
            // Not tested this step: two that stood still touch as they did where they stood.
            const Pair& p = _pairs[i++];
            if (unchanged(p) && p.overlapping) carry(p, true);
            else _ended.push_back(p);
        } else if (takeNew) {
            const Contact& c = _contacts[j++];
            Pair p;
            p.idA = c.idA;
            p.idB = c.idB;
            p.slotA = c.slotA;
            p.slotB = c.slotB;
            p.generationA = _entries[c.slotA].generation;
            p.generationB = _entries[c.slotB].generation;
            p.overlapping = c.overlapping;
            _nextPairs.push_back(p);
        } else {
            const Contact& c = _contacts[j++];
            Pair p = _pairs[i++];
            p.slotA = c.slotA;
            p.slotB = c.slotB;
            p.generationA = _entries[c.slotA].generation;
            p.generationB = _entries[c.slotB].generation;
            carry(p, c.overlapping);
        }
    }
    for (const Pair& p : _pairs) _entries[p.slotA].pairs = _entries[p.slotB].pairs = 0;
    for (const Pair& p : _nextPairs) {
        ++_entries[p.slotA].pairs;
        ++_entries[p.slotB].pairs;
    }
    _pairs.swap(_nextPairs);
}

bool Physics::isLive(const Collider* c) { return c && c->isRegistered() && !c->isDestroyed(); }

Collider* Physics::colliderOf(std::uint32_t slot, std::uint32_t generation, std::uint64_t id) const {
    const Entry& e = _entries[slot];
    if (e.live && e.generation == generation) return e.collider;
    // Left since the pair was made: still there, until its leaving has been told.
    for (const auto& c : _departing) {
        if (c->instanceId() == id) return c.get();
    }
    for (const auto& c : _departed) {
        if (c->instanceId() == id) return c.get();
    }
    for (Collider* c : _leftThisStep) {
        if (c->instanceId() == id) return c;
    }
    return nullptr;
}

void Physics::deliver(Collider* self, Collider* other, Event event) {
    if (!self || !other || self->isDestroyed() || !self->hasGameObject()) return;
    const GameObject& object = self->gameObject();
    if (object.isDestroyed()) return;
    // Components whose callback for the event is the empty default are passed by; most objects
    // have none that does anything with a stay.
    const unsigned idle = 1u << (event == Event::Enter ? 3 : event == Event::Stay ? 4 : 5);
    auto hears = [idle](const Component& c) { return c.isActiveAndEnabled() && (c._idlePhases & idle) == 0; };
    const auto& components = object.components();
    if (std::none_of(components.begin(), components.end(), [&](const auto& c) { return hears(*c); })) return;
    // A copy, as a callback may add or remove components; steps do not nest, so one buffer serves.
    _listeners.clear();
    for (const auto& c : components) _listeners.push_back(c.get());
    for (Component* c : _listeners) {
        if (!hears(*c)) continue;
        World::guarded([&] {
            switch (event) {
                case Event::Enter: c->onTriggerEnter(*other); break;
                case Event::Stay: c->onTriggerStay(*other); break;
                case Event::Exit: c->onTriggerExit(*other); break;
            }
        });
    }
    _listeners.clear();
}

void Physics::deliverEvents() {
    // Nothing destroyed during the delivery is freed before it ends, so the colliders and
    // components it names by plain pointers stay readable. Callbacks cannot reach the pair lists,
    // so indexes and references into them hold.
    const DestroyedHold hold(Engine::current().world());
    for (const Pair& p : _ended) {
        Collider* a = colliderOf(p.slotA, p.generationA, p.idA);
        Collider* b = colliderOf(p.slotB, p.generationB, p.idB);
        if (p.enteredA) deliver(a, b, Event::Exit);
        if (p.enteredB) deliver(b, a, Event::Exit);
    }
    _ended.clear();
    for (Pair& p : _pairs) {
        if (p.enteredA && p.enteredB) continue;
        Collider* a = colliderOf(p.slotA, p.generationA, p.idA);
        Collider* b = colliderOf(p.slotB, p.generationB, p.idB);
        if (!p.enteredA && isLive(a) && isLive(b)) {
            p.enteredA = true;
            deliver(a, b, Event::Enter);
        }
        if (!p.enteredB && isLive(a) && isLive(b)) {
            p.enteredB = true;
            deliver(b, a, Event::Enter);
        }
    }
    for (const Pair& p : _pairs) {
        if (!p.stayA && !p.stayB) continue;
        Collider* a = colliderOf(p.slotA, p.generationA, p.idA);
        Collider* b = colliderOf(p.slotB, p.generationB, p.idB);
        if (p.stayA && isLive(a) && isLive(b)) deliver(a, b, Event::Stay);
        if (p.stayB && isLive(a) && isLive(b)) deliver(b, a, Event::Stay);
    }
}

}  // namespace engine
