#pragma once

#include <functional>
#include <utility>

#include "engine/tween/detail/tween_core.h"
#include "engine/tween/detail/tween_value.h"

namespace engine::detail {

// A value read through a getter at the start and written through a setter at every step.
template <Tweenable T>
class ValueTweenCore final : public TweenCore {
public:
    ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _given(std::move(end)) {}

protected:
    void startup() override {
        _start = _getter ? _getter() : _given;
        _end = relative ? TweenValue<T>::add(_start, _given) : _given;
    }
    double distance() const override { return TweenValue<T>::distance(_start, _end); }
    void apply(double fraction) override {
        if (_setter) _setter(TweenValue<T>::blend(_start, _end, eased(fraction)));
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _given;
    T _start{};
    T _end{};
};

// Nothing but time; a delayed call runs its action when it completes.
class EmptyTweenCore final : public TweenCore {
public:
    explicit EmptyTweenCore(std::function<void()> action = {})
        : _action(action ? std::make_shared<const std::function<void()>>(std::move(action)) : nullptr) {}

    bool hasValue() const override { return false; }

protected:
    void apply(double) override {}
    void completed() override { fire(_action); }

private:
    TweenCallback _action;
};

}  // namespace engine::detail
