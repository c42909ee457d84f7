#pragma once

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/animation/animation_event_handler.h"
#include "engine/data/asset_ref.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "game/foundation/config/assets/double_hand_remote_config.h"
#include "game/foundation/spells/spell_order.h"
#include "game/foundation/stats/bullet_args.h"
#include "game/foundation/stats/gate_type.h"

namespace hexring {

class FloatEffect;
class HandModel;

// The shooter of one hand: keeps the hand's pure shot stats, follows the order the ring selects,
// shows a preview at the muzzle when a cast starts and throws the cast when it is released. The
// hand's cast animation calls both; there is no fire timer.
class ShootController : public engine::ComponentOf<ShootController>, public engine::AnimationEventHandler {
public:
    // Where projectiles start; moved to the shown wand's spawn point.
    engine::Ref<engine::GameObject> spawnPoint;
    // Where the wand-swap particle plays.
    engine::Ref<engine::GameObject> particleSpawnPoint;
    BulletArgs bulletArgs;
    // The second hand of the double-hand mode.
    bool isClone = false;
    engine::AssetRef<DoubleHandRemoteConfig> config;
    // The wand's muzzle; previews hang from it.
    engine::Ref<engine::GameObject> muzzleRef;

    static constexpr auto fields() {
        using S = ShootController;
        return std::make_tuple(engine::field("spawnPoint", &S::spawnPoint),
                               engine::field("particleSpawnPoint", &S::particleSpawnPoint),
                               engine::field("bulletArgs", &S::bulletArgs), engine::field("isClone", &S::isClone),
                               engine::field("config", &S::config), engine::field("muzzleRef", &S::muzzleRef));
    }

    void SetShootingActive(bool active);
    void AddBulletArgs(GateType gateType, float value);
    float GetBulletArgs(GateType gateType);
    engine::Vector3 GetBulletSpawnPoint();
    void SelectSpellOrder(SpellOrder& order);
    void OnUnlockedNewHand(HandModel& hand);
    void UnlockNewHand(int wandLevel);
    void PreviewBullet();
    void ThrowBullet();
    void DespawnPreview();

    bool IsActive() const { return _isActive; }
    const std::shared_ptr<SpellOrder>& SelectedSpellOrder() const { return selectedSpellOrder; }
    std::size_t PreviewCount() const { return _previewProjectileStack ? _previewProjectileStack->size() : 0; }

    bool onAnimationEvent(std::string_view function, std::string_view argument) override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void OnModifierChanged(float);
    void AnnounceBulletArgs();
    engine::Task<> WandSwap();
    void ThrowCast(const SpellOrder& order);

    std::shared_ptr<SpellOrder> selectedSpellOrder;
    bool _isActive = false;
    std::optional<std::vector<engine::Ref<engine::GameObject>>> _previewProjectileStack;
    // The main hand's two modifiers, whose changes it announces.
    std::vector<engine::Ref<FloatEffect>> _modifiers;
};

}  // namespace hexring
