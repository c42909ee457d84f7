#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/data/asset.h"
#include "game/foundation/data/icon_datum.h"

namespace hexring {

// The icon table: sprites by string id. Ids share fragments by family ("hands" in the wand-model
// icons, "pet-{i}" for pets).
class IconData : public engine::AssetOf<IconData> {
public:
    std::vector<IconDatum> allIconData;

    static constexpr auto fields() { return std::make_tuple(engine::field("allIconData", &IconData::allIconData)); }

    // The sprite of the first entry with exactly this id; empty when none has it.
    std::string GetIconSprite(std::string_view id) const;
    // The sprites of every entry whose id contains `id`, in table order.
    std::vector<std::string> GetIconSpritesContains(std::string_view id) const;
};

}  // namespace hexring
