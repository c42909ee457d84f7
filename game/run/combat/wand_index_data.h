#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "engine/data/ref_json.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"

namespace hexring {

// One wand model of a hand and the wand level it stands for, which is also its cast type.
struct WandIndexData {
    engine::Ref<engine::GameObject> wand;
    int index = 0;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("wand", &WandIndexData::wand),
                               engine::field("index", &WandIndexData::index));
    }
};

}  // namespace hexring
