#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>
#include <string>
#include <tuple>

#include "engine/data/asset.h"
#include "engine/data/json_field.h"
#include "engine/ref.h"
#include "game/foundation/spells/upgrade_card_type.h"

namespace hexring {

class SpellAffectorGroup;
class SpellAffectorGroupSo;

// A spell card: one level of one spell. The card kinds add what the card does to a shot.
//
// Only `power`, `powerEvolve` and the kinds' own data are ever written out (the save file's slot
// objects) or read from a remote document; the rest is editor data.
class SpellAffectorDataBaseSo : public engine::Asset {
public:
    // The orb shown in the ring holder, by template name.
    std::string affectorPrefab;
    std::string affectorIcon;
    std::string affectorIconDisabled;
    std::string orbIcon;
    std::string descriptionSprite;
    std::string renderIcon;
    // The spell's display name; also the key of its chapter lock.
    std::string affectorName;
    std::string description;
    // A spell of the inventory: one the player can unlock and place.
    bool addInventory = false;
    // The card shows an orb in its ring holder.
    bool requiresSlot = true;
    float power = 0.0f;
    std::string evolvedAffectorIcon;
    std::string evolvedAffectorIconDisabled;
    std::string evolvedSpellName;
    std::string evolvedSpellDescription;
    float powerEvolve = 0.0f;
    UpgradeCardType upgradeCardType = UpgradeCardType::NONE;

    static constexpr auto fields() {
        using S = SpellAffectorDataBaseSo;
        return std::make_tuple(
            engine::field("affectorPrefab", &S::affectorPrefab), engine::field("affectorIcon", &S::affectorIcon),
            engine::field("affectorIconDisabled", &S::affectorIconDisabled), engine::field("orbIcon", &S::orbIcon),
            engine::field("descriptionSprite", &S::descriptionSprite), engine::field("renderIcon", &S::renderIcon),
            engine::field("affectorName", &S::affectorName), engine::field("description", &S::description),
            engine::field("addInventory", &S::addInventory), engine::field("requiresSlot", &S::requiresSlot),
            engine::field("power", &S::power), engine::field("evolvedAffectorIcon", &S::evolvedAffectorIcon),
            engine::field("evolvedAffectorIconDisabled", &S::evolvedAffectorIconDisabled),
            engine::field("evolvedSpellName", &S::evolvedSpellName),
            engine::field("evolvedSpellDescription", &S::evolvedSpellDescription),
            engine::field("powerEvolve", &S::powerEvolve), engine::field("upgradeCardType", &S::upgradeCardType));
    }
    // The members every card writes, after its kind's own.
    static constexpr auto dataFields() {
        using S = SpellAffectorDataBaseSo;
        return std::make_tuple(engine::field("power", &S::power), engine::field("powerEvolve", &S::powerEvolve));
    }

    // Builds the card's remote data from a remote document (each kind); false, with a logged
    // error and the earlier remote data kept, when the text is not a card document.
    virtual bool CloneRemoteData(const std::string& json);
    // The card as it is written out: its kind's data, then "power" and "powerEvolve".
    virtual engine::Json WriteData() const;
    // The same of the data the card plays with: its remote data once delivered.
    virtual engine::Json WriteRemoteData() const { return WriteData(); }

    // The chain the card belongs to; set when the loadout links its chains. Valid for the call.
    const SpellAffectorGroup* connectedGroup() const;
    void SetConnectedGroup(SpellAffectorGroupSo& owner, std::size_t index);

    // The chain's level-0 card; the card itself without a chain or with an empty one.
    SpellAffectorDataBaseSo* GetBaseAffector() const;
    // None past the chain's end (or without a chain).
    SpellAffectorDataBaseSo* GetLevelAffector(int level) const;
    // None at the chain's end; a card missing from its own chain gets the chain's level 0.
    SpellAffectorDataBaseSo* GetNextLevelAffector() const;
    // The card's id in the loadout's table; -1 when it is not there.
    int GetAffectorId() const;
    // Whether the card's spell is evolved (its saved progress in the loadout).
    bool IsEvolved() const;
    // The upgrade and evolve costs of this card's kind, read afresh from the spell upgrades each
    // time (a kind the spell upgrades lack throws std::out_of_range).
    int EvolveTomeCost() const;
    std::int64_t EvolveCoinCost() const;
    std::vector<int> UpgradeCardRequirementPerLevel() const;
    std::vector<std::int64_t> UpgradeCoinRequirementPerLevel() const;

    const std::string& GetAffectorPrefab() const { return affectorPrefab; }
    const std::string& GetAffectorRenderIcon() const { return renderIcon; }
    const std::string& GetAffectorName() const { return affectorName; }
    const std::string& GetAffectorIcon(bool disabled) const { return disabled ? affectorIconDisabled : affectorIcon; }

private:
    engine::Ref<SpellAffectorGroupSo> _chainOwner;
    std::size_t _chainIndex = 0;
};

}  // namespace hexring
