/*
 * Builds trees of game objects from JSON documents and writes live trees back to JSON. Building
 * takes two passes: the first creates the objects and components under an inactive root and queues
 * the components' fields, the second reads those fields, once the whole tree exists for references
 * to resolve in. Between the two the root is named and placed; activation comes last. A node may
 * stand for a template, whose document is built the same way and then adjusted. Cloning serializes
 * the original and builds from the result.
 */
#include "engine/data/object_document.h"

#include <vector>

#include "engine/data/document_context.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// Bounds templates that contain themselves: depths 0 to 15 load, a template met at depth 16 is
// refused. Plain children do not add to the depth.
constexpr int kMaxTemplateDepth = 16;

// A component's fields waiting for the second pass. `fields` is a copy, independent of the
// document it came from; `contextRoot` is the object its references resolve from.
struct PendingFields {
    Ref<Component> component;
    Json fields;
    Ref<GameObject> contextRoot;
};

class Builder {
public:
    explicit Builder(DocumentContext::Externals externals) : _externals(std::move(externals)) {}

    GameObject& buildRoot(const Json& node) { return build(node, nullptr, 0, true, nullptr); }

    // Call after buildRoot. Entries are read in queue order, so a template's own fields come first
    // and the overrides of the node that places it land on top. A component that throws is logged
    // and the rest still get their fields.
    void readFields() {
        for (auto& p : _pending) {
            Component* c = p.component.get();
            GameObject* root = p.contextRoot.get();
            if (!c || !root) continue;
            DocumentContext context(*root);
            context.setExternals(_externals);
            try {
                c->readFields(p.fields);
            } catch (const std::exception& e) {
                Log::error("Fields of " + ComponentTypes::nameOf(*c) + " on " + c->gameObject().name() + ": " + e.what());
            }
        }
    }

    // The root's "active" is kept here instead of applied, since the root stays off until the
    // fields are read. The last node to state it wins: a template saying false, placed by a node
    // saying true, gives true.
    bool rootActive = true;

private:
    static std::string text(const Json& node, const char* key, const std::string& fallback) {
        auto it = node.find(key);
        return it != node.end() && it->is_string() ? it->get<std::string>() : fallback;
    }

    // A value that does not fit is logged and `out` keeps what it held, so callers put the
    // fallback there first. A vector is not merged: {"x": 5} gives (5, 0, 0) whatever was there.
    template <class T>
    static void readInto(const Json& node, const char* key, T& out, const std::string& where) {
        auto it = node.find(key);
        if (it == node.end()) return;
        try {
            fromJson(*it, out);
        } catch (const std::exception& e) {
            Log::error(where + ": " + key + ": " + e.what());
        }
    }

    // Runs on a new object, and again on a built template for the node that places it, so a key
    // absent from `node` must change nothing.
    void applyObjectKeys(const Json& node, GameObject& object, bool isRoot) {
        const std::string where = object.name();
        if (auto it = node.find("name"); it != node.end() && it->is_string()) object.setName(it->get<std::string>());
        if (auto it = node.find("tag"); it != node.end() && it->is_string()) object.setTag(it->get<std::string>());
        if (auto it = node.find("layer"); it != node.end()) {
            int layer = 0;
            readInto(node, "layer", layer, where);
            object.setLayer(layer);
        }
        Vector3 v;
        if (node.contains("position")) {
            v = object.transform().localPosition();
            readInto(node, "position", v, where);
            object.transform().setLocalPosition(v);
        }
        if (node.contains("rotation")) {
            // Documents hold rotation as Euler angles; serializeWith writes the same form.
            v = object.transform().localRotation().eulerAngles();
            readInto(node, "rotation", v, where);
            object.transform().setLocalRotation(Quaternion::euler(v));
        }
        if (node.contains("scale")) {
            v = object.transform().localScale();
            readInto(node, "scale", v, where);
            object.transform().setLocalScale(v);
        }
        if (auto it = node.find("active"); it != node.end()) {
            bool active = true;
            readInto(node, "active", active, where);
            if (isRoot) rootActive = active;
            else object.setActive(active);
        }
    }

    GameObject& makeObject(const std::string& name, GameObject* parent, bool isRoot) {
        GameObject& object = Engine::current().scenes().createObject(name);
        // Nothing wakes until the whole tree is built.
        if (isRoot) object.setActive(false);
        if (parent) object.setParent(parent, false);
        return object;
    }

