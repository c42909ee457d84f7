#pragma once

#include "engine/ref.h"
#include "engine/scene/component.h"

namespace hexring {

// A weak handle to a component known by one of its interfaces: empty once the component is
// destroyed (or when what it was given is no component).
template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    explicit InterfaceRef(I& object) : _component(dynamic_cast<engine::Component*>(&object)) {}

    I* get() const {
        engine::Component* component = _component.get();
        return component ? dynamic_cast<I*>(component) : nullptr;
    }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    engine::Component* component() const { return _component.get(); }

private:
    engine::Ref<engine::Component> _component;
};

}  // namespace hexring
