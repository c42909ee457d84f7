/*
 * Translates between objects and the reference strings that stand for them in a document. The
 * innermost living context of a thread is the current one. Writing goes through referenceTo, which
 * also records outside objects in the externals table; reading goes through resolve, which needs
 * that table handed over to find those objects again.
 */
#include "engine/data/document_context.h"

#include <charconv>
#include <vector>

#include "engine/data/json_value.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

thread_local DocumentContext* t_current = nullptr;
constexpr std::string_view kIdPrefix = "$id:";

// "Name" or "Name[2]" (the third sibling of that name).
std::pair<std::string_view, int> splitIndex(std::string_view part) {
    // For "Wand[2]" the bracket is at 4, so the digits are the one character at 5 and the result
    // is "Wand" with index 2. Text in brackets that is not wholly a number, as in "Lamp[a]", stays
    // part of the name.
    if (!part.empty() && part.back() == ']') {
        auto open = part.rfind('[');
        if (open != std::string_view::npos) {
            int index = 0;
            auto digits = part.substr(open + 1, part.size() - open - 2);
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            if (ec == std::errc() && end == digits.data() + digits.size()) return {part.substr(0, open), index};
        }
    }
    return {part, 0};
}

GameObject* childNamed(GameObject& parent, std::string_view name, int index) {
    for (const auto& child : parent.children()) {
        // The index counts down on a name match alone, so index 2 passes over two children of that
        // name and returns the third.
        if (child->name() == name && index-- == 0) return child.get();
    }
    return nullptr;
}

}  // namespace

// Remembers the context it covers, and the destructor puts that one back, so nested contexts must
// end in the reverse order of their creation, on the same thread.
DocumentContext::DocumentContext(GameObject& root) : _root(root), _previous(t_current) { t_current = this; }

DocumentContext::~DocumentContext() { t_current = _previous; }

DocumentContext* DocumentContext::current() { return t_current; }

Object* DocumentContext::resolve(std::string_view reference) const {
    if (reference.starts_with(kIdPrefix)) {
        std::uint64_t id = 0;
        auto digits = reference.substr(kIdPrefix.size());
        std::from_chars(digits.data(), digits.data() + digits.size(), id);
        auto it = _externals.find(id);
        // The table holds weak pointers and so keeps no object alive; one that has gone or been
        // marked destroyed reads as null.
        auto object = it == _externals.end() ? nullptr : it->second.lock();
        if (!object || object->isDestroyed()) return nullptr;
        return object.get();
    }
    std::string_view path = reference;
    std::string_view componentPart;
    // "Hand/Wand#Animator[1]" splits into the path "Hand/Wand" and the component part
    // "Animator[1]".
    if (auto hash = reference.find('#'); hash != std::string_view::npos) {
        path = reference.substr(0, hash);
        componentPart = reference.substr(hash + 1);
    }
    GameObject* node = &_root;
    // Goes down one path part a turn. An empty path skips the loop and leaves the root, so
    // "#Animator" names a component on the root itself.
    while (!path.empty() && node) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        auto [name, index] = splitIndex(part);
        node = childNamed(*node, name, index);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    if (!node) {
        Log::error("No object at '" + std::string(reference) + "' below " + _root.name());
        return nullptr;
    }
    if (componentPart.empty()) return node;
    auto [typeName, index] = splitIndex(componentPart);
    for (const auto& c : node->components()) {
        if (!c->isDestroyed() && ComponentTypes::nameOf(*c) == typeName && index-- == 0) return c.get();
    }
    Log::error("No component at '" + std::string(reference) + "' below " + _root.name());
    return nullptr;
}

// Climbs from the object to the root, gathering names leaf first, then joins them in reverse. The
// result is empty both for the root itself and for an object that is not below it.
std::string DocumentContext::pathOf(const GameObject& object, const GameObject& root) {
    std::vector<std::string> parts;
    for (const GameObject* o = &object; o && o != &root; o = o->parent()) {
        const GameObject* parent = o->parent();
        if (!parent) return {};
        int index = 0;
        // Counts the siblings of the same name that come before this one, matching childNamed. The
        // first of a name has index 0 and is written without a label.
        for (const auto& sibling : parent->children()) {
            if (sibling.get() == o) break;
            if (sibling->name() == o->name()) ++index;
        }
        parts.push_back(index == 0 ? o->name() : o->name() + detail::indexLabel(static_cast<std::size_t>(index)));
    }
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += *it;
    }
    return path;
}

std::string DocumentContext::referenceTo(const Object& object) {
    const GameObject* owner = dynamic_cast<const GameObject*>(&object);
    const Component* component = dynamic_cast<const Component*>(&object);
    if (component && component->hasGameObject()) owner = &component->gameObject();
    bool inside = false;
    for (const GameObject* o = owner; o; o = o->parent()) {
        if (o == &_root) {
            inside = true;
            break;
        }
    }
    // A component whose type has no registered name goes by identity even inside the tree, since a
    // path could not say which component is meant.
    if (!inside || (component && ComponentTypes::nameOf(*component).empty())) {
        // The cast is needed because the table stores pointers to non-const objects; the object
        // itself is not changed.
        auto shared = const_cast<Object&>(object).weak_from_this();
        _externals[object.instanceId()] = shared;
        return std::string(kIdPrefix) + std::to_string(object.instanceId());
    }
    std::string path = pathOf(*owner, _root);
    if (!component) return path;
    const std::string type = ComponentTypes::nameOf(*component);
    int index = 0;
    for (const auto& c : owner->components()) {
        if (c.get() == component) break;
        if (ComponentTypes::nameOf(*c) == type) ++index;
    }
    return path + "#" + type + (index == 0 ? std::string() : detail::indexLabel(static_cast<std::size_t>(index)));
}

}  // namespace engine
