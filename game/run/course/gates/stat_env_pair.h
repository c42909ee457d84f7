#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "engine/data/ref_json.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "game/foundation/config/records/boss_environment.h"

namespace hexring {

// A stat gate's looks in some boss environments, one per count of accepted capacity offers.
struct StatEnvPair {
    std::vector<engine::Ref<engine::GameObject>> skin;
    std::vector<BossEnvironment> environment;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("skin", &StatEnvPair::skin), engine::field("environment", &StatEnvPair::environment));
    }
};

}  // namespace hexring
