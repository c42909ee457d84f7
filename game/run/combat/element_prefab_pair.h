#pragma once

#include <tuple>

#include "engine/data/asset_ref.h"
#include "engine/data/json_field.h"
#include "engine/data/template.h"
#include "game/foundation/spells/elements.h"

namespace hexring {

// One row of the factory's template table: the projectile template of an element.
struct ElementPrefabPair {
    Elements element = Elements::None;
    engine::AssetRef<engine::Template> prefab;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("element", &ElementPrefabPair::element),
                               engine::field("prefab", &ElementPrefabPair::prefab));
    }
};

}  // namespace hexring
