#pragma once

namespace engine {

// The shapes a tween can follow from its start value (0) to its end value (1).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

// Evaluates eases. Every ease is exactly 0 at t <= 0 and exactly 1 at t >= 1, so a tween always
// lands on its end value; back and elastic overshoot in between.
class Easing {
public:
    // New tweens ease out-quad unless told otherwise; sequences are linear as a whole.
    static constexpr Ease defaultEase = Ease::OutQuad;
    // How far back eases pull past their ends (about 10 %).
    static constexpr float defaultOvershoot = 1.70158f;
    // Elastic eases: an amplitude of 1 (no extra swing) and a period of 0.3 of the tween
    // (0.45 for in-out).
    static constexpr float defaultAmplitude = 1.0f;
    static constexpr float defaultPeriod = 0.3f;
    static constexpr float defaultInOutPeriod = 0.45f;

    // `param` is the overshoot of back eases or the amplitude of elastic ones, `period` the
    // period of elastic ones; a value <= 0 (or NaN) takes the default.
    static float evaluate(Ease ease, float t, float param = 0.0f, float period = 0.0f);
    static const char* name(Ease ease);
};

}  // namespace engine
