/*
 * Turns a gate's gathered value into a level, leftover progress and a reward. Entries are
 * increments, not totals, so they are subtracted or summed one after another.
 */
#include "game/run/course/gates/gate_steps.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace hexring::gate_steps {

// With entries 0, 10, 20 and a value of 15, the 10 fits and leaves 5, which is short of 20, so the
// level is 1.
int LevelOf(const Table& steps, float value) {
    float left = std::fabs(value);
    for (std::size_t k = 1; k < steps.size(); ++k) {
        const auto need = static_cast<float>(steps[k].requiredHit);
        if (left < need) return static_cast<int>(k) - 1;
        left -= need;
    }
    return std::max(static_cast<int>(steps.size()) - 1, 0);
}

// The same table and value leave 5, the progress towards level 2.
float Remainder(const Table& steps, float value) {
    float left = std::fabs(value);
    for (const RequiredHitRewardPair& step : steps) {
        const auto need = static_cast<float>(step.requiredHit);
        if (left >= need) left -= need;
    }
    return left;
}

float HitsOf(const Table& steps, int count) {
    float sum = 0.0f;
    // A negative count becomes 0 before the cast, which would otherwise wrap it to a huge size.
    const std::size_t end = std::min(steps.size(), static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < end; ++i) sum += static_cast<float>(steps[i].requiredHit);
    return sum;
}

int RewardAt(const Table& steps, int level) {
    if (level < 0 || static_cast<std::size_t>(level) >= steps.size()) return 0;
    return steps[static_cast<std::size_t>(level)].reward;
}

std::string Number(float value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

}  // namespace hexring::gate_steps
