/*
 * Rolls a chest's prize lines independently, so one opening can give several prizes or none. The
 * overload without arguments feeds the engine's random to the other one, which repeats a roll
 * exactly when given the same draws.
 */
#include "game/progression/chests/chest_so.h"

#include <cmath>

#include "engine/data/asset_types.h"
#include "engine/engine.h"

namespace hexring {
namespace {

const engine::AssetType<ChestSo> assetType("ChestSo");

}  // namespace

std::vector<ChestRewardResult> ChestSo::RollRewards() {
    auto& random = engine::Engine::current().random();
    return RollRewards([&random] { return random.value(); });
}

std::vector<ChestRewardResult> ChestSo::RollRewards(const std::function<float()>& draw) {
    std::vector<ChestRewardResult> results;
    for (const ChestRewardProperty& line : rewards) {
        // One draw per line even when it pays surely, so the lines after it roll the same.
        const float r1 = draw();
        ChestRewardBaseSo* prize = line.chestReward.get();
        if (!prize || !(line.probability >= SurePayProbability || r1 <= line.probability)) continue;
        const float r2 = draw();
        const auto least = static_cast<float>(line.minMaxCount.x);
        const auto most = static_cast<float>(line.minMaxCount.y);
        // With bounds 2 and 5, a draw of 0.5 gives 3.5 and so 4; the least amount comes up just
        // when the draw is exactly 0.
        results.emplace_back(prize, static_cast<int>(std::ceil(least + r2 * (most - least))));
    }
    RewardResults = results;
    return results;
}

}  // namespace hexring
