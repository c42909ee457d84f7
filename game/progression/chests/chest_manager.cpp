/*
 * Keeps the queue of granted chests and turns a queued id into its ChestSo. The queue is a
 * ChestRewardDataSo that Queue() looks up on each call, from the scene's manager or else from the
 * resources. start() builds chests from the remote configuration into a static list, which lookups
 * search before the edited chests. Until then an id known only to that configuration finds no
 * chest, unless an earlier scene built it.
 */
#include "game/progression/chests/chest_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"

namespace hexring {
namespace {

const engine::ComponentType<ChestManager> componentType("ChestManager");

ChestSo* firstWithId(const std::vector<ChestSo*>& chests, const std::string& chestId) {
    for (ChestSo* chest : chests) {
        if (chest && chest->chestId == chestId) return chest;
    }
    return nullptr;
}

ChestSo* remoteChest(const std::string& chestId) {
    for (const auto& chest : ChestManager::RemoteChests()) {
        if (chest->chestId == chestId) return chest.get();
    }
    return nullptr;
}

}  // namespace

std::vector<std::shared_ptr<ChestSo>>& ChestManager::RemoteChests() {
    // Static, so built chests outlive the scene. The shared pointers keep each chest at its
    // address while the vector grows, so a raw pointer handed out earlier stays valid.
    static std::vector<std::shared_ptr<ChestSo>> chests;
    return chests;
}

void ChestManager::awake() {
    // A second manager logs and leaves the first one in charge.
    if (s_instance) {
        engine::Log::error(HandleMeMessage);
        return;
    }
    s_instance = *this;
}

void ChestManager::start() { BuildRemoteChests(); }

ChestRewardDataSo* ChestManager::Queue() {
    if (ChestManager* manager = Instance(); manager && manager->chestRewardDataSo) return manager->chestRewardDataSo.get();
    // A chest granted while no game scene stands (a purchase during loading) still joins the queue.
    auto* queue = engine::Engine::current().resources().load<ChestRewardDataSo>(QueuePath);
    if (!queue) engine::Log::error(std::string("No chest queue at ") + QueuePath);
    return queue;
}

void ChestManager::EnqueueChestReward(const std::string& chestId, const std::string& source) {
    if (ChestRewardDataSo* queue = Queue()) queue->EnqueueReward(chestId, source);
}

bool ChestManager::HasChestReward() {
    const ChestRewardDataSo* queue = Queue();
    return queue && queue->HasRewards();
}

ChestSo* ChestManager::DequeueChestReward() {
    ChestRewardDataSo* queue = Queue();
    if (!queue || !queue->HasRewards()) return nullptr;
    const std::string id = queue->DequeueReward();
    ChestSo* chest = FindChestSo(id);
    // The entry has already left the queue here, so null can mean an empty queue or a dropped id.
    if (!chest) engine::Log::warning("The queued chest \"" + id + "\" names no chest; it is dropped");
    return chest;
}

ChestSo* ChestManager::PeekChestReward() {
    const ChestRewardDataSo* queue = Queue();
    if (!queue || !queue->HasRewards()) return nullptr;
    // Null while HasChestReward() is true means that the front id names no chest; the chest flow
    // relies on this to drop it.
    return FindChestSo(queue->PeekReward());
}

ChestSo* ChestManager::FindChestSo(const std::string& chestId) {
    if (ChestManager* manager = Instance()) return manager->FindChest(chestId);
    if (ChestSo* chest = remoteChest(chestId)) return chest;
    return firstWithId(engine::Engine::current().resources().loadAll<ChestSo>(ChestsFolder), chestId);
}

ChestSo* ChestManager::FindChest(const std::string& chestId) const {
    if (ChestSo* chest = remoteChest(chestId)) return chest;
    std::vector<ChestSo*> edited;
    for (const auto& chest : chests) edited.push_back(chest.get());
    return firstWithId(edited, chestId);
}

// Writes `path` only on a match. The caller needs the path as well as the kind, because a reward
// line refers to its prize by path.
ChestRewardBaseSo* ChestManager::PrizeKind(ChestRewardType type, std::string& path) const {
    for (const auto& prize : allChestRewards) {
        ChestRewardBaseSo* kind = prize.get();
        if (kind && kind->chestRewardType() == type) {
            path = prize.path();
            return kind;
        }
    }
    return nullptr;
}

// A remote id already known (edited, or built in an earlier scene) is skipped: a changed remote
// chest takes effect at the next start.
void ChestManager::BuildRemoteChests() {
    const ChestsRemoteConfig* config = chestsRemoteConfig.get();
    if (!config) {
        engine::Log::error("The chest manager has no chests configuration");
        return;
    }
    for (const ChestConfig& remote : config->RemoteProperties().chestConfigs) {
        // This also covers an id listed twice in the configuration: the first is in the list by
        // then, and the second is skipped.
        if (FindChest(remote.chestId)) continue;
        auto chest = std::make_shared<ChestSo>();
        chest->chestId = remote.chestId;
        chest->chestVisualName = remote.chestVisualName;
        chest->chestType = remote.chestType;
        for (const ChestRemoteReward& line : remote.rewards) {
            ChestRewardProperty property;
            property.probability = line.probability;
            property.minMaxCount = {line.amountMin, line.amountMax};
            std::string path;
            if (PrizeKind(line.chestRewardType, path)) property.chestReward = engine::AssetRef<ChestRewardBaseSo>(path);
            else engine::Log::error(HandleMeMessage);
            chest->rewards.push_back(std::move(property));
        }
        RemoteChests().push_back(std::move(chest));
    }
}

}  // namespace hexring
