#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"
#include "engine/physics/convex_shape.h"
#include "engine/physics/query_grid.h"
#include "engine/physics/raycast_hit.h"
#include "engine/ref.h"
#include "engine/scene/transform_watcher.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class Transform;

namespace detail {
void noteColliderWrite(Collider& collider);
}  // namespace detail

// Trigger contacts and queries over the enabled colliders of active objects. No bodies: objects
// move by their transforms, and each step sees where they went.
//
// A step finds the pairs that touch: at least one of the two is a trigger, they sit on different
// objects, their layers meet, and their shapes overlap when the step runs. A pair that was not
// touching also touches when one of them, moved in a straight line from where the last step saw
// it, crossed the other on the way, so a fast mover does not jump a thin trigger.
//
// Then, each list in the order the colliders were created (per pair, the older collider's
// object first; per object, its components in order): the exits of pairs that stopped touching,
// the enters of new pairs, the stays of the rest. A collider that is disabled, deactivated or
// destroyed leaves its pairs; the next step tells the other side, and its own object if that
// still lives, of the exit (`other` reads as destroyed when it went with its object). Only
// active, enabled components hear anything, and an object hears an exit only after its enter.
//
// Colliders' transforms and settings tell the physics when they change, so steps and queries
// look again only at colliders that may have moved; the rest keep their shapes and bounds.
class Physics : private TransformWatcher {
public:
    static constexpr int allLayers = -1;
    static constexpr int layerCount = 32;

    // Whether queries see trigger colliders.
    enum class QueryTriggers { Collide, Ignore };

    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // One step of trigger contacts. The engine runs one in every fixed step, after the
    // physics-step phase; a step started from inside a contact callback does nothing.
    void step();

    // Every collider a sphere of `radius` meets when moved from `origin` along `direction` over
    // `maxDistance`, on the layers of `layerMask`; the colliders it starts in at distance 0. Sorted by
    // distance, ties in creation order. A negative radius or distance, a zero direction or a value that
    // is not finite is logged and finds nothing.
    std::vector<RaycastHit> sphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                          float maxDistance = Mathf::infinity, int layerMask = allLayers,
                                          QueryTriggers triggers = QueryTriggers::Collide) const;
    // The colliders that touch the sphere, in creation order.
    std::vector<Ref<Collider>> overlapSphere(Vector3 center, float radius, int layerMask = allLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide) const;

    // Whether colliders on layers `a` and `b` make contacts (all layers meet until told otherwise).
    // Layers outside 0..31 are logged and change nothing.
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool layersCollide(int a, int b) const;

    // Colliders taking part now.
    std::size_t colliderCount() const { return _liveCount; }
    // Pairs touching as of the last step.
    std::size_t contactCount() const;

private:
    friend class Collider;
    friend void detail::noteColliderWrite(Collider& collider);

    struct Entry;
    struct Queued;
    struct Watch;
    struct Span;
    struct Pair;
    struct Contact;
    struct QueryState;
    enum class Event { Enter, Stay, Exit };

    void add(Collider& collider);
    void remove(Collider& collider);
    // For a collider freed while registered: it leaves without a word to anyone.
    void forget(Collider& collider);
    void release(Collider& collider);

    // What tells the physics that a collider may have changed.
    void colliderChanged(std::size_t slot);
    void poseChanged(std::uint32_t token) override;
    void layerChanged(std::uint32_t token) override;
    void transformGone(std::uint32_t token) override;
    void watch(std::uint32_t slot, Transform& transform);
    void unwatch(std::uint32_t slot);
    void markWatched(std::uint32_t watch);
    void mark(std::uint32_t slot);

    void compactSpans();
    void indexSpans(std::size_t from);
    void refreshEntries();
    void refresh(std::uint32_t slot);
    void sortSpans();
    void findContacts();
    // `a` comes before `b` in the sweep.
    void considerPair(const Span& a, const Span& b);
    void sweepAll();
    // False, with nothing found, when only the full sweep will do.
    bool sweepFromChanged();
    void testPair(const Entry& a, const Entry& b, std::uint32_t slotA, std::uint32_t slotB);
    const Pair* findPair(std::uint64_t idA, std::uint64_t idB) const;
    void mergePairs();
    void deliverEvents();
    bool unchanged(const Pair& pair) const;
    Collider* colliderOf(std::uint32_t slot, std::uint32_t generation, std::uint64_t id) const;
    void deliver(Collider* self, Collider* other, Event event);
    static bool isLive(const Collider* collider);
    bool layerAllowed(int layer, int mask) const;

    // Brings the queries' view of every collider that changed up to date.
    void refreshQueries() const;
    // Drops what no longer needs looking at from the queries' list.
    void pruneQueryStale() const;
    void keepForQueries(std::uint32_t slot, const detail::ConvexShape& shape, int layer, bool trigger) const;
    // Calls `consider(slot, fresh)` for every entry a query over the box may find: `fresh` when
    // the queries' view of it could not be brought up to date, so it is to be read from the collider.
    template <class F>
    void forEachCandidate(bool bounded, Vector3 lo, Vector3 hi, F&& consider) const;

    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<Watch> _watches;
    std::vector<std::uint32_t> _freeWatches;
    // Entries the next step looks at: those that may have changed, and those the last step
    // changed or moved.
    std::vector<Queued> _refresh;
    std::uint32_t _refreshRound = 0;
    std::vector<std::uint32_t> _entering;  // slots the step puts in the broad phase
    std::vector<Span> _spans;
    std::vector<std::uint32_t> _spanOf;  // by slot: the entry's place in `_spans`, once in it
    // Scratch of the sweep: how far along z the spans up to each place reach, and where the
    // changed ones stand.
    std::vector<float> _reach;
    std::vector<std::uint32_t> _changedSpans;
    std::vector<Contact> _contacts;
    std::vector<Pair> _pairs;  // sorted by the colliders' ids
    std::vector<Pair> _nextPairs;
    std::vector<Pair> _ended;
    // Colliders that left while touching something, kept until the next step has told the others;
    // those the running step tells about; and those that left during it.
    std::vector<std::shared_ptr<Collider>> _departed;
    std::vector<std::shared_ptr<Collider>> _departing;
    std::vector<Collider*> _leftThisStep;
    std::vector<Component*> _listeners;
    // The queries' own view of each entry, brought up to date lazily.
    mutable std::vector<QueryState> _queryStates;
    mutable std::vector<Queued> _queryStale;
    mutable detail::QueryGrid _grid;
    std::array<std::uint32_t, layerCount> _layerMatrix;
    std::size_t _liveCount = 0;
    bool _stepping = false;
    bool _spansStale = false;
    bool _retestAll = false;
};

}  // namespace engine
