#pragma once

#include <tuple>

#include "engine/data/asset.h"
#include "engine/data/asset_ref.h"
#include "engine/data/template.h"

namespace hexring {

// One level: the template of its course.
class LevelData : public engine::AssetOf<LevelData> {
public:
    engine::AssetRef<engine::Template> levelPrefab;

    static constexpr auto fields() { return std::make_tuple(engine::field("levelPrefab", &LevelData::levelPrefab)); }
};

}  // namespace hexring
