#pragma once

#include <functional>
#include <tuple>
#include <vector>

#include "engine/data/asset_ref.h"
#include "engine/math/animation_curve.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/foundation/config/assets/capacity_layer_remote_config.h"
#include "game/menus/hud/capacity_visualizer_ui.h"
#include "game/run/course/inter_layer_base.h"

namespace hexring {

// The spell-slot gate: crystal shards knocked free on the way fly into it, and entering it grants
// a spell slot for every slot level the shards reached.
class CapacityInterLayer : public engine::ComponentOf<CapacityInterLayer, InterLayerBase> {
public:
    // Every threshold is this many times the configured shard count on the first level.
    static constexpr float BaseShardScale = 10.0f;

    // A shard's flight: the landing point, then three more points.
    std::vector<engine::Ref<engine::GameObject>> elementRefs;
    engine::Ref<engine::Text> txtReward;
    // The visible gate, hidden when the layer starts.
    engine::Ref<engine::GameObject> gradientObject;
    // The run HUD's slot visualiser; unset, the scene's is taken before the first frame (a level's
    // template cannot name the HUD).
    engine::Ref<CapacityVisualizerUI> capacityVisualizer;
    engine::Ref<engine::Slider> progressSlider;
    engine::AssetRef<CapacityLayerRemoteConfig> config;
    // Read at the shown level minus one; the scale grows by this factor per level.
    engine::AnimationCurve multiplierCurve;

    static constexpr auto fields() {
        using C = CapacityInterLayer;
        return std::make_tuple(engine::field("elementRefs", &C::elementRefs), engine::field("txtReward", &C::txtReward),
                               engine::field("gradientObject", &C::gradientObject),
                               engine::field("capacityVisualizer", &C::capacityVisualizer),
                               engine::field("progressSlider", &C::progressSlider), engine::field("config", &C::config),
                               engine::field("multiplierCurve", &C::multiplierCurve));
    }

    // Shards per slot level, first level first; empty without a configuration.
    std::vector<int> RequiredShards() const;
    static float CrystalShardMultiplier();
    // Slot levels the registered shards reach, and those whose flight has ended.
    int Level() const;
    int VisualLevel() const;
    float RequiredShardScale() const { return _requiredShardScale; }
    int VisualCollectedShardCount() const { return _visualCollectedShardCount; }

    void CalculateRequiredShardScale();
    void AdjustVisuals();

    void RegisterElement(ICollectable& element, std::function<void()> onComplete) override;
    bool TryUnregisterFirstElement(std::vector<ICollectable*>& elements, int count) override;
    void UnregisterAllElements() override {}
    void StartLayer() override;
    void EndLayer() override {}

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    int LevelFor(int shardCount) const;
    void Landed(engine::GameObject* element, const std::function<void()>& onComplete);

    int _visualCollectedShardCount = 0;
    float _requiredShardScale = BaseShardScale;
};

}  // namespace hexring
