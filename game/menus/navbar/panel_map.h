/*
 * Ties a category string to the object shown for it, with both members listed by name for the JSON
 * field code.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"

namespace hexring {

// The panel a tab's category shows.
struct PanelMap {
    std::string category;
    engine::Ref<engine::GameObject> panelRoot;

    // The tab bar content check reads "category" by this same name.
    static constexpr auto fields() {
        return std::make_tuple(engine::field("category", &PanelMap::category),
                               engine::field("panelRoot", &PanelMap::panelRoot));
    }
};

}  // namespace hexring
