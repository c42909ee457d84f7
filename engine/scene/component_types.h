#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Component;

// Component classes by type name, so documents can name the components of their objects.
class ComponentTypes {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;

    static void add(std::string name, std::type_index type, Factory factory);
    static std::shared_ptr<Component> create(std::string_view name);
    static bool has(std::string_view name);
    // The registered name of a component's class; empty when it is not registered.
    static std::string nameOf(const Component& component);
};

// Registers T under `name` from a static object in T's source file.
template <class T>
struct ComponentType {
    explicit ComponentType(const char* name) {
        ComponentTypes::add(name, typeid(T), [] { return std::make_shared<T>(); });
    }
};

}  // namespace engine
