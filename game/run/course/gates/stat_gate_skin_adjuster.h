#pragma once

#include <tuple>
#include <vector>

#include "engine/scene/component_of.h"
#include "game/run/course/gates/stat_env_pair.h"

namespace hexring {

// Dresses a stat gate for the current boss environment and the capacity offers accepted in this
// chapter; again whenever an offer evolves the stat gates.
class StatGateSkinAdjuster : public engine::ComponentOf<StatGateSkinAdjuster> {
public:
    std::vector<StatEnvPair> statEnvPairs;

    static constexpr auto fields() { return std::make_tuple(engine::field("statEnvPairs", &StatGateSkinAdjuster::statEnvPairs)); }

    void Adjust();

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace hexring
