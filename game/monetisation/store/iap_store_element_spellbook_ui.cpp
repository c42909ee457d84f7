/*
 * Fills a spell book card: AdjustSpell stores the spell, and SetProduct then stores the product
 * and calls Init, which writes the spell's name and icon.
 */
#include "game/monetisation/store/iap_store_element_spellbook_ui.h"

#include "engine/scene/component_types.h"

namespace hexring {
namespace {

const engine::ComponentType<IAPStoreElementSpellbookUI> componentType("IAPStoreElementSpellbookUI");

}  // namespace

void IAPStoreElementSpellbookUI::AdjustSpell(SpellAffectorDataBaseSo* spell) {
    _spellAffector = spell;
}

void IAPStoreElementSpellbookUI::SetProduct(ProductBase* p) {
    product = p;
    Init();
}

void IAPStoreElementSpellbookUI::Init() {
    const SpellAffectorDataBaseSo* spell = _spellAffector.get();
    // Without a spell the card keeps its present text and icon.
    if (!spell) return;
    if (engine::Text* name = txtSpellName.get()) name->setText(spell->affectorName);
    if (engine::Image* icon = spellIcon.get()) icon->setSprite(spell->GetAffectorIcon(false));
}

}  // namespace hexring
