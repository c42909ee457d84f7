#pragma once

#include <tuple>
#include <vector>

#include "engine/scene/component_of.h"
#include "game/run/course/gates/stat_gate_header_pair.h"

namespace hexring {

// Shows the stat gate headers made for the current boss environment; again whenever an offer
// evolves the stat gates.
class StatGateHeaderGameObjectAdjuster : public engine::ComponentOf<StatGateHeaderGameObjectAdjuster> {
public:
    std::vector<StatGateHeaderPair> statGateHeaderPairs;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("statGateHeaderPairs", &StatGateHeaderGameObjectAdjuster::statGateHeaderPairs));
    }

    void Adjust();

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace hexring
