/*
 * Maps method names to functions and runs them for calls stored in documents. Static objects fill
 * the registry through Add, and Invoke looks up the name, resolves the target and passes it on
 * with the text argument. A failed lookup is logged and ends that call alone, so a list carries on
 * with its next entry.
 */
#include "game/run/bound_calls.h"

#include <map>

#include "engine/log.h"
#include "engine/scene/world.h"

namespace hexring {
namespace {

// The transparent comparator lets Has search with a string_view without building a string.
std::map<std::string, BoundCalls::Function, std::less<>>& registry() {
    // Created on first use, so registrations from static objects in other source files work
    // whichever is initialised first.
    static std::map<std::string, BoundCalls::Function, std::less<>> methods;
    return methods;
}

// Shows or hides the target object; the argument is "true" or "false".
const bool setActiveCall = [] {
    BoundCalls::Add("GameObject.SetActive", [](engine::Object& target, const std::string& argument) {
        auto* object = dynamic_cast<engine::GameObject*>(&target);
        // A component stands for the object it belongs to, so a binding may name either.
        if (auto* component = dynamic_cast<engine::Component*>(&target); component && component->hasGameObject()) {
            object = &component->gameObject();
        }
        if (!object) {
            BoundCalls::MissingComponent("GameObject.SetActive", target);
            return;
        }
        // An argument other than the two words leaves the object as it was.
        if (const std::optional<bool> active = BoundCalls::Flag("GameObject.SetActive", argument)) object->setActive(*active);
    });
    return true;
}();

}  // namespace

// Adding a name again replaces the earlier function.
void BoundCalls::Add(std::string method, Function function) { registry().insert_or_assign(std::move(method), std::move(function)); }

bool BoundCalls::Has(std::string_view method) { return registry().find(method) != registry().end(); }

void BoundCalls::MissingComponent(const std::string& method, const engine::Object& target) {
    engine::Log::error("The bound call " + method + " finds nothing to run on in " + target.name());
}

std::optional<bool> BoundCalls::Flag(const std::string& method, const std::string& argument) {
    if (argument == "true") return true;
    if (argument == "false") return false;
    engine::Log::error(method + " takes \"true\" or \"false\", not \"" + argument + "\"");
    return std::nullopt;
}

void BoundCalls::Invoke(const BoundCall& call) {
    // The name is checked before the target, so a call lacking both logs only the unknown method.
    auto it = registry().find(call.method);
    if (it == registry().end()) {
        engine::Log::error("No bound method is called " + call.method);
        return;
    }
    // Resolved at the moment of the call, as the target may have been destroyed since the document
    // was loaded.
    engine::Object* target = call.target.get();
    if (!target) {
        engine::Log::error("The bound call " + call.method + " has no target, or it is gone");
        return;
    }
    engine::World::guarded([&] { it->second(*target, call.argument); });
}

void BoundCalls::Invoke(const std::vector<BoundCall>& calls) {
    // A copy: a call may change the list it came from.
    const std::vector<BoundCall> snapshot = calls;
    for (const BoundCall& call : snapshot) Invoke(call);
}

}  // namespace hexring
