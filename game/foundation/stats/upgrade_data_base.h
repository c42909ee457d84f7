#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "core/auto_save_s.h"
#include "engine/data/json_field.h"
#include "game/foundation/stats/price_value_pair.h"

namespace hexring {

// One menu upgrade: its saved level, and the price and value each level has. The save file holds
// "upgradeName" and "level", and is written after every level change.
class UpgradeDataBase : public kelvaro::AutoSaveS {
public:
    // Also the analytics value and the key of the upgrade's per-level purchase counters.
    std::string upgradeName;
    // Levels bought, from 0; shown as level + 1.
    int level = 0;

    static constexpr auto fields() {
        return engine::fieldsOf(kelvaro::AutoSaveS::fields(),
                                std::make_tuple(engine::field("upgradeName", &UpgradeDataBase::upgradeName, engine::RuntimeData),
                                                engine::field("level", &UpgradeDataBase::level, engine::RuntimeData)));
    }

    virtual bool IsMaxed() const = 0;
    virtual PriceValuePair GetCurrentPriceValue() const = 0;
    virtual PriceValuePair GetNextPriceValue() const = 0;
    virtual PriceValuePair GetPreviousPriceValue() const = 0;
    // Tickets for one level.
    virtual int GetSkipAdsPrice() const = 0;
    // One level up and saved; refused at the maximum.
    virtual void Upgrade() = 0;

    void ResetLevel();

protected:
    // A saved level may be any integer, so its neighbours are taken in 64 bits.
    std::int64_t NextLevel() const { return std::int64_t{level} + 1; }
    std::int64_t PreviousLevel() const { return std::int64_t{level} - 1; }
    // One level up and saved; the largest level stays where it is.
    void StepUp();
    // Saves, logging a failure instead of passing it on: the level in memory stays as it is.
    void SaveLevel();
};

}  // namespace hexring
