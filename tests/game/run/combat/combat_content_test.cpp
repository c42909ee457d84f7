/*
 * Breaks a copy of the shipped content on purpose and checks what the content validator says about
 * it. Each test edits one table or prefab, runs the validator once and counts the problems that
 * contain given pieces of text. A last count by table or component name alone shows that the edits
 * caused the expected problems and no others.
 */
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
    static std::size_t reported(const std::vector<std::string>& problems, const std::vector<const char*>& parts) {
        // Plain, case-sensitive substring search; the parts may stand in any order within a
        // problem. More parts narrow the count, and an empty list would match every problem.
        return static_cast<std::size_t>(std::count_if(problems.begin(), problems.end(), [&](const std::string& p) {
            return std::all_of(parts.begin(), parts.end(), [&](const char* part) { return p.find(part) != std::string::npos; });
        }));
    }
};

TEST_F(CombatContent, EveryElementNeedsABasicProjectile) {
    content.edit("Factory/FactoryPrefabs", [](engine::Json& table) {
        auto& rows = table["elementPrefabPairs"];
        rows.erase(rows.begin());  // None, which a fresh loadout's empty orders throw
        // The erase has moved the rows up, so index 0 is now Fire. Swapping these two steps would
        // break the row that is about to be removed.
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
            // A reference, so the edits reach the level itself. It relies on the theme table
            // sitting in the last component of "Track".
            auto& themes = child["components"].back()["fields"]["materialsPerBosses"];
            // The list leaves out PALADIN_03, so that arena has no theme left in this table.
            themes[2]["bossEnvironments"] = engine::Json::parse("[6, 7]");
            themes[0]["material"] = "Materials/Nowhere";
        }
    });
    const auto problems = hexring::ContentValidator::Run();
    EXPECT_EQ(reported(problems, {"MaterialSwapPerBos", "Level03", "no material for PALADIN_03"}), 1u);
    EXPECT_EQ(reported(problems, {"MaterialSwapPerBos", "Level03", "a theme without a material"}), 1u);
    EXPECT_EQ(reported(problems, {"MaterialSwapPerBos"}), 2u);
}

// An evolved order throws its evolved element's template, a meteor splits into copies of it, and
// every ice-shard card throws the shards.
TEST_F(CombatContent, EvolvedTemplatesAndShardsAreWhatTheirThrowsNeed) {
    content.edit("Factory/FactoryPrefabs", [](engine::Json& table) {
        for (auto& row : table["elementPrefabPairs"]) {
            // A meteor as Earth's basic projectile adds no problem of its own: the five counted at
            // the end all come from the edits further down.
            if (row["element"] == 16) row["prefab"] = "Factory/Projectiles/Meteor_Earth";
        }
        auto& evolved = table["elementEvolvedPrefabPairs"];
        for (auto& row : evolved) {
            if (row["element"] == 2) row["prefab"] = "Factory/floating_text";
            if (row["element"] == 16) row["prefab"] = "Factory/Projectiles/Evolved_Fire";
        }
        for (auto row = evolved.begin(); row != evolved.end(); ++row) {
            if ((*row)["element"] == 8) {
                // Erasing ends the iterator's validity, so the loop must stop here and not advance
                // it.
                evolved.erase(row);
                break;
            }
        }
        // An ice projectile that is not a shard, to show that being a projectile is not enough for
        // this slot. The evolved slot below covers the other case, no template at all.
        table["iceShardPrefab"] = "Factory/Projectiles/Bullet_Ice";
        table["evolvedIceShardPrefab"] = nullptr;
    });
    const auto problems = hexring::ContentValidator::Run();
    struct Case {
        std::vector<const char*> parts;
    };
    for (const Case& c : {Case{{"the evolved projectile of Fire", "carries no projectile"}},
                          Case{{"no evolved projectile for Water"}},
                          Case{{"the evolved projectile of Earth is no meteor"}},
                          Case{{"the ice shard", "Bullet_Ice", "is no ice shard"}},
                          Case{{"the evolved ice shard has no template"}}}) {
        EXPECT_EQ(reported(problems, c.parts), 1u) << c.parts.front();
    }
    EXPECT_EQ(reported(problems, {"FactoryPrefabs"}), 5u);
}

}  // namespace
