#pragma once

#include "engine/data/json_value.h"

namespace engine {

class Collider;

namespace detail {
// Tells the physics that a setting of `collider` was written.
void noteColliderWrite(Collider& collider);
}  // namespace detail

// A collider's setting, read as the value itself. Writing it tells the physics, which then looks
// again at that collider alone instead of at every collider in every step and query.
template <class T>
class ColliderField {
public:
    ColliderField(Collider& owner, T value) : _value(value), _owner(owner) {}
    ColliderField(const ColliderField&) = delete;

    ColliderField& operator=(const T& value) {
        _value = value;
        detail::noteColliderWrite(_owner);
        return *this;
    }
    ColliderField& operator=(const ColliderField& other) { return *this = other._value; }

    operator const T&() const { return _value; }
    const T& get() const { return _value; }

private:
    T _value;
    Collider& _owner;
};

// In documents a setting is its value.
template <class T>
struct JsonValue<ColliderField<T>> {
    static Json write(const ColliderField<T>& f) { return toJson(f.get()); }
    static void read(const Json& j, ColliderField<T>& f) {
        T value = f.get();
        fromJson(j, value);
        f = value;
    }
    static void overwrite(const Json& j, ColliderField<T>& f) {
        T value = f.get();
        overwriteFromJson(j, value);
        f = value;
    }
};

}  // namespace engine
