/*
 * Pairs one header object with the boss environments it belongs to, so that an adjuster can look
 * up the current environment and show or hide the header.
 */
#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "engine/data/ref_json.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "game/foundation/config/records/boss_environment.h"

namespace hexring {

// A stat gate's header, shown in some boss environments.
struct StatGateHeaderPair {
    // An empty list keeps the header hidden everywhere.
    std::vector<BossEnvironment> environment;
    engine::Ref<engine::GameObject> txtHeader;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("environment", &StatGateHeaderPair::environment),
                               engine::field("txtHeader", &StatGateHeaderPair::txtHeader));
    }
};

}  // namespace hexring
