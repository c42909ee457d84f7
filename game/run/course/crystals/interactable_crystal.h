#pragma once

#include <tuple>
#include <vector>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "engine/ui/text.h"
#include "game/foundation/config/records/interactable_crystal_remote_data.h"
#include "game/run/combat/i_bullet_interact.h"
#include "game/run/course/remote/i_remote_level_object.h"

namespace hexring {

// A crystal on the course carrying groups of shards. Its groups spring open as the player comes
// near; shots fill it, and each further share of its capacity they reach breaks one more group
// loose, whose shards scatter and then fly into the spell-slot layer ahead. Used up or passed,
// it shrinks away.
class InteractableCrystal : public engine::ComponentOf<InteractableCrystal>,
                            public IBulletInteract,
                            public IRemoteLevelObject<InteractableCrystalRemoteData> {
public:
    // The player comes this much nearer than the fire range before the groups open.
    static constexpr float OpenBeyondFireRange = 9.0f;
    static constexpr float FireRange = 9.0f;

    // The shot power that breaks it completely.
    int maxHitCount = 0;
    engine::Ref<engine::Text> txtHealth;
    // The level's remote override key, unique among the level's crystals.
    int id = 0;

    static constexpr auto fields() {
        using C = InteractableCrystal;
        return std::make_tuple(engine::field("maxHitCount", &C::maxHitCount), engine::field("txtHealth", &C::txtHealth),
                               engine::field("ID", &C::id));
    }

    // The shard groups of the look shown, by their order; read before the first frame and again
    // after a skin swap.
    const std::vector<engine::Ref<engine::GameObject>>& crystalShardParents() const { return _crystalShardParents; }
    // Groups released so far; it may count past the groups there are.
    int ReleasedGroups() const { return _index; }
    float CurrentHitCount() const { return _currentHitCount; }
    bool IsOpened() const { return _isOpened; }

    engine::Transform& Transform() override { return transform(); }
    bool Interactable() const override { return _currentHitCount < static_cast<float>(maxHitCount); }
    engine::Task<bool> InteractWithBullet(BulletArgs args) override;

    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    void AdjustRemoteObject(const InteractableCrystalRemoteData& args) override;

    void AdjustVisuals();
    // After a skin swap the groups are read again a frame later, once the new look is shown.
    void EvolveCrystals();

protected:
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    void CollectGroups();
    engine::Task<> CollectGroupsNextFrame();
    void Open();
    void Shrink();
    void PulseUnreleased();

    std::vector<engine::Ref<engine::GameObject>> _crystalShardParents;
    int _index = 0;
    float _currentHitCount = 0.0f;
    float _fireRange = FireRange;
    bool _isOpened = false;
    bool _isShrunk = false;
};

}  // namespace hexring
