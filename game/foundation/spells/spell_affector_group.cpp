/*
 * Turns a chain's card references into handles and answers level lookups from them. Init fills
 * _levels from levelAffector, and the lookups read only _levels, so a chain that has not been
 * through Init behaves as an empty one.
 */
#include "game/foundation/spells/spell_affector_group.h"

#include "game/foundation/spells/spell_affector_data_base_so.h"
#include "game/foundation/spells/spell_affector_group_so.h"

namespace hexring {

void SpellAffectorGroup::Init(SpellAffectorGroupSo& owner, std::size_t index) {
    // Starting from an empty list lets a second Init rebuild the levels instead of appending them
    // again.
    _levels.clear();
    _levels.reserve(levelAffector.size());
    for (const auto& ref : levelAffector) {
        SpellAffectorDataBaseSo* card = ref.get();
        // A null card still takes its place, so index i stays level i.
        _levels.emplace_back(card);
        if (card) card->SetConnectedGroup(owner, index);
    }
}

SpellAffectorDataBaseSo* SpellAffectorGroup::GetBaseAffector() const { return GetLevelAffector(0); }

SpellAffectorDataBaseSo* SpellAffectorGroup::GetLevelAffector(int level) const {
    if (level < 0 || static_cast<std::size_t>(level) >= _levels.size()) return nullptr;
    return _levels[static_cast<std::size_t>(level)].get();
}

SpellAffectorDataBaseSo* SpellAffectorGroup::GetNextLevelAffector(const SpellAffectorDataBaseSo& current) const {
    // A card not found gives -1 + 1 = 0; the last of 3 gives 3, which GetLevelAffector turns into
    // none.
    return GetLevelAffector(IndexOf(current) + 1);
}

int SpellAffectorGroup::IndexOf(const SpellAffectorDataBaseSo& card) const {
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        if (_levels[i].get() == &card) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace hexring