    // `docRoot` is the root of the document `node` belongs to (null: `node` starts a document); the
    // references of its components resolve from there.
    GameObject& build(const Json& node, GameObject* parent, int depth, bool isRoot, GameObject* docRoot) {
        if (!node.is_object()) {
            Log::error("An object in a document must be a JSON object, got " + node.dump());
            return makeObject("(broken)", parent, isRoot);
        }
        if (auto it = node.find("template"); it != node.end()) {
            return buildTemplate(node, *it, parent, depth, isRoot, docRoot);
        }
        GameObject& object = makeObject(text(node, "name", "GameObject"), parent, isRoot);
        // A node that starts a document is itself the root that its components and children
        // resolve from.
        GameObject& root = docRoot ? *docRoot : object;
        applyObjectKeys(node, object, isRoot);
        addComponents(node, object, root);
        addChildren(node, object, depth, root);
        return object;
    }

    // Builds the template's document, then lays this node on top: its keys, its overrides, its
    // children. "components" on such a node is not read; "overrides" changes what the template
    // has. If the template cannot be loaded, an empty object stands in and only the node's name is
    // used.
    GameObject& buildTemplate(const Json& node, const Json& path, GameObject* parent, int depth, bool isRoot,
                              GameObject* docRoot) {
        Template* source = nullptr;
        if (!path.is_string()) Log::error("A template must be named by its resource path, got " + path.dump());
        else if (depth >= kMaxTemplateDepth) Log::error("Templates nest too deep at " + path.get<std::string>());
        else source = Engine::current().resources().load<Template>(path.get<std::string>());
        if (!source) return makeObject(text(node, "name", "(missing template)"), parent, isRoot);

        // The template's own references resolve from its root; what this node adds, from ours.
        GameObject& object = build(source->document(), parent, depth + 1, isRoot, nullptr);
        GameObject& root = docRoot ? *docRoot : object;
        applyObjectKeys(node, object, isRoot);
        if (auto it = node.find("overrides"); it != node.end()) applyOverrides(*it, object);
        addChildren(node, object, depth, root);
        return object;
    }

    // {"Type": {fields}} for the root's component of that type, or {"Child/Path#Type": {fields}}.
    void applyOverrides(const Json& overrides, GameObject& object) {
        if (!overrides.is_object()) {
            Log::error("Template overrides must be an object, got " + overrides.dump());
            return;
        }
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            std::string reference = it.key();
            // "Light" becomes "#Light", a component on the template's root; "Arm/Hand#Light" stays
            // as it is.
            if (reference.find('#') == std::string::npos) reference = "#" + reference;
            DocumentContext context(object);
            auto* component = dynamic_cast<Component*>(context.resolve(reference));
            if (!component) continue;
            // With `object` as context root, references inside the fields resolve from the
            // template's root, as the key does.
            _pending.push_back({Ref<Component>(*component), it.value(), Ref<GameObject>(object)});
        }
    }

    void addComponents(const Json& node, GameObject& object, GameObject& root) {
        auto it = node.find("components");
        if (it == node.end()) return;
        if (!it->is_array()) {
            Log::error(object.name() + ": components must be an array");
            return;
        }
        for (const auto& entry : *it) {
            const std::string type = entry.is_object() ? text(entry, "type", "") : "";
            auto component = ComponentTypes::create(type);
            if (!component) {
                Log::error(object.name() + ": unknown component type '" + type + "'");
                continue;
            }
            bool enabled = true;
            readInto(entry, "enabled", enabled, object.name());
            // Set before the component is attached, so it joins the object with its enabled state
            // settled.
            component->setEnabled(enabled);
            Component& added = object.addComponent(component);
            auto fields = entry.find("fields");
            // Without "fields" an empty object is queued, so readFields is called for the
            // component either way.
            _pending.push_back({Ref<Component>(added), fields != entry.end() ? *fields : Json::object(), Ref<GameObject>(root)});
        }
    }

    void addChildren(const Json& node, GameObject& object, int depth, GameObject& root) {
        auto it = node.find("children");
        if (it == node.end()) return;
        if (!it->is_array()) {
            Log::error(object.name() + ": children must be an array");
            return;
        }
        // The parent is looked up just before each child is built, so a child can go under one
        // listed earlier.
        for (const auto& child : *it) build(child, &parentOf(child, object), depth, false, &root);
    }

    // A child may name, by "parent", the object below this one it goes under: how a placement adds
    // to the inside of its template.
    static GameObject& parentOf(const Json& child, GameObject& object) {
        if (!child.is_object()) return object;
        auto it = child.find("parent");
        if (it == child.end()) return object;
        if (!it->is_string()) {
            Log::error(object.name() + ": a child's parent must be a path, got " + it->dump());
            return object;
        }
        DocumentContext context(object);
        if (auto* below = dynamic_cast<GameObject*>(context.resolve(it->get<std::string>()))) return *below;
        Log::error(object.name() + ": no object at '" + it->get<std::string>() + "' for a child to go under");
        return object;
    }

    DocumentContext::Externals _externals;
    std::vector<PendingFields> _pending;
};

