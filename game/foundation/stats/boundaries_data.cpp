/*
 * Registers the stat bounds asset, checks its content and finds a stat's row by a linear search.
 * The check counts a stat's rows before it looks one up, because the lookup throws when there is
 * none.
 */
#include "game/foundation/stats/boundaries_data.h"

#include <stdexcept>
#include <string>

#include "engine/data/asset_types.h"
#include "game/foundation/data/content_validator.h"
#include "game/foundation/data/scriptable_object_manager.h"

namespace hexring {
namespace {

const engine::AssetType<BoundariesData> assetType("BoundariesData");

const ContentCheck boundariesCheck("BoundariesData", [](ContentValidator::Report& report) {
    const BoundariesData* data = ScriptableObjectManager::BoundariesData();
    if (!data) return report.problem("the stat bounds are missing");
    for (GateType type : EnumValues<GateType>()) {
        int rows = 0;
        for (const auto& row : data->boundaries) rows += row.gateType == type ? 1 : 0;
        const std::string stat(ToString(type));
        if (rows != 1) report.problem(stat + " has " + std::to_string(rows) + " rows, not one");
        // Without a row the lookup below would throw. With two or more, the checks go on with the
        // first.
        if (rows == 0) continue;
        const auto& row = data->GetBoundariesByGateType(type);
        // The comparison is negated so that a NaN bound is reported too; min > max would be false
        // for it.
        if (!(row.min <= row.max)) report.problem(stat + ": min is above max");
        // The hand's animation maps the fire rate from [min, max]: an empty range divides by zero.
        if (type == GateType::FireRate && !(row.max > row.min)) report.problem("FireRate: max must be above min");
        if (!(row.multiplier > 0.0f)) report.problem(stat + ": the gain multiplier is not positive");
    }
    // The loop above asks stat by stat, so a row whose gateType is, say, 7 matches nothing there
    // and needs its own pass.
    for (const auto& row : data->boundaries) {
        if (!IsDefined(row.gateType)) report.problem("a row of an unknown stat");
    }
});

}  // namespace

const BulletArgBoundaries& BoundariesData::GetBoundariesByGateType(GateType gateType) const {
    for (const auto& row : boundaries) {
        if (row.gateType == gateType) return row;
    }
    throw std::out_of_range("BoundariesData: no row for the stat " +
                            std::to_string(static_cast<int>(gateType)));
}

}  // namespace hexring
