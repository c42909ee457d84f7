/*
 * Damages a copy of the shipped content in one place per case and checks that ContentValidator
 * names the damage. The order of calls matters: the untouched copy must pass first, then the
 * loaded assets are dropped, the edit is made, and the validator runs again on what is read anew.
 * Only the presence of the expected words is checked, so one edit may cause further problems
 * without failing its case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/data/json_value.h"
#include "game/foundation/data/content_validator.h"
#include "support/shipped_content.h"

namespace {

using engine::Json;

// One fault put into a copy of the shipped content, and the problem the checks must report.
struct Fault {
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    const char* asset;
    // Receives the asset's parsed JSON by reference and changes it in place.
    std::function<void(Json&)> edit;
    // A fragment of the message and not the whole of it; cases leave out the parts that do not
    // matter to them.
    const char* problem;
};

void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

class ContentRules : public testing_support::ShippedContentCopy, public ::testing::WithParamInterface<Fault> {};

TEST_P(ContentRules, TheFaultIsReported) {
    // If the copy already had a problem, the search below could match it and pass without the edit
    // having done anything, so the test stops here.
    ASSERT_TRUE(hexring::ContentValidator::Run().empty()) << "the copy starts clean";
    // The first run has loaded the assets. Without this the second run could be given those
    // objects again and never see the edited JSON.
    e().resources().unloadAll();
    content.edit(GetParam().asset, GetParam().edit);
    const auto problems = hexring::ContentValidator::Run();
    // The problems are joined into one text for the search, and the same text is printed on
    // failure to show what was reported instead.
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_NE(all.find(GetParam().problem), std::string::npos) << all;
}

// Returns a reference into `groups`, so an edit made through it changes the document. The outer
// "levelAffector" is the list of chains, while the member of the same name inside a chain is its
// list of cards. An unknown name throws, so a renamed chain fails its case rather than leaving the
// content undamaged.
Json& chain(Json& groups, const char* name) {
    for (auto& c : groups["levelAffector"]) {
        if (c["name"] == name) return c["levelAffector"];
    }
    throw std::runtime_error(std::string("no chain ") + name);
}

// The first node of the tree called `name`, depth first.
Json* named(Json& node, const char* name) {
    // A node without a name counts as having a blank one. The node is compared before its
    // children, so an outer match wins over one nested below it.
    if (node.value("name", std::string()) == name) return &node;
    if (auto children = node.find("children"); children != node.end()) {
        for (auto& child : *children) {
            if (Json* found = named(child, name)) return found;
        }
    }
    // A caller that dereferences the result relies on the tree having such a node.
    return nullptr;
}

// The edits depend on the shipped lists. Erasing position 4 of "Fire Bolt" takes out card 5, and
// adding FireBolt_1 to "Gust" puts card 2 in a second chain. Level index 5 is the first one
// outside a catalogue of five, which runs from 0 to 4. Giving the water orb card type 4 makes it
// clash with the earth spell that already has it.
INSTANTIATE_TEST_SUITE_P(
    Shipped, ContentRules,
    ::testing::Values(
        Fault{"card_in_two_chains", "Data/SpellAffectorGroups",
              [](Json& j) { chain(j, "Gust").push_back("Data/SpellAffectors/FireBolt_1"); }, "card 2 is in 2 chains, not one"},
        Fault{"card_in_no_chain", "Data/SpellAffectorGroups", [](Json& j) { chain(j, "Fire Bolt").erase(4); },
              "card 5 is in 0 chains, not one"},
        Fault{"card_missing", "Data/SpellData", [](Json& j) { j["allSpellAffectors"][3] = "Data/SpellAffectors/Nowhere"; },
              "card 3 (Data/SpellAffectors/Nowhere) does not load"},
        Fault{"mixed_element_card", "Data/SpellAffectors/Gust_2", [](Json& j) { j["element"] = 6; },
              "without exactly one base element"},
        Fault{"empty_card_with_power", "Data/SpellAffectors/None", [](Json& j) { j["power"] = 3; },
              "card 0 is not an empty element card"},
        Fault{"level_of_another_card_type", "Data/SpellAffectors/Ricochet_1", [](Json& j) { j["upgradeCardType"] = 1; },
              "is not of its base card's kind and card type"},
        Fault{"card_type_without_a_spell", "Data/SpellAffectors/IceShard_0", [](Json& j) { j["addInventory"] = false; },
              "no inventory spell upgrades with CARD_ICESHARD"},
        Fault{"spell_of_the_wrong_card_type", "Data/SpellAffectors/WaterOrb_0", [](Json& j) { j["upgradeCardType"] = 4; },
              "two inventory spells upgrade with CARD_EARTH"},
        Fault{"formula_with_one_row", "RemoteConfigs/UpgradeFormulaPower",
              [](Json& j) { j["defaultProperties"]["priceValuePairs"] = Json::array({j["defaultProperties"]["priceValuePairs"][0]}); }, "fewer than two rows"},
        Fault{"upgrades_sharing_a_save_path", "Data/Upgrades/Income", [](Json& j) { j["savePath"] = "upgrade_power"; },
              "has a blank or shared save path"},
        Fault{"upgrade_without_formula", "Data/Upgrades/Power", [](Json& j) { j["formulaBase"] = "RemoteConfigs/Nowhere"; },
              "Power has no formula"},
        Fault{"stat_without_bounds", "Data/BoundariesData", [](Json& j) { j["boundaries"].erase(2); },
              "FireRange has 0 rows, not one"},
        Fault{"empty_fire_rate_range", "Data/BoundariesData", [](Json& j) { j["boundaries"][0]["max"] = 1.0; },
              "FireRate: max must be above min"},
        Fault{"level_index_past_the_catalogue", "RemoteConfigs/LevelOrderRemoteConfig",
              [](Json& j) { j["defaultProperties"]["levelIndexes"].push_back(5); }, "the level order names level 5 of 5"},
        Fault{"modifier_renamed", "Data/FloatEffects/Power", [](Json& j) { j["effectId"] = "strength"; },
              "the modifier \"power\" is there 0 times, not once"},
        Fault{"prize_kind_twice", "Data/ChestRewards/Tome", [](Json& j) { j["$type"] = "ChestRewardCoin"; },
              "2 prize kinds of type COIN"},
        Fault{"upgrade_row_without_its_upgrade", "UI/Menu",
              [](Json& j) { (*named(j, "Power"))["overrides"]["UpgradeElement"]["upgradeData"] = "Data/Upgrades/Nowhere"; },
              "the upgrade row Power names no upgrade asset (Data/Upgrades/Nowhere)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