// The parent is set before position and rotation, which do not use the local setters and so depend
// on where the root hangs. Fields are read once the tree is placed, and activation is last, so
// nothing wakes with its fields unread.
GameObject& instantiateWith(const Json& document, const ObjectDocument::Placement& placement,
                            DocumentContext::Externals externals, const std::string& nameSuffix) {
    Builder builder(std::move(externals));
    GameObject& root = builder.buildRoot(document);
    root.setName(root.name() + nameSuffix);
    if (placement.parent) root.setParent(placement.parent, false);
    if (placement.position) root.transform().setPosition(*placement.position);
    if (placement.rotation) root.transform().setRotation(*placement.rotation);
    builder.readFields();
    root.setActive(builder.rootActive);
    return root;
}

// Writes the keys that Builder reads, for this object and recursively for its children. No
// "template" is written: what a template supplied comes out in full as components and children.
Json serializeWith(GameObject& object, DocumentContext& context) {
    Json node = Json::object();
    node["name"] = object.name();
    node["active"] = object.activeSelf();
    node["tag"] = object.tag();
    node["layer"] = object.layer();
    node["position"] = toJson(object.transform().localPosition());
    node["rotation"] = toJson(object.transform().localRotation().eulerAngles());
    node["scale"] = toJson(object.transform().localScale());
    Json components = Json::array();
    for (const auto& c : object.components()) {
        // Destroyed components can still be in the list; a copy must not bring them back.
        if (c->isDestroyed()) continue;
        const std::string type = ComponentTypes::nameOf(*c);
        if (type.empty()) {
            Log::error(object.name() + ": a component of an unregistered type is not copied");
            continue;
        }
        // Pairs that each start with a string make nlohmann read the braces as one object, not as
        // nested arrays.
        components.push_back({{"type", type}, {"enabled", c->enabled()}, {"fields", c->writeFields()}});
    }
    node["components"] = std::move(components);
    Json children = Json::array();
    for (const auto& child : object.children()) {
        if (!child->isDestroyed()) children.push_back(serializeWith(*child, context));
    }
    node["children"] = std::move(children);
    return node;
}

}  // namespace

GameObject& ObjectDocument::instantiate(const Json& document, const Placement& placement) {
    return instantiateWith(document, placement, {}, "(Clone)");
}

Json ObjectDocument::serialize(GameObject& root) {
    DocumentContext context(root);
    return serializeWith(root, context);
}

// Each root is a document of its own with its own Builder: it is built, read and activated before
// the next one starts, and its name gets no suffix.
void ObjectDocument::buildScene(const Json& sceneDocument) {
    auto roots = sceneDocument.find("roots");
    // `find` on a value that is not an object returns its end, so the lookup can come before this
    // check.
    if (!sceneDocument.is_object() || roots == sceneDocument.end() || !roots->is_array()) {
        Log::error("A scene document is an object with a \"roots\" array");
        return;
    }
    for (const auto& root : *roots) instantiateWith(root, {}, {}, "");
}

// The suffix goes onto whatever name the original has: "Crate" gives "Crate(Clone)", and cloning
// that gives "Crate(Clone)(Clone)".
GameObject& ObjectDocument::clone(GameObject& original, const Placement& placement) {
    DocumentContext context(original);
    Json document = serializeWith(original, context);
    // Taken only after serializing, when the components' writeFields calls have run.
    auto externals = context.externals();
    // The copy keeps the original's name, as a template's does.
    document["name"] = original.name();
    return instantiateWith(document, placement, std::move(externals), "(Clone)");
}

}  // namespace engine
