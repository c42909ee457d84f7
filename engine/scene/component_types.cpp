/*
 * Keeps component classes in two maps filled together by add: name to factory, and type to name.
 */
#include "engine/scene/component_types.h"

#include <map>

#include "engine/scene/component.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, ComponentTypes::Factory, std::less<>> byName;
    std::map<std::type_index, std::string> names;
};

Registry& registry() {
    // Built on first use, so static ComponentType objects in other source files can register in
    // whatever order they are initialised.
    static Registry r;
    return r;
}

}  // namespace

void ComponentTypes::add(std::string name, std::type_index type, Factory factory) {
    registry().names[type] = name;
    registry().byName[std::move(name)] = std::move(factory);
}

std::shared_ptr<Component> ComponentTypes::create(std::string_view name) {
    auto it = registry().byName.find(name);
    return it == registry().byName.end() ? nullptr : it->second();
}

bool ComponentTypes::has(std::string_view name) { return registry().byName.find(name) != registry().byName.end(); }

std::string ComponentTypes::nameOf(const Component& component) {
    // typeid sees the dynamic type, so an unregistered subclass of a registered class gives an
    // empty name.
    auto it = registry().names.find(typeid(component));
    return it == registry().names.end() ? std::string() : it->second;
}

}  // namespace engine
