#pragma once

#include <tuple>

#include "engine/data/asset_ref.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/spells/spell_affector_data_base_so.h"
#include "game/monetisation/purchases/product_base.h"

namespace hexring {

// The store card on a locked spell of the spell book: the spell's name and icon over the product
// that unlocks it. Hidden until its offer shows it.
class IAPStoreElementSpellbookUI : public engine::ComponentOf<IAPStoreElementSpellbookUI> {
public:
    engine::Ref<ProductBase> product;
    engine::Ref<engine::Text> txtSpellName;
    engine::Ref<engine::Image> spellIcon;
    engine::Ref<SpellAffectorDataBaseSo> _spellAffector;

    static constexpr auto fields() {
        using S = IAPStoreElementSpellbookUI;
        return std::make_tuple(engine::field("txtSpellName", &S::txtSpellName), engine::field("spellIcon", &S::spellIcon));
    }

    ProductBase* GetProduct() const { return product.get(); }
    // Set before SetProduct: the spell the card names.
    void AdjustSpell(SpellAffectorDataBaseSo* spell);
    void SetProduct(ProductBase* p);
    // Fills the card from its spell.
    void Init();
};

}  // namespace hexring
