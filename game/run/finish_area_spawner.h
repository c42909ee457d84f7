#pragma once

#include <tuple>

#include "engine/data/asset_ref.h"
#include "engine/data/template.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"

namespace hexring {

// Brings the finish area into the game once and keeps it across scene loads: every level ends in
// the same area, so a reloaded game scene finds the one the last level left instead of a copy.
// The area lays itself out at each new level.
class FinishAreaSpawner : public engine::ComponentOf<FinishAreaSpawner> {
public:
    static constexpr const char* PlatformTag = "Platform";

    engine::AssetRef<engine::Template> finishArea;

    static constexpr auto fields() { return std::make_tuple(engine::field("finishArea", &FinishAreaSpawner::finishArea)); }

    // The kept area; null before the first game scene.
    static engine::GameObject* Area() { return _area.get(); }
protected:
    void awake() override;

private:
    static inline engine::Ref<engine::GameObject> _area;
};

}  // namespace hexring
