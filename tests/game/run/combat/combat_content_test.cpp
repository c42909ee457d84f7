#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/foundation/data/content_validator.h"
#include "support/shipped_content.h"

namespace {

class CombatContent : public testing_support::ShippedContentCopy {
protected:
    // How many problems mention every one of `parts`.
    static std::size_t reported(const std::vector<std::string>& problems, std::initializer_list<const char*> parts) {
        return static_cast<std::size_t>(std::count_if(problems.begin(), problems.end(), [&](const std::string& p) {
            return std::all_of(parts.begin(), parts.end(), [&](const char* part) { return p.find(part) != std::string::npos; });
        }));
    }
};

TEST_F(CombatContent, EveryElementNeedsABasicProjectile) {
    content.edit("Factory/FactoryPrefabs", [](engine::Json& table) {
        auto& rows = table["elementPrefabPairs"];
        rows.erase(rows.begin());  // None, which a fresh loadout's empty orders throw
        rows[0]["prefab"] = "Factory/floating_text";
    });
    const auto problems = hexring::ContentValidator::Run();
    EXPECT_EQ(reported(problems, {"FactoryPrefabs", "no basic projectile for None"}), 1u);
    EXPECT_EQ(reported(problems, {"FactoryPrefabs", "basic projectile of Fire", "carries no projectile"}), 1u);
    EXPECT_EQ(reported(problems, {"FactoryPrefabs"}), 2u);
}

TEST_F(CombatContent, EveryThemeTableCoversEveryArena) {
    content.edit("Levels/Prefabs/Level03", [](engine::Json& level) {
        for (auto& child : level["children"]) {
            if (child["name"] != "Track") continue;
            auto& themes = child["components"].back()["fields"]["materialsPerBosses"];
            themes[2]["bossEnvironments"] = engine::Json::parse("[6, 7]");
            themes[0]["material"] = "Materials/Nowhere";
        }
    });
    const auto problems = hexring::ContentValidator::Run();
    EXPECT_EQ(reported(problems, {"MaterialSwapPerBos", "Level03", "no material for PALADIN_03"}), 1u);
    EXPECT_EQ(reported(problems, {"MaterialSwapPerBos", "Level03", "a theme without a material"}), 1u);
    EXPECT_EQ(reported(problems, {"MaterialSwapPerBos"}), 2u);
}

}  // namespace
