#pragma once

#include <tuple>
#include <vector>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "game/run/course/books/interactable_spell_book_base.h"
#include "game/run/course/books/skin_env_pair.h"

namespace hexring {

// Dresses a spell book for the current boss arena and the scroll offers accepted this chapter, at
// creation and whenever an accepted offer evolves the books, then letters the skin now shown.
class SpellScrollSkinAdjuster : public engine::ComponentOf<SpellScrollSkinAdjuster> {
public:
    std::vector<SkinEnvPair> skinEnvPairs;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("skinEnvPairs", &SpellScrollSkinAdjuster::skinEnvPairs));
    }

    void AdjustSkin();

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Ref<InteractableSpellBookBase> _interactable;
};

}  // namespace hexring
