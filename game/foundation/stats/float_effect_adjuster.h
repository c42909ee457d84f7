#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/mono_singleton_dont_destroy.h"
#include "engine/data/asset_ref.h"
#include "engine/scene/component_of.h"
#include "game/foundation/stats/float_effect.h"

namespace hexring {

// Finds the modifiers by id for the whole game and empties every one of them when a level is
// created. It keeps its object across scene loads; a copy that a reloaded scene brings removes
// itself.
class FloatEffectAdjuster : public engine::ComponentOf<FloatEffectAdjuster, kelvaro::MonoSingletonDontDestroy<FloatEffectAdjuster>> {
public:
    std::vector<engine::AssetRef<FloatEffect>> floatEffectsSO;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("floatEffectsSO", &FloatEffectAdjuster::floatEffectsSO));
    }

    // The first modifier with this id; none throws std::out_of_range. Valid for the call.
    FloatEffect* GetFloatEffect(const std::string& id);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void LevelCreated();
    void ResetAll();

    bool _registered = false;
};

}  // namespace hexring
