/*
 * Rebuilds the finish area a frame after each LevelCreated signal. Build moves the area to the
 * track's end, returns the old rows to the pool, spawns new ones from the layout the stored index
 * picks, then fits the platforms and the arena to the row count. It raises FinishAdjusted on every
 * way out, with or without rows, and HighScoreController listens for it. The world z of the first
 * and last row is kept in static fields, which the GetFinishLayerZRange signal hands out. The
 * collected history decides whether a block gets its special reward or plain coins.
 */
#include "game/run/course/field/finish_layer_adjuster.h"

#include <algorithm>
#include <string>

#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/tagged_objects.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/game_signals.h"
#include "game/progression/chests/chest_manager.h"
#include "game/run/course/field/interactable_finish_entity.h"
#include "game/run/course/field/level_end_collected_history_manager.h"
#include "game/run/finish_area_spawner.h"

namespace hexring {
namespace {

const engine::ComponentType<FinishLayerAdjuster> componentType("FinishLayerAdjuster");

using Handler = engine::Delegate<void()>;
using RangeProvider = engine::Delegate<engine::Vector2()>;

// Index `wanted`, or the last entry past the end.
template <class T>
const T& ClampedEntry(const std::vector<T>& entries, int wanted) {
    const auto last = static_cast<int>(entries.size()) - 1;
    // The list must not be empty, or the upper bound would be -1, below the lower one; Build and
    // BuildRows make sure of that before they call. With 3 entries, 7 gives the third and -1 the
    // first.
    return entries[static_cast<std::size_t>(std::clamp(wanted, 0, last))];
}

}  // namespace

void FinishLayerAdjuster::awake() {
    // A second awake would add both handlers again, and one signal would then start two builds.
    if (_init) return;
    _init = true;
    GameSignals::LevelCreated.add(Handler::bind<&FinishLayerAdjuster::LevelCreated>(*this));
    GameSignals::GetFinishLayerZRange.add(RangeProvider::bind<&FinishLayerAdjuster::FinishLayerZRange>(*this));
    gameObject().root().dontDestroyOnLoad();
}

void FinishLayerAdjuster::onDestroy() {
    // The delegates are bound to the same object and method as in awake, so that they match the
    // ones added there.
    GameSignals::LevelCreated.remove(Handler::bind<&FinishLayerAdjuster::LevelCreated>(*this));
    GameSignals::GetFinishLayerZRange.remove(RangeProvider::bind<&FinishLayerAdjuster::FinishLayerZRange>(*this));
}

void FinishLayerAdjuster::LevelCreated() { kelvaro::ExtTask::NoWait(BuildNextFrame()); }

engine::Task<> FinishLayerAdjuster::BuildNextFrame() {
    co_await kelvaro::ExtTask::WaitFrames(1);
    Build();
}

void FinishLayerAdjuster::Build() {
    // The area moves first because BuildRows turns row positions into world space and stores their
    // z; a later move would leave that range behind.
    PlaceAtTrackEnd();
    ClearRows();
    const LevelEndEntitiesRemoteConfig* config = entitiesConfig.get();
    if (!config) {
        engine::Log::error(gameObject().name() + " has no level-end layout; the field stays empty");
        // Listeners are told even though nothing was built, so they can drop what they held of the
        // rows just cleared.
        GameSignals::FinishAdjusted.raise();
        return;
    }
    const LevelEndProperties properties = config->RemoteProperties();
    if (properties.entityLevelBased.empty()) {
        engine::Log::error("The level-end layout has no field; the field stays empty");
        GameSignals::FinishAdjusted.raise();
        return;
    }
    const int wanted = engine::Engine::current().preferences().getInt(PlayerPrefsKeys::LevelEndEntitiesIndex, 0);
    const EntityLevelBased& layout = ClampedEntry(properties.entityLevelBased, wanted);
    // AdjustPlatforms needs the number of rows really built, so a layout without strengths or with
    // a negative count gives 0 here, just as BuildRows then spawns none.
    const int rows = layout.entityProperties.empty() ? 0 : std::max(layout.entityCount, 0);
    if (layout.entityProperties.empty()) engine::Log::error("The level-end field has no block strengths; it has no rows");
    BuildRows(layout, properties.beginPos, properties.gap);
    AdjustPlatforms(rows, properties.beginPos, properties.gap);
    GameSignals::FinishAdjusted.raise();
}

void FinishLayerAdjuster::PlaceAtTrackEnd() {
    const engine::GameObject* last = nullptr;
    for (const auto& platform : engine::TaggedObjects::findAll(FinishAreaSpawner::PlatformTag)) {
        if (!platform) continue;
        // The farthest segment is found by world z, not by the order of the search; on a tie the
        // first one found stays.
        if (!last || platform->transform().position().z > last->transform().position().z) last = platform.get();
    }
    if (!last) {
        engine::Log::error("The level has no track segment tagged Platform; the finish area stays where it was");
        return;
    }
    // A last segment at z 180 puts the area at 200, and the area takes over its x and y as well.
    transform().setPosition(last->transform().position() + engine::Vector3{0.0f, 0.0f, TrackEndOffset});
}

void FinishLayerAdjuster::ClearRows() {
    engine::GameObject* parent = entitiesParent.get();
    if (!parent) return;
    auto& pool = engine::Engine::current().pool();
    // A copy: despawning takes each row out of the parent's children.
    const auto rows = parent->children();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) pool.despawn(**it);
}

