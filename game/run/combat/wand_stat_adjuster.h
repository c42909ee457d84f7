#pragma once

#include <tuple>

#include "engine/data/asset_ref.h"
#include "engine/scene/component_of.h"
#include "game/foundation/config/assets/wand_stats_remote_config.h"

namespace hexring {

class HandModel;

// Gives the shown wand its stat buffs, as the "wand_effect" factor of the fire-rate and power
// modifiers.
class WandStatAdjuster : public engine::ComponentOf<WandStatAdjuster> {
public:
    static constexpr const char* WandEffect = "wand_effect";

    engine::AssetRef<WandStatsRemoteConfig> config;

    static constexpr auto fields() { return std::make_tuple(engine::field("config", &WandStatAdjuster::config)); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void OnUnlockedNewHand(HandModel& hand);
};

}  // namespace hexring
