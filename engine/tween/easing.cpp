/*
 * Turns linear progress into eased progress with a closed formula for each ease. Evaluate settles
 * both ends before the switch, so the formulas see only t strictly between 0 and 1 and their
 * rounding cannot shift where a tween lands. Tuning values are replaced by defaults where needed
 * before they enter a formula. Nothing is stored between calls, so the result depends on the
 * arguments alone.
 */
#include "engine/tween/easing.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// NaN fails the comparison and takes the fallback, as zero and negatives do.
float orDefault(float value, float fallback) { return value > 0.0f ? value : fallback; }

// Four parabolas that meet at height 1. The first rises from 0 and reaches 1 at t = 1/d, since n
// equals d squared; the later ones dip to 0.75, 0.9375 and 0.984375 at their middles. Changing n,
// d or one of the offsets alone would break the joins.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The phase shift that starts an elastic swing at rest for the given amplitude.
float elasticShift(float amplitude, float period) {
    // At amplitude 1 asin gives a quarter turn, so the formula below would also yield period / 4
    // and the branches meet. Smaller amplitudes would put asin outside its domain.
    if (amplitude <= 1.0f) return period / 4.0f;
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

}  // namespace

float Easing::evaluate(Ease ease, float t, float param, float period) {
    if (!(t > 0.0f)) return 0.0f;  // NaN lands at the start too
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad:
            if (t < 0.5f) return 2.0f * t * t;
            return 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic:
            if (t < 0.5f) return 4.0f * t * t * t;
            return 1.0f - 4.0f * (1.0f - t) * (1.0f - t) * (1.0f - t);
        // The result is negative while t < s / (s + 1), about the first 63 % of the tween with the
        // default overshoot.
        case Ease::InBack: {
            const float s = orDefault(param, defaultOvershoot);
            return t * t * ((s + 1.0f) * t - s);
        }
        // InBack reversed in time and flipped, with u running from -1 to 0, so it passes 1 and
        // then settles back.
        case Ease::OutBack: {
            const float s = orDefault(param, defaultOvershoot);
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would halve the pull to about 5 %. Raising
            // the default overshoot to about 2.59 keeps it near 10 %.
            const float s = orDefault(param, defaultOvershoot) * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return 0.5f * u * u * ((s + 1.0f) * u - s);
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        // The in version is the out version played backwards and upside down; the in-out ease
        // below squeezes one of each into half the time and half the height.
        case Ease::InBounce: return 1.0f - outBounce(1.0f - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return 0.5f * (1.0f - outBounce(1.0f - 2.0f * t));
            return 0.5f * outBounce(2.0f * t - 1.0f) + 0.5f;
        case Ease::InElastic: {
            // An amplitude below 1 is raised to 1. The curve would otherwise approach the
            // amplitude instead of 1 and jump at the end.
            const float a = std::fmax(orDefault(param, defaultAmplitude), 1.0f);
            const float p = orDefault(period, defaultPeriod);
            const float s = elasticShift(a, p);
            const float u = t - 1.0f;
            // The power is an envelope that grows from 2^-10 to 1, so at amplitude 1 the swing
            // begins within about 0.001 of zero.
            return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            const float a = std::fmax(orDefault(param, defaultAmplitude), 1.0f);
            const float p = orDefault(period, defaultPeriod);
            const float s = elasticShift(a, p);
            return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
        }
        case Ease::InOutElastic: {
            const float a = std::fmax(orDefault(param, defaultAmplitude), 1.0f);
            const float p = orDefault(period, defaultInOutPeriod);
            const float s = elasticShift(a, p);
            // u runs from -1 to 1, and both branches give 0.5 at u = 0, so the halves join without
            // a jump.
            const float u = 2.0f * t - 1.0f;
            if (u < 0.0f) return -0.5f * a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * kTwoPi / p);
            return 0.5f * a * std::pow(2.0f, -10.0f * u) * std::sin((u - s) * kTwoPi / p) + 1.0f;
        }
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer;
    // it behaves as linear.
    return t;
}

// The strings are literals, so the pointer stays valid for the whole program and must not be
// freed.
const char* Easing::name(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "Linear";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::InOutBack: return "InOutBack";
        case Ease::InBounce: return "InBounce";
        case Ease::OutBounce: return "OutBounce";
        case Ease::InOutBounce: return "InOutBounce";
        case Ease::InElastic: return "InElastic";
        case Ease::OutElastic: return "OutElastic";
        case Ease::InOutElastic: return "InOutElastic";
    }
    return "?";
}

}  // namespace engine
