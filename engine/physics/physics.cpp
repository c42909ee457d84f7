#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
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

bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool boxesMeet(Vector3 aLo, Vector3 aHi, Vector3 bLo, Vector3 bHi) {
    return aLo.x <= bHi.x && aHi.x >= bLo.x && aLo.y <= bHi.y && aHi.y >= bLo.y && aLo.z <= bHi.z && aHi.z >= bLo.z;
}

}  // namespace

struct Physics::Entry {
    Collider* collider = nullptr;  // set while registered; a collider leaves before it goes
    std::weak_ptr<Collider> weak;
    std::uint64_t id = 0;
    std::uint32_t generation = 0;
    bool live = false;
    bool inSpans = false;
    std::uint32_t span = 0;  // its place in the broad phase, once in it
    bool hasShape = false;
    bool changed = true;  // since the last step: shape, place, layer or trigger flag
    bool trigger = false;
    bool sweptBounds = false;
    int layer = 0;
    const GameObject* object = nullptr;
    ConvexShape shape;
    Vector3 motion;  // of the shape's centre since the last step
    Vector3 lo, hi;  // bounds over the step's movement
};

// A collider's extent in the broad phase, kept sorted along z (the course's length) from step
// to step, so a step re-sorts only what moved.
struct Physics::Span {
    Vector3 lo, hi;
    std::uint32_t slot;
    std::uint32_t generation;
    bool trigger;
    bool changed;
};

struct Physics::Pair {
    std::uint64_t idA = 0, idB = 0;  // idA < idB
    std::weak_ptr<Collider> a, b;
    // Where the two were registered when the pair was last tested.
    std::uint32_t slotA = 0, slotB = 0, generationA = 0, generationB = 0;
    bool enteredA = false, enteredB = false;
    // Each side had entered before this step: it hears a stay.
    bool stayA = false, stayB = false;
    // The shapes overlap where they stand, not only along the way.
    bool overlapping = false;
};

struct Physics::Contact {
    std::uint64_t idA, idB;
    std::uint32_t slotA, slotB;
    bool overlapping;
};

namespace {

template <class P, class Q>
bool keyLess(const P& p, const Q& q) {
    return p.idA != q.idA ? p.idA < q.idA : p.idB < q.idB;
}

}  // namespace

Physics::Physics() { _layerMatrix.fill(~0u); }

Physics::~Physics() = default;

std::size_t Physics::contactCount() const { return _pairs.size(); }

void Physics::add(Collider& collider) {
    if (collider.isRegistered()) return;
    std::uint32_t slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_entries.size());
        _entries.emplace_back();
    }
    Entry& e = _entries[slot];
    const std::uint32_t generation = e.generation + 1;
    e = Entry{};
    e.generation = generation;
    e.collider = &collider;
    e.weak = std::static_pointer_cast<Collider>(collider.weak_from_this().lock());
    e.id = collider.instanceId();
    e.live = true;
    collider._physicsSlot = slot;
    ++_liveCount;
}

void Physics::remove(Collider& collider) {
    if (!collider.isRegistered()) return;
    const std::uint64_t id = collider.instanceId();
    const bool touching =
        std::any_of(_pairs.begin(), _pairs.end(), [id](const Pair& p) { return p.idA == id || p.idB == id; });
    if (touching) {
        if (auto shared = _entries[collider._physicsSlot].weak.lock()) _departed.push_back(std::move(shared));
    }
    release(collider);
}

void Physics::forget(Collider& collider) { release(collider); }

void Physics::release(Collider& collider) {
    const std::size_t slot = collider._physicsSlot;
    Entry& e = _entries[slot];
    e.live = false;
    e.collider = nullptr;
    e.weak.reset();
    _freeSlots.push_back(static_cast<std::uint32_t>(slot));
    _spansStale = _spansStale || e.inSpans;
    collider._physicsSlot = Collider::noSlot;
    --_liveCount;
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
    auto departed = std::move(_departed);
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
    _stepping = false;
}

void Physics::refreshEntries() {
    for (Entry& e : _entries) {
        if (!e.live) continue;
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
                _spans[e.span].trigger = trigger;
                _spans[e.span].changed = e.changed;
            }
            continue;
        }
        e.motion = e.hasShape ? shape.center - e.shape.center : Vector3::zero();
        e.shape = shape;
        e.hasShape = true;
        e.sweptBounds = e.motion != Vector3::zero();
        e.shape.swept(-e.motion).bounds(e.lo, e.hi);
        if (e.inSpans) {
            Span& span = _spans[e.span];
            span.lo = e.lo;
            span.hi = e.hi;
            span.trigger = trigger;
            span.changed = e.changed;
        }
    }
}

void Physics::compactSpans() {
    if (!_spansStale) return;
    _spansStale = false;
    std::erase_if(_spans, [this](const Span& s) {
        const Entry& e = _entries[s.slot];
        return !e.live || e.generation != s.generation;
    });
    indexSpans(0);
}

