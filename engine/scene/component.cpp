/*
 * Ties a component to its owning object and reports real changes of its enabled flag to the world.
 */
#include "engine/scene/component.h"

#include <stdexcept>

#include "engine/engine.h"

namespace engine {

Component::~Component() = default;

GameObject& Component::gameObject() const {
    if (!_owner) throw std::logic_error("component " + name() + " has no game object");
    return *_owner;
}

Transform& Component::transform() const { return gameObject().transform(); }

void Component::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Without an owner only the flag changes; GameObject::attach reconciles the component later.
    if (!isDestroyed() && _owner) Engine::current().world().reconcile(*this);
}

}  // namespace engine
