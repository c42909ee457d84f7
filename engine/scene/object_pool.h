#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"

namespace engine {

class GameObject;
class Template;

// Copies of templates, lent out and taken back. A template is a live object or a Template asset;
// each template has its own idle copies, keyed by the template's identity. A spawn reuses an idle
// copy or makes a full one (components and fields); a despawn deactivates the copy and keeps it
// under a holder object that survives scene loads. A copy that is out when its scene unloads is
// simply gone.
//
// Every copy counts its spawns, so a flow that outlives its spawn can tell whether the object it
// still holds was despawned and lent out again since.
class ObjectPool {
public:
    static constexpr const char* holderName = "ObjectPool";

    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // A copy of `original`, active, at a world position and rotation under `parent` (null: the
    // root of the active scene).
    GameObject& spawn(GameObject& original, Vector3 position, Quaternion rotation, GameObject* parent = nullptr);
    GameObject& spawn(const Template& original, Vector3 position, Quaternion rotation, GameObject* parent = nullptr);
    // The template at a resource path; null (logged) when there is none.
    GameObject* spawn(std::string_view templatePath, Vector3 position, Quaternion rotation,
                      GameObject* parent = nullptr);

    // Takes a copy back. A copy already idle stays as it is; an object that never came from the
    // pool is destroyed. Both are logged as information only.
    void despawn(GameObject& object);
    // Nothing when the object is already gone.
    void despawn(const Ref<GameObject>& object);
    // Only while the copy is still out on the spawn numbered `generation`: a late flow must not
    // take back a copy somebody else has since been lent.
    void despawn(const Ref<GameObject>& object, std::uint64_t generation);

    // How many times this copy has been spawned; 0 for an object that is not a pool copy.
    std::uint64_t generation(const GameObject& object) const;
    // True while the copy is out on the spawn numbered `generation`.
    bool isOut(const GameObject& object, std::uint64_t generation) const;
    bool isPooled(const GameObject& object) const { return generation(object) > 0; }

    std::size_t idleCount(const GameObject& original) const { return idleCount(keyOf(original)); }
    std::size_t idleCount(const Template& original) const;

    // The holder of idle copies, made on first need.
    GameObject& holder();
    // Destroys every idle copy.
    void clear();

private:
    using Key = std::uint64_t;

    struct Record {
        Ref<GameObject> object;
        Key key = 0;
        std::uint64_t generation = 0;
        std::size_t bin = 0;  // while idle: which bin it waits in
        bool out = false;
    };
    struct Idle {
        std::vector<Ref<GameObject>> copies;  // last despawned on top
        Vector3 scale = Vector3::one();       // a fresh copy's own scale, given back on reuse
    };

    static Key keyOf(const GameObject& original);
    std::size_t idleCount(Key key) const;

    GameObject* takeIdle(Key key, Vector3 position, Quaternion rotation, GameObject* parent);
    GameObject& adopt(GameObject& copy, Key key);
    const Record* recordOf(const GameObject& object) const;
    GameObject& binWithRoom();
    void pruneRecords();
    static GameObject* usableParent(GameObject* parent);

    std::unordered_map<std::uint64_t, Record> _records;  // by the copy's instance id
    std::unordered_map<Key, Idle> _idle;
    Ref<GameObject> _holder;
    std::vector<Ref<GameObject>> _bins;
    std::size_t _binCursor = 0;
    std::size_t _pruneAt = 256;
};

}  // namespace engine
