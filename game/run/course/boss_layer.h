#pragma once

#include <tuple>
#include <vector>

#include "engine/cameras/virtual_camera.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "game/run/bosses/boss_controller_base.h"

namespace hexring {

// The boss arena behind the level-end field. At every level creation it shows the chapter's boss
// of those it can host and points its camera at the player and the boss. It belongs to the
// finish area, which outlives the scene.
class BossLayer : public engine::ComponentOf<BossLayer> {
public:
    std::vector<engine::Ref<BossControllerBase>> allBosses;
    // The boss of this level; none when the arena has no boss at all.
    engine::Ref<BossControllerBase> boss;
    // The arena's centre: the player stays within a circle around it.
    engine::Ref<engine::GameObject> center;
    engine::Ref<engine::VirtualCamera> vcam;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("allBosses", &BossLayer::allBosses), engine::field("center", &BossLayer::center),
                               engine::field("vcam", &BossLayer::vcam));
    }

    const std::vector<engine::Ref<BossControllerBase>>& GetAllBosses() const { return allBosses; }
    BossLayer* GetBossLayer() { return this; }
    void LevelCreated();

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace hexring
