#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/object.h"

namespace engine {

template <class Signature>
class Delegate;

// A callable with an identity: a target plus a function. Two delegates are equal when they bind
// the same function to the same target, which is what lets a subscriber remove exactly what it
// added. A delegate whose target is a scene object stops being callable once it is destroyed.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    // A free or static function.
    Delegate(R (*function)(Args...))
        : _method(reinterpret_cast<const void*>(function)), _call(function) {}

    // A member function bound to its target.
    template <auto Method, class T>
    static Delegate bind(T& target) {
        Delegate d;
        d._target = &target;
        d._method = &tag<Method>;
        d._call = [&target](Args... args) -> R { return (target.*Method)(std::forward<Args>(args)...); };
        d.trackLifetime(target);
        return d;
    }

    // Any callable; its identity is its type together with `target`.
    template <class F>
    static Delegate callable(const void* target, F&& function) {
        Delegate d;
        d._target = target;
        d._method = &typeTag<std::decay_t<F>>;
        d._call = std::forward<F>(function);
        return d;
    }

    // A callable that belongs to a scene object: it stops being callable once the object is gone.
    template <class T, class F>
    static Delegate owned(T& owner, F&& function) {
        Delegate d = callable(&owner, std::forward<F>(function));
        d.trackLifetime(owner);
        return d;
    }

    // Any callable whose identity is its type; lambdas without captures compare equal to themselves.
    template <class F, class = std::enable_if_t<std::is_class_v<std::decay_t<F>> &&
                                                !std::is_same_v<std::decay_t<F>, Delegate>>>
    Delegate(F&& function) : _method(&typeTag<std::decay_t<F>>), _call(std::forward<F>(function)) {}

    explicit operator bool() const { return static_cast<bool>(_call); }

    // False once a scene-object target is destroyed.
    bool targetAlive() const {
        if (!_tracksLifetime) return true;
        auto target = _lifetime.lock();
        return target && !target->isDestroyed();
    }

    R operator()(Args... args) const { return _call(std::forward<Args>(args)...); }

    bool operator==(const Delegate& other) const {
        return _target == other._target && _method == other._method;
    }

    const void* target() const { return _target; }

private:
    template <auto>
    static constexpr char tag = 0;
    template <class>
    static constexpr char typeTag = 0;

    template <class T>
    void trackLifetime(T& target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            _lifetime = target.weak_from_this();
            _tracksLifetime = true;
        }
    }

    const void* _target = nullptr;
    const void* _method = nullptr;
    std::function<R(Args...)> _call;
    std::weak_ptr<Object> _lifetime;
    bool _tracksLifetime = false;
};

}  // namespace engine
