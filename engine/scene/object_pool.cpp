/*
 * Reuses copies of objects and templates instead of building each one anew. A spawn takes the
 * newest live idle copy kept under its original's instance id, or else builds one and records it.
 * A despawn deactivates the copy, parks it in a bin under a persistent holder and lists it as
 * idle. Each record says whether its copy is out and counts its spawns as a generation, so a
 * caller with an older number can tell that the copy has since been reused.
 */
#include "engine/scene/object_pool.h"

#include <algorithm>
#include <string>

#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// A child list is a vector, so moving one of ten thousand siblings would scan them all; idle
// copies wait in small bins under the holder instead.
constexpr std::size_t kBinCapacity = 64;

}  // namespace

GameObject& ObjectPool::spawn(GameObject& original, Vector3 position, Quaternion rotation, GameObject* parent) {
    if (original.isDestroyed()) Log::error("Spawning a copy of " + original.name() + ", which is destroyed");
    parent = usableParent(parent);
    const Key key = keyOf(original);
    if (GameObject* reused = takeIdle(key, position, rotation, parent)) return *reused;
    GameObject& copy = ObjectDocument::clone(original, {parent, position, rotation});
    return adopt(copy, key);
}

GameObject& ObjectPool::spawn(const Template& original, Vector3 position, Quaternion rotation, GameObject* parent) {
    parent = usableParent(parent);
    const Key key = original.instanceId();
    if (GameObject* reused = takeIdle(key, position, rotation, parent)) return *reused;
    GameObject& copy = ObjectDocument::instantiate(original.document(), {parent, position, rotation});
    return adopt(copy, key);
}

// Gives a pointer where the other spawns give a reference, because the template may fail to load.
GameObject* ObjectPool::spawn(std::string_view templatePath, Vector3 position, Quaternion rotation,
                              GameObject* parent) {
    const Template* original = Engine::current().resources().load<Template>(templatePath);
    if (!original) {
        Log::error("Nothing spawned: no template at " + std::string(templatePath));
        return nullptr;
    }
    return &spawn(*original, position, rotation, parent);
}

void ObjectPool::despawn(GameObject& object) {
    if (object.isDestroyed()) return;
    auto it = _records.find(object.instanceId());
    // Only a record that refers to this very object counts; anything else is destroyed rather than
    // pooled.
    if (it == _records.end() || it->second.object.get() != &object) {
        Log::info(object.name() + " did not come from the pool and is destroyed instead");
        Engine::current().destroy(object);
        return;
    }
    if (!it->second.out) {
        Log::info(object.name() + " is already back in the pool");
        return;
    }
    // Marked as back before the hooks run, so a nested despawn of the same object stops at the
    // check above.
    it->second.out = false;
    // Copied out, because spawns and despawns made by the hooks may change _records and leave the
    // iterator invalid.
    const Key key = it->second.key;
    const Ref<GameObject> ref(object);
    // Its components hear onDisable here, and may spawn or despawn in turn.
    object.setActive(false);
    // A hook may have destroyed the object, and then it must not be parked.
    if (!ref) return;
    GameObject& bin = binWithRoom();
    object.setParent(&bin, false);
    // binWithRoom leaves the cursor on the bin it returned, so the cursor is this copy's bin
    // index. The record is looked up afresh for the same reason as the key was copied.
    if (auto record = _records.find(object.instanceId()); record != _records.end()) record->second.bin = _binCursor;
    // Listed only once it is parked, so takeIdle cannot hand it out halfway through.
    _idle[key].copies.push_back(ref);
}

void ObjectPool::despawn(const Ref<GameObject>& object) {
    if (GameObject* o = object.get()) despawn(*o);
}

void ObjectPool::despawn(const Ref<GameObject>& object, std::uint64_t generation) {
    GameObject* o = object.get();
    if (!o) return;
    // A copy spawned as generation 1, returned and spawned again is at 2, so a late despawn with 1
    // leaves the new user's copy alone. An object without a record goes on to the plain despawn.
    if (const Record* record = recordOf(*o); record && (!record->out || record->generation != generation)) {
        Log::info(o->name() + " was taken back since spawn " + std::to_string(generation) + "; left as it is");
        return;
    }
    despawn(*o);
}

std::uint64_t ObjectPool::generation(const GameObject& object) const {
    const Record* record = recordOf(object);
    // Zero means the pool has no record of the object; recorded generations start at 1.
    return record ? record->generation : 0;
}

bool ObjectPool::isOut(const GameObject& object, std::uint64_t generation) const {
    const Record* record = recordOf(object);
    return record && record->out && record->generation == generation;
}

std::size_t ObjectPool::idleCount(const Template& original) const { return idleCount(original.instanceId()); }

