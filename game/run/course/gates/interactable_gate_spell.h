#pragma once

#include <tuple>
#include <vector>

#include "engine/data/asset_ref.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/foundation/config/assets/gate_spell_remote_config.h"
#include "game/foundation/config/records/interactable_gate_spell_remote_data.h"
#include "game/foundation/spells/spell_affector_data_base_so.h"
#include "game/run/course/gates/interactable_gate_base.h"
#include "game/run/course/remote/i_remote_level_object.h"

namespace hexring {

// A gate that puts its spell cards into this run's loadout, as many levels up as the level its
// value reached pays. Progress towards the next level leaks away; a level once reached stays.
class InteractableGateSpell : public engine::ComponentOf<InteractableGateSpell, InteractableGateBase>,
                              public IRemoteLevelObject<InteractableGateSpellRemoteData> {
public:
    static constexpr const char* InventoryError = "AFFECTORS MUST BE ONE OF INVENTORY ELEMENTS";
    static constexpr const char* EventName = "interacted_spell_gate";
    static constexpr float OrbSpread = 0.3f;

    std::vector<engine::AssetRef<SpellAffectorDataBaseSo>> affectors;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtCurrentLevel;
    engine::Ref<engine::Text> txtNextLevel;
    engine::Ref<engine::Text> txtAffectorsName;
    // Where the cards' orbs float.
    engine::Ref<engine::GameObject> orbRef;
    engine::AssetRef<GateSpellRemoteConfig> config;
    int initLevel = 0;
    int oldLevel = 0;
    int id = 0;

    static constexpr auto fields() {
        using G = InteractableGateSpell;
        return engine::fieldsOf(
            gateFields(),
            std::make_tuple(engine::field("affectors", &G::affectors), engine::field("txtLevel", &G::txtLevel),
                            engine::field("txtCurrentLevel", &G::txtCurrentLevel),
                            engine::field("txtNextLevel", &G::txtNextLevel),
                            engine::field("txtAffectorsName", &G::txtAffectorsName), engine::field("orbRef", &G::orbRef),
                            engine::field("config", &G::config), engine::field("initLevel", &G::initLevel),
                            engine::field("oldLevel", &G::oldLevel), engine::field("ID", &G::id)));
    }

    bool IsMaxed() const override;
    std::vector<RequiredHitRewardPair> RequiredHitRewardPairs() const override;
    void Init() override;
    void IncreaseValue(float power) override;
    void GiveRewards() override;

    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    void AdjustRemoteObject(const InteractableGateSpellRemoteData& args) override;

    float DecreaseValueSpeed() const;
    // The saved level allowance, else the configured one.
    int IncreaseLimit() const;
    // False when its cards stopped it at its start.
    bool Initialised() const { return _initialised; }
    // The cards it holds, in order; those that do not load are left out.
    std::vector<SpellAffectorDataBaseSo*> Cards() const;

    void AdjustText();
    void AdjustOrbs();

protected:
    void update() override;

private:
    void Decay();
    void FlashLevel();

    bool _initialised = false;
};

}  // namespace hexring
