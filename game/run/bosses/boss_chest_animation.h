#pragma once

#include <tuple>
#include <vector>

#include "engine/animation/clip_animation.h"
#include "engine/data/json_field.h"
#include "engine/ref.h"
#include "engine/rendering/particle_system.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "game/foundation/config/records/chest_type.h"
#include "game/run/bosses/chest_visual.h"
#include "game/run/bosses/next_boss_environment_map.h"

namespace hexring {

// The scene after a boss kill: the won chest is shown, the arena doors open onto the next
// chapter's boss, the chest glows. The boss's death waits for it before the level ends.
class BossChestAnimation : public engine::ComponentOf<BossChestAnimation> {
public:
    static constexpr const char* CameraName = "chest_anim_camera";
    static constexpr float ShowSeconds = 1.0f;
    static constexpr float DoorSeconds = 3.0f;
    static constexpr float GlowSeconds = 3.0f;

    std::vector<ChestVisual> chests;
    engine::Ref<engine::ClipAnimation> doorAnimation;
    std::vector<engine::Ref<engine::GameObject>> doors;
    std::vector<engine::Ref<engine::ParticleSystem>> allParticles;
    std::vector<NextBossEnvironmentMap> nextBosses;

    static constexpr auto fields() {
        using A = BossChestAnimation;
        return std::make_tuple(engine::field("chests", &A::chests), engine::field("doorAnimation", &A::doorAnimation),
                               engine::field("doors", &A::doors), engine::field("allParticles", &A::allParticles),
                               engine::field("nextBosses", &A::nextBosses));
    }

    // Ends when the scene does, 7 s of game time on; a new level meanwhile ends it at once. A type
    // without a visual shows no chest and keeps the timing.
    engine::Task<> PlayAnimation(ChestType chestType);
    // Sets the scene back for a new level, the chests hidden.
    void LevelCreated();

protected:
    void awake() override;
    void onDestroy() override;

private:
    void ShowNextBoss();

    // Levels created since this scene was; a scene that sees it change stops.
    unsigned _levelsCreated = 0;
};

}  // namespace hexring