void FinishLayerAdjuster::BuildRows(const EntityLevelBased& layout, float beginPos, float gap) {
    engine::GameObject* parent = entitiesParent.get();
    const engine::Template* row = finishEntityGroupPrefab.get();
    if (!parent || !row) {
        engine::Log::error(gameObject().name() + " lacks its rows' parent or their template; the field stays empty");
        return;
    }
    const int rows = layout.entityProperties.empty() ? 0 : layout.entityCount;
    auto& pool = engine::Engine::current().pool();
    for (int r = 0; r < rows; ++r) {
        // Row positions are local to the parent: with a beginPos of 8 and a gap of 6, row 2 stands
        // at 8 + 2 * 6 = 20.
        const engine::Vector3 at = parent->transform().transformPoint({0.0f, 0.0f, beginPos + static_cast<float>(r) * gap});
        // Both this and the next condition hold when there is a single row, so the range then
        // starts and ends at the same z.
        if (r == 0) finishLayerBeginZ = at.z;
        if (r == rows - 1) finishLayerEndZ = at.z;
        engine::GameObject& group = pool.spawn(*row, at, parent->transform().rotation(), parent);
        // Rows beyond the strengths listed repeat the last: with 3 strengths and 10 rows, rows 2
        // to 9 share the third.
        const EntityProperties& strength = ClampedEntry(layout.entityProperties, r);
        for (InteractableFinishEntity* block : group.getComponentsInChildren<InteractableFinishEntity>(true)) {
            // A row from the pool can still carry the rewards of an earlier level, so the block
            // goes back to plain coins before a special reward is looked up.
            block->rewardType = LevelEndHexRewardType::DEFAULT;
            block->rewardTome = 0;
            block->rewardChest.clear();
            block->rewardCoin = 0;
            block->row = 0;
            Reward reward;
            // A tome or chest already taken at this row and lane is not offered again; the block
            // then keeps the coin defaults set above.
            if (!LevelEndCollectedHistoryManager::HasCollected(r, block->placement) &&
                layout.TryGetRewardPlacement(r, block->placement, reward)) {
                // A chest the catalogue does not know would show and give nothing; coins instead.
                if (reward.levelEndHexRewardType == LevelEndHexRewardType::CHEST && !ChestManager::FindChestSo(reward.chestId)) {
                    engine::Log::error("The level-end chest '" + reward.chestId + "' of row " + std::to_string(r) +
                                       " names no chest; the block pays coins");
                } else {
                    block->rewardType = reward.levelEndHexRewardType;
                    block->rewardTome = reward.tomeCount;
                    block->rewardChest = reward.chestId;
                }
            }
            // Collect stores this number with the lane in the history, and the HasCollected test
            // above looks for the same pair on a later build.
            block->row = r;
            // Init has to follow the choice of reward, since it shows the pickup that belongs to
            // rewardType. It also sets the coin prize, whatever the reward.
            block->Init(static_cast<float>(strength.health), strength.prize);
            // Collect switches a taken block off, so a reused one must be switched on again.
            block->gameObject().setActive(true);
        }
    }
}

void FinishLayerAdjuster::AdjustPlatforms(int rows, float beginPos, float gap) {
    const engine::GameObject* parent = entitiesParent.get();
    // With 10 rows, a gap of 6 and a beginPos of 8, the end is 63: platforms at 40 and 60 stay,
    // one at 80 is hidden.
    const float end = static_cast<float>(rows) * gap + beginPos - PlatformMargin;
    engine::GameObject* last = nullptr;
    for (const auto& ref : platformObjects) {
        engine::GameObject* platform = ref.get();
        if (!platform) continue;
        // The platform's z is brought into the rows' parent's space, where `end` is measured.
        // Without a parent its own local z has to do.
        const float z = parent ? parent->transform().inverseTransformPoint(platform->transform().position()).z
                               : platform->transform().localPosition().z;
        const bool shown = z < end;
        platform->setActive(shown);
        // This ends up as the last shown entry in list order, which is the farthest only because
        // platformObjects is kept in course order.
        if (shown) last = platform;
    }
    // When every platform is hidden, the first one still serves as the arena's anchor, though it
    // is not shown itself.
    if (!last && !platformObjects.empty()) last = platformObjects.front().get();
    BossLayer* arena = bossLayer.get();
    if (arena && last) {
        arena->transform().setPosition(last->transform().position() + engine::Vector3{0.0f, 0.0f, ArenaOffset});
    }
}

}  // namespace hexring