void Physics::indexSpans(std::size_t from) {
    for (std::size_t i = from; i < _spans.size(); ++i) _entries[_spans[i].slot].span = static_cast<std::uint32_t>(i);
}

void Physics::sortSpans() {
    // Nearly sorted from the last step: an insertion sort moves only what overtook something.
    for (std::size_t i = 1; i < _spans.size(); ++i) {
        if (!(_spans[i].lo.z < _spans[i - 1].lo.z)) continue;
        const Span moving = _spans[i];
        std::size_t j = i;
        while (j > 0 && moving.lo.z < _spans[j - 1].lo.z) {
            _spans[j] = _spans[j - 1];
            _entries[_spans[j].slot].span = static_cast<std::uint32_t>(j);
            --j;
        }
        _spans[j] = moving;
        _entries[moving.slot].span = static_cast<std::uint32_t>(j);
    }
    const std::size_t sorted = _spans.size();
    for (std::uint32_t slot = 0; slot < _entries.size(); ++slot) {
        Entry& e = _entries[slot];
        if (!e.live || e.inSpans) continue;
        e.inSpans = true;
        _spans.push_back(Span{e.lo, e.hi, slot, e.generation, e.trigger, e.changed});
    }
    if (_spans.size() == sorted) return;
    auto byZ = [](const Span& a, const Span& b) { return a.lo.z < b.lo.z; };
    const auto middle = _spans.begin() + static_cast<std::ptrdiff_t>(sorted);
    std::sort(middle, _spans.end(), byZ);
    std::inplace_merge(_spans.begin(), middle, _spans.end(), byZ);
    indexSpans(0);
}

void Physics::findContacts() {
    _contacts.clear();
    const std::size_t n = _spans.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Span& a = _spans[i];
        for (std::size_t j = i + 1; j < n && _spans[j].lo.z <= a.hi.z; ++j) {
            const Span& b = _spans[j];
            // Neither changed: the pair keeps the last step's answer (see mergePairs).
            if ((!a.trigger && !b.trigger) || (!a.changed && !b.changed)) continue;
            if (b.lo.x > a.hi.x || b.hi.x < a.lo.x || b.lo.y > a.hi.y || b.hi.y < a.lo.y) continue;
            const Entry& ea = _entries[a.slot];
            const Entry& eb = _entries[b.slot];
            if (ea.object == eb.object || !layersCollide(ea.layer, eb.layer)) continue;
            if (ea.id < eb.id) testPair(ea, eb, a.slot, b.slot);
            else testPair(eb, ea, b.slot, a.slot);
        }
    }
    std::sort(_contacts.begin(), _contacts.end(), [](const Contact& x, const Contact& y) { return keyLess(x, y); });
}

const Physics::Pair* Physics::findPair(std::uint64_t idA, std::uint64_t idB) const {
    const Contact key{idA, idB, 0, 0, false};
    auto it = std::lower_bound(_pairs.begin(), _pairs.end(), key,
                               [](const Pair& p, const Contact& k) { return keyLess(p, k); });
    return it != _pairs.end() && it->idA == idA && it->idB == idB ? &*it : nullptr;
}

void Physics::testPair(const Entry& a, const Entry& b, std::uint32_t slotA, std::uint32_t slotB) {
    const Pair* before = findPair(a.id, b.id);
    auto touch = [&](bool overlapping) { _contacts.push_back(Contact{a.id, b.id, slotA, slotB, overlapping}); };
    const bool overlapping = ShapeDistance::touching(a.shape, b.shape);
    if (overlapping) {
        touch(true);
        return;
    }
    // Only a new contact may be found along the way; an old one ends once they stand apart.
    if (before) return;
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
    auto carry = [this](Pair&& p, bool overlapping) {
        p.stayA = p.enteredA;
        p.stayB = p.enteredB;
        p.overlapping = overlapping;
        _nextPairs.push_back(std::move(p));
    };
    std::size_t i = 0, j = 0;
    while (i < _pairs.size() || j < _contacts.size()) {
        const bool takeOld = j == _contacts.size() || (i < _pairs.size() && keyLess(_pairs[i], _contacts[j]));
        const bool takeNew = i == _pairs.size() || (j < _contacts.size() && keyLess(_contacts[j], _pairs[i]));
        if (takeOld) {
            // Not tested this step: two that stood still touch as they did where they stood.
            Pair& p = _pairs[i++];
            if (unchanged(p) && p.overlapping) carry(std::move(p), true);
            else _ended.push_back(std::move(p));
        } else if (takeNew) {
            const Contact& c = _contacts[j++];
            Pair p;
            p.idA = c.idA;
            p.idB = c.idB;
            p.a = _entries[c.slotA].weak;
            p.b = _entries[c.slotB].weak;
            p.slotA = c.slotA;
            p.slotB = c.slotB;
            p.generationA = _entries[c.slotA].generation;
            p.generationB = _entries[c.slotB].generation;
            p.overlapping = c.overlapping;
            _nextPairs.push_back(std::move(p));
        } else {
            const Contact& c = _contacts[j++];
            Pair& p = _pairs[i++];
            p.slotA = c.slotA;
            p.slotB = c.slotB;
            p.generationA = _entries[c.slotA].generation;
            p.generationB = _entries[c.slotB].generation;
            carry(std::move(p), c.overlapping);
        }
    }
    _pairs.swap(_nextPairs);
}