std::size_t ObjectPool::idleCount(Key key) const {
    auto it = _idle.find(key);
    if (it == _idle.end()) return 0;
    // Copies that died while idle stay listed until takeIdle drops them, so only live ones are
    // counted.
    return static_cast<std::size_t>(
        std::count_if(it->second.copies.begin(), it->second.copies.end(), [](const auto& c) { return c.get(); }));
}

GameObject& ObjectPool::holder() {
    if (GameObject* h = _holder.get()) return *h;
    // Any idle copies went with an old holder.
    for (auto& [key, idle] : _idle) idle.copies.clear();
    _bins.clear();
    _binCursor = 0;
    GameObject& h = GameObject::create(holderName);
    // The persistent scene keeps the idle copies through scene loads.
    h.dontDestroyOnLoad();
    _holder = h;
    return h;
}

void ObjectPool::clear() {
    // Moved out first, so hooks run by the destruction cannot change the map being walked. Copies
    // that are out are not touched and keep their records.
    auto idle = std::move(_idle);
    _idle.clear();
    for (auto& [key, entry] : idle) {
        for (auto& copy : entry.copies) {
            if (GameObject* o = copy.get()) {
                _records.erase(o->instanceId());
                Engine::current().destroyImmediate(*o);
            }
        }
    }
    _binCursor = 0;
}

ObjectPool::Key ObjectPool::keyOf(const GameObject& original) { return original.instanceId(); }

GameObject* ObjectPool::takeIdle(Key key, Vector3 position, Quaternion rotation, GameObject* parent) {
    auto it = _idle.find(key);
    if (it == _idle.end()) return nullptr;
    auto& copies = it->second.copies;
    while (!copies.empty()) {
        // Taken from the back, which is cheap for a vector and gives the copy returned last.
        Ref<GameObject> ref = std::move(copies.back());
        copies.pop_back();
        GameObject* copy = ref.get();
        if (!copy) continue;  // died in the holder: a destroy, or the holder itself went
        auto record = _records.find(copy->instanceId());
        if (record == _records.end() || record->second.out) continue;

        // The bin it leaves has room again.
        _binCursor = std::min(_binCursor, record->second.bin);
        // The parent is set before the pose, because position and rotation are given in world
        // space and depend on it.
        if (parent) copy->setParent(parent, false);
        else copy->moveToScene(Engine::current().scenes().activeScene(), false);
        Transform& t = copy->transform();
        // Restores the local scale adopt noted for this key, undoing changes made during the last
        // use.
        t.setLocalScale(it->second.scale);
        t.setPosition(position);
        t.setRotation(rotation);
        // The record is brought up to date before activation, so hooks that ask for the generation
        // or isOut get the new state.
        ++record->second.generation;
        record->second.out = true;
        // Activated last, so onEnable already sees the final parent and pose.
        copy->setActive(true);
        return copy;
    }
    return nullptr;
}

GameObject& ObjectPool::adopt(GameObject& copy, Key key) {
    if (_records.size() >= _pruneAt) pruneRecords();
    _idle[key].scale = copy.transform().localScale();
    _records[copy.instanceId()] = Record{.object = Ref<GameObject>(copy), .key = key, .generation = 1, .out = true};
    // A copy of an inactive original is switched on here, so new and reused copies both come out
    // with their own flag set.
    if (!copy.activeSelf()) copy.setActive(true);
    return copy;
}

const ObjectPool::Record* ObjectPool::recordOf(const GameObject& object) const {
    auto it = _records.find(object.instanceId());
    if (it == _records.end() || it->second.object.get() != &object) return nullptr;
    return &it->second;
}

GameObject& ObjectPool::binWithRoom() {
    GameObject& h = holder();
    // Bins below the cursor are full.
    for (; _binCursor < _bins.size(); ++_binCursor) {
        GameObject* bin = _bins[_binCursor].get();
        // A destroyed bin ends the search, and its slot is refilled below so the indexes held in
        // records still fit.
        if (!bin) break;
        if (bin->children().size() < kBinCapacity) return *bin;
    }
    GameObject& bin = GameObject::create("Bin");
    // New objects start at the root of the active scene; moving the bin under the holder takes it
    // into the persistent scene.
    bin.setParent(&h, false);
    if (_binCursor < _bins.size()) _bins[_binCursor] = bin;
    else _bins.push_back(bin);
    return bin;
}

void ObjectPool::pruneRecords() {
    std::erase_if(_records, [](const auto& entry) { return !entry.second.object; });
    // Sweeping again only after the survivors have doubled, and not below 256, keeps the cost per
    // spawn low: 300 left means the next sweep comes at 600.
    _pruneAt = std::max<std::size_t>(256, _records.size() * 2);
}

GameObject* ObjectPool::usableParent(GameObject* parent) {
    if (parent && parent->isDestroyed()) {
        Log::error("Cannot spawn under " + parent->name() + ", which is destroyed; spawned at the scene root");
        return nullptr;
    }
    return parent;
}

}  // namespace engine
