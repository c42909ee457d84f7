#pragma once

#include <memory>
#include <vector>

#include "engine/tween/detail/tween_core.h"

namespace engine::detail {

// A timeline of nested tweens and callbacks, played as one tween: its ease and loops apply to
// the timeline as a whole. Nested tweens read their start values when the timeline first
// reaches them, so a move appended after another move starts where that one ended.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    bool isSequence() const override { return true; }
    bool hasValue() const override { return false; }
    // Once it has started, or is nested itself, its timeline is fixed.
    bool locked() const { return started || nested || killed; }

    void append(std::shared_ptr<TweenCore> tween);
    void prepend(std::shared_ptr<TweenCore> tween);
    void join(std::shared_ptr<TweenCore> tween);
    void insert(double at, std::shared_ptr<TweenCore> tween);
    void appendInterval(double seconds);
    void prependInterval(double seconds);
    void insertCallback(double at, TweenCallback call);
    double length() const { return duration; }

    bool linksAlive() const override;
    // True when `tween` is this sequence or nested somewhere inside it.
    bool contains(const TweenCore& tween) const;

protected:
    void startup() override;
    void apply(double fraction) override;
    void killChildren() override;

private:
    struct Item {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        TweenCallback call;
        long long order = 0;
        bool fired = false;
    };

    void add(double start, std::shared_ptr<TweenCore> tween, long long order);
    void shift(double seconds);
    void moveTo(double time);

    std::vector<Item> _items;  // by start time once started
    double _time = 0.0;
    double _lastInsert = 0.0;  // where the last tween went in; joins start there
    long long _nextOrder = 0;
    long long _nextPrependOrder = -1;
};

}  // namespace engine::detail
