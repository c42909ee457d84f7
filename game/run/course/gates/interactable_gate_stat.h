#pragma once

#include <tuple>
#include <vector>

#include "engine/data/asset_ref.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/foundation/config/assets/gate_stat_remote_config.h"
#include "game/foundation/config/records/interactable_gate_stat_remote_data.h"
#include "game/foundation/stats/gate_type.h"
#include "game/run/course/gates/interactable_gate_base.h"
#include "game/run/course/remote/i_remote_level_object.h"

namespace hexring {

// A gate that raises (green) or lowers (red) one shooting stat by the reward of the level its
// value reached. It gains at most the saved hit capacity from where it started.
class InteractableGateStat : public engine::ComponentOf<InteractableGateStat, InteractableGateBase>,
                             public IRemoteLevelObject<InteractableGateStatRemoteData> {
public:
    engine::Ref<engine::GameObject> redGate;
    engine::Ref<engine::GameObject> greenGate;
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::Text> txtCurrentLevel;
    engine::Ref<engine::Text> txtNextLevel;
    std::vector<engine::Ref<engine::Text>> txtNames;
    GateType gateType = GateType::FireRate;
    // Editor decoration; nothing reads it.
    engine::Ref<engine::GameObject> progressObjects;
    engine::AssetRef<GateStatRemoteConfig> config;
    int id = 0;

    static constexpr auto fields() {
        using G = InteractableGateStat;
        return engine::fieldsOf(
            gateFields(),
            std::make_tuple(engine::field("redGate", &G::redGate), engine::field("greenGate", &G::greenGate),
                            engine::field("txtValue", &G::txtValue), engine::field("txtReward", &G::txtReward),
                            engine::field("txtCurrentLevel", &G::txtCurrentLevel),
                            engine::field("txtNextLevel", &G::txtNextLevel), engine::field("txtNames", &G::txtNames),
                            engine::field("gateType", &G::gateType), engine::field("progressObjects", &G::progressObjects),
                            engine::field("config", &G::config), engine::field("ID", &G::id)));
    }

    bool IsMaxed() const override;
    std::vector<RequiredHitRewardPair> RequiredHitRewardPairs() const override;
    void Init() override;
    void IncreaseValue(float power) override;
    void GiveRewards() override;

    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    void AdjustRemoteObject(const InteractableGateStatRemoteData& args) override;

    float Reward() const;
    // The value the gate can show at most.
    float MaxValue() const;
    // The saved hit capacity, else the configured one.
    int IncreaseLimit() const;
    float InitValue() const { return _initValue; }

    void AdjustText();
    void AdjustMaterial();

private:
    float _initValue = 0.0f;
};

}  // namespace hexring
