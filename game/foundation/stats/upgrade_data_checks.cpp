// The content rules of the menu upgrades and their formulas.

#include <set>
#include <string>

#include "engine/engine.h"
#include "game/foundation/config/assets/upgrade_formula_remote_config.h"
#include "game/foundation/data/content_validator.h"
#include "game/foundation/stats/stat_upgrade_values.h"
#include "game/foundation/stats/upgrade_data_formula.h"
#include "game/foundation/stats/upgrade_data_incremental.h"
#include "game/foundation/stats/upgrade_data_pair.h"

namespace hexring {
namespace {

constexpr const char* upgradesFolder = "Data/Upgrades";
// The upgrades folder must hold exactly this many, so adding or removing an upgrade asset means
// changing the number too.
constexpr int menuUpgradeCount = 7;

// Empty text counts as blank too, because the search finds no character in it.
bool blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// A formula extends its table from its last two rows, and its looped values repeat rows 1 on.
void checkFormula(ContentValidator::Report& report, const std::string& label, const UpgradeFormulaRemoteConfig& formula) {
    const auto& table = formula.defaultProperties.priceValuePairs;
    if (blank(formula.remoteConfigKey)) report.problem(label + " has no remote key");
    // A short table is reported, but the loop still runs: an empty table skips it, and the i > 0
    // test keeps row 0 from reading a row before it.
    if (table.size() < 2) report.problem(label + " has fewer than two rows");
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].price < 0) report.problem(label + " row " + std::to_string(i) + " has a negative price");
        // Equal prices pass: 100, 100, 250 is accepted, while 100, 90 reports row 1, counted from
        // 0.
        if (i > 0 && table[i].price < table[i - 1].price)
            report.problem(label + " row " + std::to_string(i) + " costs less than the row before");
    }
    if (formula.defaultProperties.skipAdsPrice < 0) report.problem(label + " has a negative ticket price");
}

const ContentCheck formulasCheck("UpgradeFormulaRemoteConfig", [](ContentValidator::Report& report) {
    std::set<std::string> keys;
    for (const auto* formula : engine::Engine::current().resources().loadAll<UpgradeFormulaRemoteConfig>("RemoteConfigs")) {
        checkFormula(report, formula->name(), *formula);
        // insert gives false when the key is already in the set, so of two formulas with one key
        // the one visited later is reported. A repeated blank key is reported here as well as in
        // checkFormula.
        if (!keys.insert(formula->remoteConfigKey).second)
            report.problem(formula->name() + " shares its remote key " + formula->remoteConfigKey);
    }
});

const ContentCheck upgradesCheck("UpgradeDataBase", [](ContentValidator::Report& report) {
    auto& resources = engine::Engine::current().resources();
    const auto upgrades = resources.loadAll<UpgradeDataBase>(upgradesFolder);
    if (upgrades.size() != menuUpgradeCount)
        report.problem(std::to_string(upgrades.size()) + " menu upgrades, not " + std::to_string(menuUpgradeCount));
    std::set<std::string> names;
    std::set<std::string> savePaths;
    for (const auto* upgrade : upgrades) {
        const std::string label = upgrade->name();
        // The order of the tests matters: a blank name ends the condition before the insert and so
        // never enters the set. The save path below is tested the same way.
        if (blank(upgrade->upgradeName) || !names.insert(upgrade->upgradeName).second)
            report.problem(label + " has a blank or shared upgrade name");
        if (blank(upgrade->savePath) || !savePaths.insert(upgrade->savePath).second)
            report.problem(label + " has a blank or shared save path");
        // The casts pick the check that fits where the levels come from. A type that matches none
        // of them gets only the name and path checks above, so a new kind of upgrade needs its own
        // branch.
        if (const auto* formula = dynamic_cast<const UpgradeDataFormula*>(upgrade)) {
            // Only the reference is checked here; the formula's rows are checked by formulasCheck,
            // for the formulas in its folder.
            if (!formula->formulaBase.get()) report.problem(label + " has no formula (" + formula->formulaBase.path() + ")");
        } else if (const auto* curves = dynamic_cast<const UpgradeDataIncremental*>(upgrade)) {
            if (curves->priceCurve.length() == 0 || curves->valueCurve.length() == 0)
                report.problem(label + " has an empty curve");
        } else if (const auto* table = dynamic_cast<const UpgradeDataPair*>(upgrade)) {
            // Only the number of rows is checked; unlike in checkFormula, prices may fall or be
            // negative without a report.
            if (table->allPairs.size() < 2) report.problem(label + " has fewer than two rows");
        }
    }
    // The right number of upgrades could still be there under other names, so the paths that the
    // shooting stats are read from are tried one by one. The wand progress and income paths are
    // not tried.
    for (const char* path : {StatUpgradeValues::PowerPath, StatUpgradeValues::FireRatePath, StatUpgradeValues::FireRangePath}) {
        if (!resources.load<UpgradeDataBase>(path)) report.problem(std::string("no stat upgrade at ") + path);
    }
});

}  // namespace
}  // namespace hexring
