#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/data/asset_ref.h"
#include "engine/data/json_field.h"
#include "engine/data/template.h"
#include "game/foundation/config/records/boss_environment.h"

namespace hexring {

// Editor data of an offer popup: the preview objects, one per step, for the arenas listed.
struct RenderObjectMap {
    std::vector<BossEnvironment> environment;
    std::vector<engine::AssetRef<engine::Template>> renderObject;

    // The step's preview of the first row listing `environment`, the level clamped into the row.
    // No row lists it: `missing` is logged as an error and there is no preview.
    static engine::AssetRef<engine::Template> Pick(const std::vector<RenderObjectMap>& rows,
                                                   BossEnvironment environment, int level, std::string_view missing);

    bool operator==(const RenderObjectMap&) const = default;
    static constexpr auto fields() {
        using S = RenderObjectMap;
        return std::make_tuple(engine::field("environment", &S::environment),
                               engine::field("renderObject", &S::renderObject));
    }
};

}  // namespace hexring
