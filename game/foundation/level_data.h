#pragma once

#include <tuple>

#include "engine/asset.h"
#include "engine/asset_ref.h"
#include "engine/template.h"

namespace hexring {

// One level: the template of its course.
class LevelData : public engine::AssetOf<LevelData> {
public:
    engine::AssetRef<engine::Template> levelPrefab;

    static constexpr auto fields() { return std::make_tuple(engine::field("levelPrefab", &LevelData::levelPrefab)); }
};

}  // namespace hexring
