#pragma once

#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/asset_ref.h"
#include "engine/data/json_field.h"
#include "engine/ref.h"

namespace hexring {

class SpellAffectorDataBaseSo;
class SpellAffectorGroupSo;

// One spell's level chain: the card of level i at index i, the spell's base card at 0.
class SpellAffectorGroup {
public:
    std::string name;
    std::vector<engine::AssetRef<SpellAffectorDataBaseSo>> levelAffector;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("name", &SpellAffectorGroup::name),
                               engine::field("levelAffector", &SpellAffectorGroup::levelAffector));
    }

    // Loads the chain's cards and links each of them to this chain, entry `index` of `owner`.
    void Init(SpellAffectorGroupSo& owner, std::size_t index);

    // None for an empty chain.
    SpellAffectorDataBaseSo* GetBaseAffector() const;
    // None when `level` is outside the chain.
    SpellAffectorDataBaseSo* GetLevelAffector(int level) const;
    // The card one level above `current`; none at the end. A card not in the chain counts as
    // one below level 0.
    SpellAffectorDataBaseSo* GetNextLevelAffector(const SpellAffectorDataBaseSo& current) const;
    // The index of `card` in the chain; -1 when it is not there.
    int IndexOf(const SpellAffectorDataBaseSo& card) const;
    // The linked cards (empty handles where a card did not load), in level order.
    const std::vector<engine::Ref<SpellAffectorDataBaseSo>>& Levels() const { return _levels; }

private:
    std::vector<engine::Ref<SpellAffectorDataBaseSo>> _levels;
};

}  // namespace hexring
