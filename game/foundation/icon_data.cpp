/*
 * Searches the icon table by id, giving the first exact match or an empty string, or else every
 * sprite whose id contains the text.
 */
#include "game/foundation/icon_data.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<IconData> assetType("IconData");

}  // namespace

std::string IconData::GetIconSprite(std::string_view id) const {
    for (const auto& icon : allIconData) {
        if (icon.id == id) return icon.sprite;
    }
    return {};
}

std::vector<std::string> IconData::GetIconSpritesContains(std::string_view id) const {
    std::vector<std::string> out;
    for (const auto& icon : allIconData) {
        // "fire" matches both "fire_big" and "campfire"; an empty id matches every icon.
        if (icon.id.find(id) != std::string::npos) out.push_back(icon.sprite);
    }
    return out;
}

}  // namespace hexring
