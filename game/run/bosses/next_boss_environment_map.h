#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"
#include "engine/data/ref_json.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "game/foundation/config/records/boss_environment.h"

namespace hexring {

// What the opened arena doors show when `nextBossId` is the next chapter's boss.
struct NextBossEnvironmentMap {
    BossEnvironment environment = BossEnvironment::STONE_01;
    std::string nextBossId;
    engine::Ref<engine::GameObject> visualRoot;

    static constexpr auto fields() {
        using M = NextBossEnvironmentMap;
        return std::make_tuple(engine::field("environment", &M::environment), engine::field("nextBossId", &M::nextBossId),
                               engine::field("visualRoot", &M::visualRoot));
    }
};

}  // namespace hexring
