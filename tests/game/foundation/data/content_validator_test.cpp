/*
 * Puts one fault at a time into the shipped configuration and checks that the validator names it.
 * Each Fault row gives an asset, a change to its JSON and a piece of the expected message. The
 * single test applies the change through the fixture's content folder, runs the validator and
 * searches its joined output. The search is for a substring, so further problems caused by the
 * same fault do not fail a row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "game/foundation/data/content_validator.h"
#include "support/shipped_content.h"

namespace {

using engine::Json;
using hexring::ContentValidator;

// Puts a newline after every problem, so a searched phrase cannot match by accident across the end
// of one message and the start of the next.
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

struct Fault {
    const char* name;
    const char* asset;                  // in the configuration folder
    std::function<void(Json&)> change;  // none: the asset is left out
    const char* reported;
};

// Found by the test framework through argument-dependent lookup; it prints the row's name where a
// parameter is shown, since std::function has no readable form.
void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

class BrokenContent : public testing_support::ShippedContentCopy, public ::testing::WithParamInterface<Fault> {
protected:
    BrokenContent() : ShippedContentCopy("RemoteConfigs") {}
};

// The shipped folder with one fault put in.
TEST_P(BrokenContent, IsReported) {
    const std::string asset = std::string("RemoteConfigs/") + GetParam().asset;
    // An empty std::function converts to false, so a row with {} as its change takes the removal
    // branch.
    if (GetParam().change) content.edit(asset, GetParam().change);
    else content.remove(asset);
    const auto problems = joined(ContentValidator::Run());
    EXPECT_NE(problems.find(GetParam().reported), std::string::npos) << problems;
}

// The rows address list entries by position, as in erase(3) or bossConfigs[0], so reordering the
// shipped lists can change which entry a fault hits.
INSTANTIATE_TEST_SUITE_P(
    RemoteConfigs, BrokenContent,
    ::testing::Values(Fault{"missing_kind", "NoAdsRemoteConfig", {}, "no NoAdsRemoteConfig"},
                      Fault{"shared_feature_key", "PetRemoteConfig",
                            [](Json& d) { d["remoteConfigKey"] = "wand_stats"; }, "the key 'wand_stats' belongs to"},
                      Fault{"product_key_of_a_feature", "IAPProductRemoteConfig",
                            [](Json& d) { d["defaultProperties"]["productAmounts"][0]["productKey"] = "pets"; },
                            "the key 'pets' belongs to"},
                      Fault{"boss_chest_unknown", "BossOrderRemoteConfig",
                            [](Json& d) { d["defaultProperties"]["bossConfigs"][0]["chestReward"] = "tin_box"; },
                            "'tin_box'"},
                      Fault{"level_end_chest_unknown", "LevelEndEntitiesRemoteConfig",
                            [](Json& d) {
                                // Every reward of type 2 gets the unknown chest, in all fields and
                                // rows, so the test does not depend on where such a reward stands.
                                for (auto& field : d["defaultProperties"]["entityLevelBased"]) {
                                    for (auto& row : field["rewardPlacements"]) {
                                        for (auto& reward : row["rewards"]) {
                                            if (reward["levelEndHexRewardType"] == 2) reward["chestId"] = "tin_box";
                                        }
                                    }
                                }
                            },
                            "'tin_box'"},
                      Fault{"chest_still_named_elsewhere", "ChestsRemoteConfig",
                            [](Json& d) { d["defaultProperties"]["chestConfigs"].erase(3); }, "'gold_chest'"},
                      Fault{"a_boss_kind_missing", "BossOrderRemoteConfig",
                            [](Json& d) {
                                // Only ids starting with "valkyrie" are renamed: "valkyrie_1"
                                // would become "mage_vvalkyrie_1", which no longer has that
                                // prefix. The entry stays in the list, so its length is unchanged.
                                for (auto& boss : d["defaultProperties"]["bossConfigs"]) {
                                    auto id = boss["bossId"].get<std::string>();
                                    if (id.rfind("valkyrie", 0) == 0) boss["bossId"] = "mage_v" + id;
                                }
                            },
                            "has no valkyrie"},
                      Fault{"indexed_list_empty", "WandProgressRemoteConfig",
                            [](Json& d) { d["defaultProperties"]["requiredScrollsToUnlock"] = Json::array(); },
                            "requiredScrollsToUnlock is empty"},
                      Fault{"needle_without_its_slots", "LevelEndClaimRemoteConfig",
                            [](Json& d) {
                                // Two multipliers are left where the check wants at least four,
                                // hence "2, below 4" in the message.
                                d["defaultProperties"]["multipliers"] = Json::array({2.0, 3.0});
                            },
                            "multipliers is 2, below 4"},
                      Fault{"arena_without_preview_row", "CrystalEvolveOfferRemoteConfig",
                            [](Json& d) { d["renderObjects"].erase(2); }, "lists the arena PALADIN_01"},
                      Fault{"one_slider_broken", "UpgradeStepSpellCapacity",
                            [](Json& d) {
                                // The first step is valid and the second is zero, so the message
                                // must carry index 1 and not merely name the asset.
                                d["defaultProperties"]["steps"] = Json::array({2, 0});
                            },
                            "UpgradeStepSpellCapacity: steps[1] is 0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
