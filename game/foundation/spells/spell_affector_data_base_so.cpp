/*
 * Answers questions about a card by looking elsewhere: its other levels come from the chain it is
 * linked to, its id, costs and evolved state from the loadout that ScriptableObjectManager hands
 * out. The link is an owner and an index, stored by SetConnectedGroup; until then a card is its
 * own base and has no other levels. Costs and evolved state are asked for the base card, so the
 * levels of one chain share them.
 */
#include "game/foundation/spells/spell_affector_data_base_so.h"

#include <stdexcept>

#include "game/foundation/config/assets/spell_upgrades_remote_config.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/spells/spell_affector_group.h"
#include "game/foundation/spells/spell_affector_group_so.h"
#include "game/foundation/spells/spell_data_so.h"

namespace hexring {

// The base class has nowhere to keep remote data, so the text is ignored and still counts as
// success.
bool SpellAffectorDataBaseSo::CloneRemoteData(const std::string&) { return true; }

engine::Json SpellAffectorDataBaseSo::WriteData() const { return engine::fieldsToJson(*this, dataFields()); }

const SpellAffectorGroup* SpellAffectorDataBaseSo::connectedGroup() const {
    const SpellAffectorGroupSo* owner = _chainOwner.get();
    // The index is checked again on each call, so a list that has become shorter gives none: index
    // 3 in a list of 3 chains is already outside.
    if (!owner || _chainIndex >= owner->levelAffector.size()) return nullptr;
    return &owner->levelAffector[_chainIndex];
}

void SpellAffectorDataBaseSo::SetConnectedGroup(SpellAffectorGroupSo& owner, std::size_t index) {
    _chainOwner = engine::Ref<SpellAffectorGroupSo>(owner);
    _chainIndex = index;
}

SpellAffectorDataBaseSo* SpellAffectorDataBaseSo::GetBaseAffector() const {
    if (const SpellAffectorGroup* group = connectedGroup()) {
        // A chain whose level 0 is an empty handle also falls through to the card itself, so the
        // result is never null.
        if (SpellAffectorDataBaseSo* base = group->GetBaseAffector()) return base;
    }
    // Cards are shared data; handing one out does not change it.
    return const_cast<SpellAffectorDataBaseSo*>(this);
}

SpellAffectorDataBaseSo* SpellAffectorDataBaseSo::GetLevelAffector(int level) const {
    const SpellAffectorGroup* group = connectedGroup();
    return group ? group->GetLevelAffector(level) : nullptr;
}

SpellAffectorDataBaseSo* SpellAffectorDataBaseSo::GetNextLevelAffector() const {
    const SpellAffectorGroup* group = connectedGroup();
    return group ? group->GetNextLevelAffector(*this) : nullptr;
}

int SpellAffectorDataBaseSo::GetAffectorId() const {
    SpellDataSo* data = ScriptableObjectManager::SpellData();
    return data ? data->GetSpellAffectorId(this) : -1;
}

namespace {

SpellUpgradeProperty upgradeOf(const SpellAffectorDataBaseSo& card) {
    SpellDataSo* data = ScriptableObjectManager::SpellData();
    SpellUpgradesRemoteConfig* upgrades = data ? data->spellUpgrades.get() : nullptr;
    // A missing loadout or upgrade table throws the same type as an unknown kind, so one catch
    // covers both.
    if (!upgrades) throw std::out_of_range("there are no spell upgrades");
    const SpellAffectorDataBaseSo* base = card.GetBaseAffector();
    return upgrades->GetUpgradeProperty((base ? base : &card)->upgradeCardType);
}

}  // namespace

int SpellAffectorDataBaseSo::EvolveTomeCost() const { return upgradeOf(*this).evolveTomeCost; }
std::int64_t SpellAffectorDataBaseSo::EvolveCoinCost() const { return upgradeOf(*this).evolveCoinCost; }
std::vector<int> SpellAffectorDataBaseSo::UpgradeCardRequirementPerLevel() const {
    return upgradeOf(*this).upgradeCardRequirementPerLevel;
}
std::vector<std::int64_t> SpellAffectorDataBaseSo::UpgradeCoinRequirementPerLevel() const {
    return upgradeOf(*this).upgradeCoinRequirementPerLevel;
}

bool SpellAffectorDataBaseSo::IsEvolved() const {
    SpellDataSo* data = ScriptableObjectManager::SpellData();
    // Without a loadout no card counts as evolved.
    return data && data->GetSpellSave(GetBaseAffector()).isEvolved;
}

}  // namespace hexring
