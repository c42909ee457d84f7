/*
 * Answers sphere casts and sphere overlaps against the registered colliders. A query first
 * refreshes the cached query states, then takes candidates from the grid or from a scan of the
 * slots, tests each shape exactly and sorts what it found. Entries still stale after the refresh
 * come with `fresh` set, and their shape, layer and trigger flag are read from the collider
 * instead of the cache. Though const, the queries write the cached states, the grid and the stale
 * list, and take no lock of their own while doing so.
 */
#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/shape_distance.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

using detail::ConvexShape;
using detail::ShapeDistance;

bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool boxesMeet(Vector3 aLo, Vector3 aHi, Vector3 bLo, Vector3 bHi) {
    return aLo.x <= bHi.x && aHi.x >= bLo.x && aLo.y <= bHi.y && aHi.y >= bLo.y && aLo.z <= bHi.z && aHi.z >= bLo.z;
}

}  // namespace

// The slot must already have a query state, as nothing is resized here. Clearing `stale` moves the
// slot from the stale pass of `forEachCandidate` to the cached one.
void Physics::keepForQueries(std::uint32_t slot, const ConvexShape& shape, int layer, bool trigger) const {
    QueryState& q = _queryStates[slot];
    q.shape = shape;
    shape.bounds(q.lo, q.hi);
    q.layer = layer;
    q.trigger = trigger;
    q.stale = false;
    _grid.place(slot, q.lo, q.hi);
}

// Compacts the list in place: `kept` never passes `i`, so a write cannot overwrite an entry still
// to be read.
void Physics::refreshQueries() const {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _queryStale.size(); ++i) {
        const Queued q = _queryStale[i];
        const Entry& e = _entries[q.slot];
        // Drops entries whose collider has left, whose slot has a newer generation, or which an
        // earlier entry in the list already refreshed.
        if (!e.live || e.generation != q.generation || !_queryStates[q.slot].stale) continue;
        const Collider& c = *e.collider;
        // What no watch tells about is read afresh by every query.
        if (e.watch == kNone || !c.hasGameObject()) {
            _queryStale[kept++] = q;
            continue;
        }
        const ConvexShape shape = c.worldShape();
        keepForQueries(q.slot, shape, c.gameObject().layer(), c.isTrigger);
    }
    _queryStale.resize(kept);
}

// Drops the same dead entries as `refreshQueries`, but reads no collider and computes no shape.
void Physics::pruneQueryStale() const {
    std::erase_if(_queryStale, [this](const Queued& q) {
        const Entry& e = _entries[q.slot];
        return !e.live || e.generation != q.generation || !_queryStates[q.slot].stale;
    });
}

// The two passes cannot both report a slot: the first skips stale states, the second takes nothing
// else. `lo` and `hi` are read only when `bounded` is set.
template <class F>
void Physics::forEachCandidate(bool bounded, Vector3 lo, Vector3 hi, F&& consider) const {
    refreshQueries();
    auto kept = [&](std::uint32_t slot) {
        if (_entries[slot].live && !_queryStates[slot].stale) consider(slot, false);
    };
    if (bounded && _grid.worthVisiting(lo, hi, _liveCount)) {
        _grid.visit(lo, hi, kept);
    } else {
        for (std::uint32_t slot = 0; slot < _entries.size(); ++slot) kept(slot);
    }
    for (const Queued& q : _queryStale) {
        const Entry& e = _entries[q.slot];
        if (e.live && e.generation == q.generation && _queryStates[q.slot].stale) consider(q.slot, true);
    }
}

std::vector<RaycastHit> Physics::sphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int layerMask, QueryTriggers triggers) const {
    // An infinite `maxDistance` passes and means an unbounded cast; only NaN and negative
    // distances are refused.
    if (!finite(origin) || !finite(direction) || !std::isfinite(radius) || radius < 0.0f ||
        std::isnan(maxDistance) || maxDistance < 0.0f || direction.sqrMagnitude() <= 1e-12f) {
        Log::error("sphereCastAll: needs a finite origin, a non-zero direction, and a radius and distance of at "
                   "least 0");
        return {};
    }
    // With a unit direction, distances are in world units: (0, 0, 5) with a `maxDistance` of 10
    // reaches 10 units, not 50.
    const Vector3 dir = direction / direction.magnitude();
    // An infinite distance times a zero component of `dir` would give NaN, so an unbounded cast
    // gets no box and scans the slots.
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
    forEachCandidate(bounded, lo, hi, [&](std::uint32_t slot, bool fresh) {
        const Entry& e = _entries[slot];
        const Collider& c = *e.collider;
        const QueryState& kept = _queryStates[slot];
        if (triggers == QueryTriggers::Ignore && (fresh ? c.isTrigger.get() : kept.trigger)) return;
        if (!layerAllowed(fresh ? c.gameObject().layer() : kept.layer, layerMask)) return;
        ConvexShape made;
        Vector3 sLo = kept.lo, sHi = kept.hi;
        if (fresh) {
            made = c.worldShape();
            made.bounds(sLo, sHi);
        }
        // The grid ignores height and works in whole cells, and a scan filters nothing, so far
        // shapes are dropped here before the costlier cast.
        if (bounded && !boxesMeet(lo, hi, sLo, sHi)) return;
        if (auto contact = ShapeDistance::castSphere(fresh ? made : kept.shape, origin, radius, dir, maxDistance)) {
            found.push_back({RaycastHit{Ref<Collider>(*e.collider), contact->point, contact->normal, contact->distance},
                             e.id});
        }
    });
    // Equal distances fall back on the id, so the order does not depend on whether the grid or the
    // scan found the hits.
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
    // Only shapes whose bounds come this near can touch; the margin is far wider than rounding.
    const float farthest = std::max({std::fabs(center.x), std::fabs(center.y), std::fabs(center.z)});
    // The margin grows with the coordinates because float spacing does: a radius of 1 at x = 1000
    // gives 1 + 0.00001 + 0.001 * 1002, about 2.002.
    const float reach = radius + ShapeDistance::touchTolerance + 1e-3f * (1.0f + radius + farthest);
    const Vector3 r{reach, reach, reach};
    // The id comes first in the pair, so the plain sort below orders the colliders by id.
    std::vector<std::pair<std::uint64_t, Collider*>> found;
    forEachCandidate(true, center - r, center + r, [&](std::uint32_t slot, bool fresh) {
        const Entry& e = _entries[slot];
        Collider& c = *e.collider;
        const QueryState& kept = _queryStates[slot];
        if (triggers == QueryTriggers::Ignore && (fresh ? c.isTrigger.get() : kept.trigger)) return;
        if (!layerAllowed(fresh ? c.gameObject().layer() : kept.layer, layerMask)) return;
        if (ShapeDistance::touching(probe, fresh ? c.worldShape() : kept.shape)) found.emplace_back(e.id, &c);
    });
    std::sort(found.begin(), found.end());
    std::vector<Ref<Collider>> out;
    out.reserve(found.size());
    for (const auto& f : found) out.emplace_back(*f.second);
    return out;
}

}  // namespace engine
