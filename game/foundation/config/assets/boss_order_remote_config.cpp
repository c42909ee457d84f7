/*
 * Answers boss queries from a cached list sorted by order, and swaps that list when a remote
 * document is accepted. CloneRemoteData starts a coroutine that waits one frame and then calls
 * Apply. Apply lays the JSON over a copy of the defaults, and only a copy that passes its checks
 * replaces remoteData and the cache.
 */
#include "game/foundation/config/assets/boss_order_remote_config.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/ext_task.h"
#include "engine/data/asset_types.h"
#include "engine/data/json_mapping.h"
#include "engine/log.h"
#include "game/foundation/config/remote_config_rules.h"

namespace hexring {
namespace {

const engine::AssetType<BossOrderRemoteConfig> assetType("BossOrderRemoteConfig");

// Equal orders keep their list order.
std::vector<BossConfig> sortedByOrder(std::vector<BossConfig> bosses) {
    std::stable_sort(bosses.begin(), bosses.end(),
                     [](const BossConfig& a, const BossConfig& b) { return a.order < b.order; });
    return bosses;
}

void refuse(const std::string& why) {
    engine::Log::error("BossOrderRemoteConfig: " + why + "; the boss order stays as it was");
}

}  // namespace

const std::vector<BossConfig>& BossOrderRemoteConfig::Sorted() {
    // Built from the defaults on first use unless Apply has already filled it. An accepted
    // document replaces the elements, so the returned reference must not be kept across frames.
    if (!_sortedCache) _sortedCache = sortedByOrder(defaultProperties.bossConfigs);
    return *_sortedCache;
}

int BossOrderRemoteConfig::GetBossCount() { return static_cast<int>(Sorted().size()); }

BossConfig BossOrderRemoteConfig::GetBossConfig(int index) {
    const auto& bosses = Sorted();
    if (bosses.empty()) throw std::out_of_range("BossOrderRemoteConfig: the boss order is empty");
    const int count = static_cast<int>(bosses.size());
    // The second modulo brings negative indices into range: with 5 bosses, 7 gives 2, and -1 gives
    // (-1 + 5) % 5 = 4.
    return bosses[static_cast<std::size_t>(((index % count) + count) % count)];
}

void BossOrderRemoteConfig::CloneRemoteData(std::optional<std::string> json) {
    // Raised before the coroutine is created, so overlapping requests each count until their own
    // Pending is destroyed.
    ++_pendingApplies;
    kelvaro::ExtTask::NoWait(ApplyNextFrame(std::move(json)));
}

// Takes the text by value so that the coroutine frame owns it while suspended; a reference could
// dangle by then.
engine::Task<> BossOrderRemoteConfig::ApplyNextFrame(std::optional<std::string> json) {
    // Counted down however the wait ends, cancelled or torn down with the asset included.
    struct Pending {
        int& count;
        ~Pending() { --count; }
    } pending{_pendingApplies};
    co_await kelvaro::ExtTask::WaitFrames(1);
    Apply(json);
}

void BossOrderRemoteConfig::Apply(const std::optional<std::string>& json) {
    // Starts from the asset's defaults, not from the last remoteData, so successive documents do
    // not build on one another.
    BossOrderRemoteData copy{remoteConfigKey, defaultProperties};
    if (json && !json->empty()) {
        try {
            engine::JsonMapping::overwrite(copy, *json);
        } catch (const std::exception& e) {
            refuse(std::string("the remote document cannot be read (") + e.what() + ")");
            return;
        }
    }
    // Chapters are taken modulo the count: an empty list has no boss for any of them.
    if (copy.defaultProperties.bossConfigs.empty()) {
        refuse("the remote document lists no boss");
        return;
    }
    const auto problems = RemoteConfigRules::Problems(copy.defaultProperties);
    if (!problems.empty()) {
        for (const auto& p : problems) refuse("the remote document breaks a rule: " + p);
        return;
    }
    // Reached only after the checks, so a refused document leaves both remoteData and the cache
    // untouched.
    remoteData = copy;
    _sortedCache = sortedByOrder(copy.defaultProperties.bossConfigs);
}

}  // namespace hexring
