#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/asset.h"
#include "engine/data/json_field.h"
#include "engine/tasks/task.h"
#include "game/foundation/config/records/boss_config.h"
#include "game/foundation/config/records/boss_config_list.h"
#include "game/foundation/config/records/boss_order_remote_data.h"

namespace hexring {

// The chapters' bosses in their configured order, which loops. A remote document is applied over
// a copy of the asset one frame after it arrives, and every query answers from that copy from
// then on; the asset's own defaults never change.
class BossOrderRemoteConfig : public engine::AssetOf<BossOrderRemoteConfig> {
public:
    std::string remoteConfigKey;
    BossConfigList defaultProperties;
    // The copy with the last remote document applied.
    std::optional<BossOrderRemoteData> remoteData;

    int GetBossCount();
    // The boss at `index` modulo the count, so chapters loop. An empty order throws std::out_of_range.
    BossConfig GetBossConfig(int index);
    // Applies `json` (none or empty: no change over the asset) one frame later and returns at once.
    // A document that does not parse, lists no boss or breaks a content rule is logged and the
    // order stays as it was.
    void CloneRemoteData(std::optional<std::string> json);
    // A document is waiting for its frame.
    bool IsApplyPending() const { return _pendingApplies > 0; }

    static constexpr auto fields() {
        using S = BossOrderRemoteConfig;
        return std::make_tuple(engine::field("remoteConfigKey", &S::remoteConfigKey),
                               engine::field("defaultProperties", &S::defaultProperties));
    }

private:
    engine::Task<> ApplyNextFrame(std::optional<std::string> json);
    void Apply(const std::optional<std::string>& json);
    const std::vector<BossConfig>& Sorted();

    std::optional<std::vector<BossConfig>> _sortedCache;
    int _pendingApplies = 0;
};

}  // namespace hexring
