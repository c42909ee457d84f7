#pragma once

#include <functional>
#include <tuple>
#include <vector>

#include "engine/data/asset.h"
#include "engine/data/asset_ref.h"
#include "engine/data/template.h"
#include "engine/scene/component.h"
#include "game/foundation/spells/elements.h"
#include "game/run/combat/element_prefab_pair.h"

namespace hexring {

// The item factory's projectile templates: the basic and the evolved one of each element, and the
// two ice shards.
class FactoryPrefabsSO : public engine::AssetOf<FactoryPrefabsSO> {
public:
    std::vector<ElementPrefabPair> elementPrefabPairs;
    // An evolved projectile or a meteor per element.
    std::vector<ElementPrefabPair> elementEvolvedPrefabPairs;
    engine::AssetRef<engine::Template> iceShardPrefab;
    engine::AssetRef<engine::Template> evolvedIceShardPrefab;

    static constexpr auto fields() {
        using F = FactoryPrefabsSO;
        return std::make_tuple(engine::field("elementPrefabPairs", &F::elementPrefabPairs),
                               engine::field("elementEvolvedPrefabPairs", &F::elementEvolvedPrefabPairs),
                               engine::field("iceShardPrefab", &F::iceShardPrefab),
                               engine::field("evolvedIceShardPrefab", &F::evolvedIceShardPrefab));
    }

    // The template of the first row with the element; null when that row's template does not load.
    // An element without a row throws std::out_of_range.
    engine::Template* GetElementPrefab(Elements element) const;
    engine::Template* GetElementEvolvedPrefab(Elements element) const;

    // The first row with the element, or null.
    static const ElementPrefabPair* FindRow(const std::vector<ElementPrefabPair>& rows, Elements element);

    // Whether the template's root carries a component of type T (or a subtype), read from its
    // document without making a copy.
    template <class T>
    static bool Carries(const engine::Template& prefab) {
        return RootCarries(prefab, [](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }
    static bool RootCarries(const engine::Template& prefab, const std::function<bool(const engine::Component&)>& is);
};

}  // namespace hexring
