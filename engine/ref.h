#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/object.h"

namespace engine {

// A weak handle to a scene object: empty once the object is destroyed, like a destroyed engine
// object comparing to null. Never keeps the object alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : _ptr(&object), _weak(std::static_pointer_cast<T>(sharedOf(object))) {}
    Ref(T* object) {
        if (object) *this = Ref(*object);
    }
    Ref(const std::shared_ptr<T>& object) : _ptr(object.get()), _weak(object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _ptr(other.get()), _weak(other.weak()) {
        if (!_ptr) _weak.reset();
    }

    T* get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref points at engine objects");
        if (!_ptr || _weak.expired() || _ptr->isDestroyed()) return nullptr;
        return _ptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    const std::weak_ptr<T>& weak() const { return _weak; }
    void reset() {
        _ptr = nullptr;
        _weak.reset();
    }

    // Destroyed objects compare equal to an empty handle, live ones by identity.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const Object*>(get()) == static_cast<const Object*>(other.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

    // Downcast; empty when the object is not a U.
    template <class U>
    Ref<U> as() const {
        if (auto* p = dynamic_cast<U*>(get())) return Ref<U>(*p);
        return {};
    }

private:
    static std::shared_ptr<Object> sharedOf(Object& object) {
        auto shared = object.weak_from_this().lock();
        return shared;
    }

    T* _ptr = nullptr;
    std::weak_ptr<T> _weak;
};

}  // namespace engine
