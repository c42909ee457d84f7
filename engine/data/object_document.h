#pragma once

#include <optional>

#include "engine/data/json_value.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class GameObject;

// Object trees as JSON documents: name, active flag, tag, layer, local transform (rotation as Euler
// degrees), components with their fields, children. A node may instead place a template
// ("template": resource path) with its own name, transform and per-component "overrides", and add
// children, each under the template's root or, by "parent", under an object inside it.
//
// Every object and component of a new tree exists before any field is read, so references inside
// the tree resolve; the tree wakes (awake, onEnable) only once it is complete.
class ObjectDocument {
public:
    struct Placement {
        GameObject* parent = nullptr;
        std::optional<Vector3> position;     // world
        std::optional<Quaternion> rotation;  // world
    };

    // Builds a tree; a document that is not a valid tree logs and builds what it can.
    static GameObject& instantiate(const Json& document, const Placement& placement);
    static GameObject& instantiate(const Json& document) { return instantiate(document, Placement{}); }
    // A copy of a live tree with its inner references pointing into the copy.
    static GameObject& clone(GameObject& original, const Placement& placement);
    static GameObject& clone(GameObject& original) { return clone(original, Placement{}); }
    static Json serialize(GameObject& root);
    // The objects of a scene document ({"roots": [...]}) in the active scene, under their own names.
    static void buildScene(const Json& sceneDocument);
};

}  // namespace engine
