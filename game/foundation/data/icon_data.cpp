/*
 * Finds sprite names by scanning the icon table from the front, either for one exact id or for
 * every id that holds a fragment. The content check goes through the same two lookups, so its
 * findings match what a caller of them would get. A miss gives an empty result, not an error.
 */
#include "game/foundation/data/icon_data.h"

#include "engine/data/asset_types.h"
#include "game/foundation/config/records/chest_type.h"
#include "game/foundation/data/content_validator.h"
#include "game/foundation/data/scriptable_object_manager.h"

namespace hexring {
namespace {

const engine::AssetType<IconData> assetType("IconData");

// The families the screens look up must all be there.
const ContentCheck iconCheck("IconData", [](ContentValidator::Report& report) {
    const IconData* table = ScriptableObjectManager::IconData();
    // Ends the check, since everything below reads through `table`; later problems are gathered so
    // that one run reports them together.
    if (!table) return report.problem("the icon table is missing");
    if (table->allIconData.empty()) report.problem("the icon table is empty");
    for (const auto& icon : table->allIconData) {
        // Reported once per incomplete entry.
        if (icon.id.empty() || icon.sprite.empty()) report.problem("an icon without an id or a sprite");
    }
    if (table->GetIconSpritesContains("hands").empty()) report.problem("no wand-model icon (\"hands\")");
    if (table->GetIconSprite("pet-0").empty()) report.problem("no pet icon (\"pet-0\")");
    for (ChestType type : {ChestType::WOODEN, ChestType::IRON, ChestType::SILVER, ChestType::GOLD, ChestType::LEGENDARY}) {
        const std::string id = "ic_chest_" + std::string(ToString(type));
        if (table->GetIconSprite(id).empty()) report.problem("no chest icon " + id);
    }
});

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
        // An empty `id` matches every entry, as `find` then returns 0.
        if (icon.id.find(id) != std::string::npos) out.push_back(icon.sprite);
    }
    return out;
}

}  // namespace hexring