bool Physics::isLive(const std::shared_ptr<Collider>& c) { return c && c->isRegistered() && !c->isDestroyed(); }

void Physics::deliver(const std::shared_ptr<Collider>& self, const std::shared_ptr<Collider>& other, Event event) {
    if (!self || !other || self->isDestroyed() || !self->hasGameObject()) return;
    const GameObject& object = self->gameObject();
    if (object.isDestroyed()) return;
    // A copy, as a callback may add or remove components; steps do not nest, so one buffer serves.
    _listeners.assign(object.components().begin(), object.components().end());
    for (const auto& c : _listeners) {
        if (!c->isActiveAndEnabled()) continue;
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
    // Callbacks cannot reach the pair lists, so indexes and references into them hold.
    for (const Pair& p : _ended) {
        const auto a = p.a.lock(), b = p.b.lock();
        if (p.enteredA) deliver(a, b, Event::Exit);
        if (p.enteredB) deliver(b, a, Event::Exit);
    }
    _ended.clear();
    for (Pair& p : _pairs) {
        if (p.enteredA && p.enteredB) continue;
        const auto a = p.a.lock(), b = p.b.lock();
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
        const auto a = p.a.lock(), b = p.b.lock();
        if (p.stayA && isLive(a) && isLive(b)) deliver(a, b, Event::Stay);
        if (p.stayB && isLive(a) && isLive(b)) deliver(b, a, Event::Stay);
    }
}

std::vector<RaycastHit> Physics::sphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int layerMask, QueryTriggers triggers) const {
    if (!finite(origin) || !finite(direction) || !std::isfinite(radius) || radius < 0.0f ||
        std::isnan(maxDistance) || maxDistance < 0.0f || direction.sqrMagnitude() <= 1e-12f) {
        Log::error("sphereCastAll: needs a finite origin, a non-zero direction, and a radius and distance of at "
                   "least 0");
        return {};
    }
    const Vector3 dir = direction / direction.magnitude();
    const bool bounded = std::isfinite(maxDistance);
    Vector3 lo, hi;
    if (bounded) {
        const Vector3 end = origin + dir * maxDistance;
        const Vector3 r{radius, radius, radius};
        lo = Vector3::min(origin, end) - r;
        hi = Vector3::max(origin, end) + r;
    }
    struct Found {
        RaycastHit hit;
        std::uint64_t id;
    };
    std::vector<Found> found;
    for (const Entry& e : _entries) {
        if (!e.live) continue;
        const Collider& c = *e.collider;
        if (triggers == QueryTriggers::Ignore && c.isTrigger) continue;
        if (!layerAllowed(c.gameObject().layer(), layerMask)) continue;
        const ConvexShape shape = c.worldShape();
        if (bounded) {
            Vector3 sLo, sHi;
            shape.bounds(sLo, sHi);
            if (!boxesMeet(lo, hi, sLo, sHi)) continue;
        }
        if (auto contact = ShapeDistance::castSphere(shape, origin, radius, dir, maxDistance)) {
            found.push_back({RaycastHit{Ref<Collider>(*e.collider), contact->point, contact->normal, contact->distance},
                             e.id});
        }
    }
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        return x.hit.distance != y.hit.distance ? x.hit.distance < y.hit.distance : x.id < y.id;
    });
    std::vector<RaycastHit> out;
    out.reserve(found.size());
    for (auto& f : found) out.push_back(std::move(f.hit));
    return out;
}

std::vector<Ref<Collider>> Physics::overlapSphere(Vector3 center, float radius, int layerMask,
                                                  QueryTriggers triggers) const {
    if (!finite(center) || !std::isfinite(radius) || radius < 0.0f) {
        Log::error("overlapSphere: needs a finite centre and a radius of at least 0");
        return {};
    }
    const ConvexShape probe = ConvexShape::point(center, radius);
    std::vector<std::pair<std::uint64_t, Collider*>> found;
    for (const Entry& e : _entries) {
        if (!e.live) continue;
        Collider& c = *e.collider;
        if (triggers == QueryTriggers::Ignore && c.isTrigger) continue;
        if (!layerAllowed(c.gameObject().layer(), layerMask)) continue;
        if (ShapeDistance::touching(probe, c.worldShape())) found.emplace_back(e.id, &c);
    }
    std::sort(found.begin(), found.end());
    std::vector<Ref<Collider>> out;
    out.reserve(found.size());
    for (const auto& f : found) out.emplace_back(*f.second);
    return out;
}

}  // namespace engine
