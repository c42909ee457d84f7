#pragma once

#include <tuple>
#include <vector>

#include "engine/data/asset_ref.h"
#include "engine/data/template.h"
#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "game/foundation/config/assets/level_end_entities_remote_config.h"
#include "game/run/course/boss_layer.h"

namespace hexring {

// Lays out the kept finish area for each new level: moves it to the end of the track, builds the
// rows of blocks from the remote layout, hides the platforms past the last row and puts the boss
// arena just after the last platform left.
class FinishLayerAdjuster : public engine::ComponentOf<FinishLayerAdjuster> {
public:
    // The area starts this far past the last track segment's origin, a segment's length.
    static constexpr float TrackEndOffset = 20.0f;
    // Platforms that start closer than this before the field's end are hidden.
    static constexpr float PlatformMargin = 5.0f;
    // The arena starts this far past the last platform left.
    static constexpr float ArenaOffset = 10.0f;

    // World z of the first and of the last row, as the last build left them.
    static inline float finishLayerBeginZ = 0.0f;
    static inline float finishLayerEndZ = 0.0f;

    engine::AssetRef<LevelEndEntitiesRemoteConfig> entitiesConfig;
    // One row: a group with a block per lane.
    engine::AssetRef<engine::Template> finishEntityGroupPrefab;
    engine::Ref<engine::GameObject> entitiesParent;
    engine::Ref<BossLayer> bossLayer;
    // In course order.
    std::vector<engine::Ref<engine::GameObject>> platformObjects;

    static constexpr auto fields() {
        using F = FinishLayerAdjuster;
        return std::make_tuple(engine::field("entitiesConfig", &F::entitiesConfig),
                               engine::field("finishEntityGroupPrefab", &F::finishEntityGroupPrefab),
                               engine::field("entitiesParent", &F::entitiesParent), engine::field("bossLayer", &F::bossLayer),
                               engine::field("platformObjects", &F::platformObjects));
    }

    void LevelCreated();
    // (finishLayerBeginZ, finishLayerEndZ), for those who may not know the adjuster.
    engine::Vector2 FinishLayerZRange() const { return {finishLayerBeginZ, finishLayerEndZ}; }
    // The whole layout at once; the level's creation runs it a frame later.
    void Build();

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Task<> BuildNextFrame();
    void PlaceAtTrackEnd();
    void ClearRows();
    void BuildRows(const EntityLevelBased& layout, float beginPos, float gap);
    void AdjustPlatforms(int rows, float beginPos, float gap);

    bool _init = false;
};

}  // namespace hexring
