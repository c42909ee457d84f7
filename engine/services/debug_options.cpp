/*
 * Keeps debug options in containers that are added and removed by id, and searches them in the
 * order they were added. Pressing a button or setting a switch finds the option, copies its
 * callback and runs it guarded, so an exception is logged and does not reach the caller.
 */
#include "engine/services/debug_options.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scene/world.h"

namespace engine {

int DebugOptions::addContainer(std::vector<Option> options) {
    const int id = _nextId++;
    _containers.push_back({id, std::move(options)});
    return id;
}

void DebugOptions::removeContainer(int id) {
    // An unknown id removes nothing.
    std::erase_if(_containers, [id](const Container& c) { return c.id == id; });
}

std::vector<std::string> DebugOptions::categories() const {
    std::vector<std::string> out;
    for (const auto& c : _containers) {
        for (const auto& o : c.options) {
            // Keeps the order of first appearance: A, B, A gives A, B.
            if (std::find(out.begin(), out.end(), o.category) == out.end()) out.push_back(o.category);
        }
    }
    return out;
}

std::vector<DebugOptions::Option> DebugOptions::options(std::string_view category) const {
    std::vector<Option> out;
    for (const auto& c : _containers) {
        for (const auto& o : c.options) {
            // An empty category selects every option.
            if (category.empty() || o.category == category) out.push_back(o);
        }
    }
    return out;
}

const DebugOptions::Option* DebugOptions::find(std::string_view category, std::string_view name,
                                               Option::Kind kind) const {
    for (const auto& c : _containers) {
        for (const auto& o : c.options) {
            // The kind is part of the match, so a button and a switch may share a name; among
            // equals the first wins. The pointer goes stale once the containers change.
            if (o.category == category && o.name == name && o.kind == kind) return &o;
        }
    }
    return nullptr;
}

bool DebugOptions::press(std::string_view category, std::string_view name) {
    const Option* o = find(category, name, Option::Kind::Button);
    if (!o || !o->press) {
        Log::error("No debug button " + std::string(category) + "/" + std::string(name));
        return false;
    }
    auto press = o->press;  // the option may remove its own container
    World::guarded(press);
    // True means the callback was run, even if it threw.
    return true;
}

bool DebugOptions::setSwitch(std::string_view category, std::string_view name, bool value) {
    const Option* o = find(category, name, Option::Kind::Switch);
    if (!o || !o->set) {
        Log::error("No debug switch " + std::string(category) + "/" + std::string(name));
        return false;
    }
    // Copied for the same reason as in press.
    auto set = o->set;
    World::guarded([&] { set(value); });
    return true;
}

}  // namespace engine
