#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/asset_ref.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "game/foundation/config/assets/chests_remote_config.h"
#include "game/progression/chests/chest_reward_base_so.h"
#include "game/progression/chests/chest_reward_data_so.h"
#include "game/progression/chests/chest_so.h"

namespace hexring {

// The game scene's chest keeper: the won-chest queue and the chest kinds, edited and remote.
// The queue outlives the scene, so its static operations work with no manager alive too.
class ChestManager : public engine::ComponentOf<ChestManager> {
public:
    static constexpr const char* QueuePath = "Data/ChestRewardData";
    static constexpr const char* ChestsFolder = "Data/Chests";
    static constexpr const char* HandleMeMessage = "Handle me!";

    std::vector<engine::AssetRef<ChestSo>> chests;
    std::vector<engine::AssetRef<ChestRewardBaseSo>> allChestRewards;
    engine::AssetRef<ChestsRemoteConfig> chestsRemoteConfig;
    engine::AssetRef<ChestRewardDataSo> chestRewardDataSo;

    static constexpr auto fields() {
        using S = ChestManager;
        return std::make_tuple(engine::field("chests", &S::chests), engine::field("allChestRewards", &S::allChestRewards),
                               engine::field("chestsRemoteConfig", &S::chestsRemoteConfig),
                               engine::field("chestRewardDataSo", &S::chestRewardDataSo));
    }

    static ChestManager* Instance() { return s_instance.get(); }
    // Chest kinds built from the remote record, kept for the whole run.
    static std::vector<std::shared_ptr<ChestSo>>& RemoteChests();

    static void EnqueueChestReward(const std::string& chestId, const std::string& source);
    static bool HasChestReward();
    // The oldest chest, taken from the queue (saved at once); none when its id names no chest.
    static ChestSo* DequeueChestReward();
    static ChestSo* PeekChestReward();
    static ChestSo* FindChestSo(const std::string& chestId);
    ChestSo* FindChest(const std::string& chestId) const;

protected:
    void awake() override;
    void start() override;

private:
    static ChestRewardDataSo* Queue();
    void BuildRemoteChests();
    ChestRewardBaseSo* PrizeKind(ChestRewardType type, std::string& path) const;

    static inline engine::Ref<ChestManager> s_instance;
};

}  // namespace hexring
