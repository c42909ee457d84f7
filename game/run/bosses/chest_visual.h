#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "engine/data/ref_json.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "game/foundation/config/records/chest_type.h"

namespace hexring {

// The look of one chest kind in the boss's chest scene.
struct ChestVisual {
    ChestType chestType = ChestType::NONE;
    engine::Ref<engine::GameObject> visual;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("chestType", &ChestVisual::chestType), engine::field("visual", &ChestVisual::visual));
    }
};

}  // namespace hexring
