/*
 * Keeps callbacks under rising ids and runs them in the order they were added; remove only empties
 * a slot, which raise then erases.
 */
#include "engine/services/service_event.h"

#include <utility>

#include "engine/scene/world.h"

namespace engine {

int ServiceEvent::add(std::function<void()> handler) {
    const int id = _nextId++;
    _handlers.push_back({id, std::move(handler)});
    return id;
}

void ServiceEvent::remove(int id) {
    for (auto& h : _handlers) {
        if (h.id == id) h.call = nullptr;
    }
}

void ServiceEvent::raise() {
    const std::size_t n = _handlers.size();
    // n shuts out handlers added meanwhile; the second bound covers a nested raise that shrank the
    // list.
    for (std::size_t i = 0; i < n && i < _handlers.size(); ++i) {
        if (!_handlers[i].call) continue;
        auto call = _handlers[i].call;  // the handler may remove itself
        World::guarded(call);
    }
    std::erase_if(_handlers, [](const Handler& h) { return !h.call; });
}

}  // namespace engine
