#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/run/bound_call.h"

namespace hexring {

// The methods documents may bind to events, by name. A call whose method is unknown, or whose
// target is gone or lacks the component, is logged and skipped; the calls after it still run.
class BoundCalls {
public:
    using Function = std::function<void(engine::Object& target, const std::string& argument)>;

    BoundCalls() = delete;

    static void Add(std::string method, Function function);
    static bool Has(std::string_view method);
    static void Invoke(const BoundCall& call);
    static void Invoke(const std::vector<BoundCall>& calls);

    // The component of type T that `target` names: the component itself, or the first T on the
    // object it is or belongs to. Null when there is none.
    template <class T>
    static T* Resolve(engine::Object& target) {
        if (auto* typed = dynamic_cast<T*>(&target)) return typed;
        if (auto* object = dynamic_cast<engine::GameObject*>(&target)) return object->getComponent<T>();
        if (auto* component = dynamic_cast<engine::Component*>(&target); component && component->hasGameObject()) {
            return component->gameObject().getComponent<T>();
        }
        return nullptr;
    }

    // Registers, from a static object, a method of T without arguments under `name`.
    template <class T, void (T::*M)()>
    struct Method {
        explicit Method(const char* name) {
            Add(name, [name = std::string(name)](engine::Object& target, const std::string&) {
                if (T* component = Resolve<T>(target)) (component->*M)();
                else MissingComponent(name, target);
            });
        }
    };

    static void MissingComponent(const std::string& method, const engine::Object& target);
    // The argument "true" or "false"; anything else is logged against `method` and reads as none.
    static std::optional<bool> Flag(const std::string& method, const std::string& argument);
};

}  // namespace hexring
