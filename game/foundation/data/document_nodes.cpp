/*
 * Walks JSON object trees and resolves the templates placed in them without building objects.
 * Expansion works on copies: it loads a placed template, expands that first, then layers the
 * placing node's own values, overrides and children on top. Lookups by path and by component type
 * return pointers into the tree they were given, so these last only as long as that tree is
 * unchanged.
 */
#include "game/foundation/data/document_nodes.h"

#include <algorithm>
#include <string>

#include "engine/data/template.h"
#include "engine/engine.h"

namespace hexring {
namespace {

// As deep as the builder follows templates.
constexpr int MaxTemplateDepth = 16;

// Being a template lets the same search serve const trees and the mutable copy that overrides are
// written into. Among siblings with equal names the first wins.
template <class Node>
Node* ChildNamed(Node& node, std::string_view name) {
    auto children = node.find("children");
    if (children == node.end() || !children->is_array()) return nullptr;
    for (auto& child : *children) {
        if (child.is_object() && child.value("name", "") == name) return &child;
    }
    return nullptr;
}

// "Child/Grandchild" below `root`; the root itself for an empty path.
template <class Node>
Node* NodeOnPath(Node& root, std::string_view path) {
    Node* node = &root;
    // For "A/B" the first pass takes "A" and moves start to 2, the second takes "B" and moves it
    // to 4, past the size of 3, which ends the loop. A missing child makes node null and ends it
    // early.
    for (std::size_t start = 0; node && !path.empty() && start <= path.size();) {
        const auto slash = std::min(path.find('/', start), path.size());
        node = ChildNamed(*node, path.substr(start, slash - start));
        start = slash + 1;
    }
    return node;
}

// {"Type": {...}} names the root's component, {"Child/Path#Type": {...}} one further down.
engine::Json* OverriddenComponent(engine::Json& root, const std::string& reference) {
    const auto hash = reference.find('#');
    const std::string path = hash == std::string::npos ? "" : reference.substr(0, hash);
    const std::string type = hash == std::string::npos ? reference : reference.substr(hash + 1);
    engine::Json* node = NodeOnPath(root, path);
    if (!node) return nullptr;
    auto components = node->find("components");
    if (components == node->end() || !components->is_array()) return nullptr;
    for (auto& component : *components) {
        if (component.is_object() && component.value("type", "") == type) return &component;
    }
    return nullptr;
}

// The depth counts templates nested in templates, not levels of children, so a template that
// places itself ends in an empty object once depth reaches 16 instead of recursing forever.
engine::Json Expand(const engine::Json& node, int depth) {
    if (!node.is_object()) return node;
    engine::Json result;
    auto placed = node.find("template");
    if (placed != node.end()) {
        const engine::Template* source = nullptr;
        if (placed->is_string() && depth < MaxTemplateDepth) {
            source = engine::Engine::current().resources().load<engine::Template>(placed->get<std::string>());
        }
        result = source ? Expand(source->document(), depth + 1) : engine::Json::object();
        // Only keys present on the placing node replace the template's; an absent one keeps the
        // template's value.
        for (const char* key : {"name", "active", "tag", "layer", "position", "rotation", "scale"}) {
            if (auto it = node.find(key); it != node.end()) result[key] = *it;
        }
        if (auto overrides = node.find("overrides"); overrides != node.end() && overrides->is_object()) {
            for (auto it = overrides->begin(); it != overrides->end(); ++it) {
                // Looked up before the placing node's own children are appended, so a path can
                // reach only nodes that came from the template, including those of templates
                // nested in it.
                engine::Json* component = OverriddenComponent(result, it.key());
                if (!component || !it.value().is_object()) continue;
                engine::Json& fields = (*component)["fields"];
                if (!fields.is_object()) fields = engine::Json::object();
                // Merged field by field: {"a": 5} over {"a": 1, "b": 2} leaves {"a": 5, "b": 2}. A
                // field that is itself an object is replaced whole.
                for (auto field = it.value().begin(); field != it.value().end(); ++field) fields[field.key()] = field.value();
            }
        }
    } else {
        result = node;
        // The copied lists must go, or the loop below would append the expanded children after the
        // unexpanded ones.
        result.erase("children");
        result.erase("roots");
    }
    for (const char* list : {"roots", "children"}) {
        auto nodes = node.find(list);
        if (nodes == node.end() || !nodes->is_array()) continue;
        engine::Json& out = result[list];
        if (!out.is_array()) out = engine::Json::array();
        for (const auto& child : *nodes) out.push_back(Expand(child, depth));
    }
    return result;
}

}  // namespace

// Templates are not followed here; to visit their nodes too, pass in the result of Expanded.
void DocumentNodes::Each(const engine::Json& node, const Visit& visit) {
    if (!node.is_object()) return;
    visit(node);
    for (const char* list : {"roots", "children"}) {
        auto nodes = node.find(list);
        if (nodes == node.end() || !nodes->is_array()) continue;
        for (const auto& child : *nodes) Each(child, visit);
    }
}

engine::Json DocumentNodes::Expanded(const engine::Json& node) { return Expand(node, 0); }

const engine::Json* DocumentNodes::ComponentFields(const engine::Json& node, std::string_view type) {
    auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return nullptr;
    for (const auto& component : *components) {
        if (component.is_object() && component.value("type", "") == type) {
            // Static, so the returned pointer outlives the call.
            static const engine::Json empty = engine::Json::object();
            auto fields = component.find("fields");
            return fields != component.end() ? &*fields : &empty;
        }
    }
    return nullptr;
}

const engine::Json* DocumentNodes::At(const engine::Json& root, std::string_view reference) {
    return NodeOnPath(root, reference.substr(0, reference.find('#')));
}

}  // namespace hexring
