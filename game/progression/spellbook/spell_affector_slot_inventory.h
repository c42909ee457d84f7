#pragma once

#include <string>
#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/spells/spell_affector_data_base_so.h"
#include "game/foundation/spells/upgrade_card_type.h"
#include "game/menus/widgets/image_template_selector.h"
#include "game/menus/widgets/sprite_switchable.h"
#include "game/monetisation/store/iap_store_element_spellbook_ui.h"
#include "game/progression/spellbook/i_affector_slot.h"

namespace hexring {

// One spell of the spell book's inventory: how many copies are left to place, its covers (really
// locked, nothing left, held back until a chapter), its store card and its info button. The
// inventory takes any card back.
class SpellAffectorSlotInventory : public engine::ComponentOf<SpellAffectorSlotInventory>, public IAffectorSlot {
public:
    static constexpr const char* AvailableUpgradeTemplate = "available-upgrade";
    static constexpr const char* NormalTemplate = "normal";
    static constexpr const char* ChapterCoverText = "AVAILABLE AT\nCHAPTER ";
    static constexpr float FakeUnlockSeconds = 0.5f;

    engine::Ref<SpellAffectorDataBaseSo> spellAffector;
    engine::Ref<SpellAffectorDataBaseSo> noneAffector;
    engine::Ref<SpriteSwitchable> imgIcon;
    engine::Ref<engine::GameObject> lockedObj;
    engine::Ref<engine::GameObject> emptyObj;
    engine::Ref<engine::GameObject> fakeLockedObj;
    engine::Ref<engine::GameObject> poofEffect;
    engine::Ref<engine::Text> txtCount;
    engine::Ref<engine::Text> txtName;
    engine::Ref<IAPStoreElementSpellbookUI> IAPStoreElementUI;
    engine::Ref<engine::Image> imgEvolved;
    engine::Ref<engine::Button> btnInfo;
    engine::Ref<ImageTemplateSelector> infoIcon;
    int _count = 0;
    int _mostCount = 0;

    static constexpr auto fields() {
        using S = SpellAffectorSlotInventory;
        return std::make_tuple(engine::field("ignoreInteract", &S::ignoreInteract), engine::field("imgIcon", &S::imgIcon),
                               engine::field("lockedObj", &S::lockedObj), engine::field("emptyObj", &S::emptyObj),
                               engine::field("fakeLockedObj", &S::fakeLockedObj), engine::field("poofEffect", &S::poofEffect),
                               engine::field("txtCount", &S::txtCount), engine::field("txtName", &S::txtName),
                               engine::field("IAPStoreElementUI", &S::IAPStoreElementUI),
                               engine::field("imgEvolved", &S::imgEvolved), engine::field("btnInfo", &S::btnInfo),
                               engine::field("infoIcon", &S::infoIcon));
    }

    void Init(SpellAffectorDataBaseSo& spell);

    SpellOrder* GetSpellOrder() const override { return nullptr; }
    // The empty card while nothing is left to place or the spell is locked.
    SpellAffectorDataBaseSo* GetAffector() const override;
    bool TryPlace(SpellAffectorDataBaseSo*, bool) override { return true; }

    int SpellAffectorId() const;
    // How many copies may be placed; raised as the player buys stacks.
    int MaxCount() const;
    bool IsLocked() const;
    bool IsActive() const { return _count > 0 && !IsLocked(); }
    bool canShowInfo() const;
    // Copies of this spell, at any level, in the saved orders.
    int Uses() const;

    void ShowInfo();
    void SetProduct(ProductBase* product);
    void SetOfferActive();
    engine::Task<> DisableFakeUnlockWithAnim();

    // After every change of the orders: covers, count and badge.
    void RefreshOrders();
    // The badge and the info icon's look, from the shown wallets.
    void RefreshInfo();

protected:
    void onDestroy() override;

private:
    void Listen(bool adding);
    void RefreshChapterCover();
    void PulseCount();
    bool UpgradeAvailable() const;
    void OnUnlockedNewSpell(SpellAffectorDataBaseSo& spell);
    void OnCardValueChanged(UpgradeCardType type, int value);
    void OnTomeCountChange(int) { RefreshInfo(); }
    void OnShowSpellInfo(SpellAffectorDataBaseSo&) { RefreshInfo(); }

    bool _listening = false;
};

}  // namespace hexring
