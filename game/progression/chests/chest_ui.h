#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/skeleton_view.h"
#include "game/foundation/config/records/chest_type.h"
#include "game/foundation/spells/upgrade_card_type.h"
#include "game/menus/layout/triangle_layout.h"
#include "game/progression/chests/chest_reward_result.h"
#include "game/progression/chests/chest_reward_ui.h"
#include "game/progression/chests/chest_skeleton_pair.h"

namespace hexring {

// The full-screen chest screen: the chest drops in and idles, a tap opens it and its prize cards
// fly out, a tap claims them: they are paid and fly into their counters or the spell book.
class ChestUI : public engine::ComponentOf<ChestUI> {
public:
    static constexpr float CardSeconds = 0.5f;
    static constexpr float CardInterval = 0.1f;
    static constexpr float ChestPunch = 0.1f;
    static constexpr float ChestPunchSeconds = 0.2f;
    static constexpr float ClaimButtonStep = 0.15f;
    static constexpr float ChestShrinkSeconds = 0.1f;
    static constexpr float ClaimSettleSeconds = 0.7f;
    static constexpr int FlyInParts = 5;
    static constexpr float FlyInStep = 0.025f;
    static constexpr const char* UnlockEvent = "chest_unlock";
    static constexpr const char* ChestIdParam = "chest_id";

    engine::Ref<engine::GameObject> chestRewardUIPrefab;
    engine::Ref<TriangleLayout> rewardParent;
    engine::Ref<engine::Button> btnTapToOpen;
    engine::Ref<engine::Button> btnTapToClaim;
    engine::Ref<engine::Image> background;
    std::vector<ChestSkeletonPair> chestPairs;

    static constexpr auto fields() {
        using S = ChestUI;
        return std::make_tuple(engine::field("chestRewardUIPrefab", &S::chestRewardUIPrefab),
                               engine::field("rewardParent", &S::rewardParent),
                               engine::field("btnTapToOpen", &S::btnTapToOpen),
                               engine::field("btnTapToClaim", &S::btnTapToClaim),
                               engine::field("background", &S::background), engine::field("chestPairs", &S::chestPairs));
    }

    // Creates the screen from its template unless one is live, then shows the chest on it.
    static void Init(std::vector<ChestRewardResult> results, ChestType chestType, const std::string& chestId);
    static bool HasInstance() { return static_cast<bool>(_instance); }
    static ChestUI* Instance() { return _instance.get(); }

    void Show(std::vector<ChestRewardResult> results, ChestType chestType, const std::string& chestId);
    // A card prize counts when the spell book's first inventory slot of that card type is unlocked.
    static bool CheckIfShouldIncludeCardReward(UpgradeCardType type);

    void OnTapToOpenClick();
    void OnClaimClick();

    const std::string& ChestId() const { return _chestId; }
    const std::vector<ChestRewardResult>& RewardsResults() const { return _rewardsResults; }
    const std::vector<engine::Ref<ChestRewardUI>>& RewardCards() const { return _chestRewardResultUI; }
    engine::SkeletonView* ChestSkeleton() const { return _chestSkeleton.get(); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Task<> Opening();
    engine::Task<> Claiming();
    void DropUnpaidCards();
    void SpawnCards();
    void FlyCardsOut();
    void PayAndFly();

    engine::Ref<engine::SkeletonView> _chestSkeleton;
    std::string _chestSpawn;
    std::string _chestIdle;
    std::string _chestOpening;
    std::string _chestOpenIdle;
    std::string _chestId;
    std::vector<ChestRewardResult> _rewardsResults;
    std::vector<engine::Ref<ChestRewardUI>> _chestRewardResultUI;
    bool _claimed = false;

    static inline engine::Ref<ChestUI> _instance;
};

}  // namespace hexring
