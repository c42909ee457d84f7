#pragma once

#include <string>
#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/progression/spellbook/i_affector_slot.h"

namespace hexring {

// One slot of a saved order in the spell book. While its component is enabled (the order has the
// slot) it takes part in drags: it judges a picked-up card once, when the drag starts, and shows
// the verdict on its background.
class SpellAffectorSlotEquipped : public engine::ComponentOf<SpellAffectorSlotEquipped>, public IAffectorSlot {
public:
    static constexpr float NoticeFontSize = 36.0f;

    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Image> imgHover;
    engine::Ref<engine::Image> imgEvolved;
    engine::Ref<engine::GameObject> lockedVisuals;
    engine::Ref<engine::GameObject> poofEffect;
    std::string graySprite;
    std::string greenSprite;
    std::string redSprite;
    int _affectorIndex = 0;
    int _spellOrderIndex = 0;
    std::string errorMessage;
    bool _isAvailableToPlace = false;

    static constexpr auto fields() {
        using S = SpellAffectorSlotEquipped;
        return std::make_tuple(engine::field("imgIcon", &S::imgIcon), engine::field("imgBg", &S::imgBg),
                               engine::field("imgHover", &S::imgHover), engine::field("imgEvolved", &S::imgEvolved),
                               engine::field("lockedVisuals", &S::lockedVisuals),
                               engine::field("poofEffect", &S::poofEffect), engine::field("graySprite", &S::graySprite),
                               engine::field("greenSprite", &S::greenSprite), engine::field("redSprite", &S::redSprite),
                               engine::field("ignoreInteract", &S::ignoreInteract));
    }

    void Init(int affectorIndex, int spellOrderIndex);

    SpellOrder* GetSpellOrder() const override;
    SpellAffectorDataBaseSo* GetAffector() const override;
    // Refused, with the verdict's message shown at the slot, when the drag's verdict was no.
    bool TryPlace(SpellAffectorDataBaseSo* affector, bool save) override;

    // A slot a capacity step added.
    void Unlock();
    void RefreshUI();
    void SetIcon(const std::string& sprite);
    void SetBgSprite(const std::string& sprite);
    // A red floating notice at the slot.
    void ShowNotice(const std::string& message) const;

    void OnSelectedSpellAffectorUI(IAffectorSlot& slot);
    void OnHoveredSpellAffectorUI(IAffectorSlot* slot);
    void OnDeselectedSpellAffector();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void Listen(bool adding);
};

}  // namespace hexring
