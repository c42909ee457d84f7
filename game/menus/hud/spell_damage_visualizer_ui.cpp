/*
 * Draws one card of the spell row and turns it to the back of the row. Init records the card's
 * sibling index and subscribes; after that, order changes, bullet arguments and upgrades all lead
 * to AdjustVisuals, which redraws from the loadout. Two positions must be kept apart: the recorded
 * index picks the spell order and never changes after Init, while the live sibling index says
 * where the card stands now and decides which card folds and which power is coloured as the front
 * one.
 */
#include "game/menus/hud/spell_damage_visualizer_ui.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "core/e_utilities.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_rebuilder.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_affector_element_data_so.h"
#include "game/foundation/spells/spell_affector_ice_shard_so.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/foundation/spells/spell_order.h"
#include "game/foundation/stats/bullet_args.h"
#include "game/progression/upgrades/upgrade_element.h"
#include "game/progression/upgrades/upgrade_manager.h"
#include "game/run/combat/hexring_controller.h"

namespace hexring {
namespace {

const engine::ComponentType<SpellDamageVisualizerUI> componentType("SpellDamageVisualizerUI");

using Handler = engine::Delegate<void()>;
using OrderHandler = engine::Delegate<void(SpellOrder&)>;
using ArgsHandler = engine::Delegate<void(const BulletArgs&)>;
using UpgradeHandler = engine::Delegate<void(UpgradeDataBase&)>;

// The ring's pace; a factor that is not above 0 would make the fold last for ever or run backwards.
float turnSpeed() {
    const float scale = HexringController::TimeScale();
    return scale > 0.0f ? scale : 1.0f;
}

// What a card draws of its spell.
struct CardLook {
    std::string render;
    std::string activeIcon;
    std::string passiveIcon;
    bool inInventory = false;
};

CardLook lookOf(const SpellAffectorDataBaseSo& card) {
    return {card.renderIcon, card.evolvedAffectorIcon, card.evolvedAffectorIconDisabled, card.addInventory};
}

// The result points into the order's own list, so it may be used only while the order is held. It
// is null when the order has no list or no ice shard in it.
const SpellAffectorIceShardSo* firstIceShard(const SpellOrder& order) {
    if (!order.affectors) return nullptr;
    for (const auto& slot : *order.affectors) {
        if (const auto* shard = dynamic_cast<const SpellAffectorIceShardSo*>(slot.get())) return shard;
    }
    return nullptr;
}

}  // namespace

std::string SpellDamageVisualizerUI::PowerText(float power) {
    char buffer[64];
    // One decimal: 12.34 becomes "12.3". The largest float has 39 digits before the point, so the
    // buffer holds any finite value.
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(power));
    return buffer;
}

void SpellDamageVisualizerUI::Init() {
    if (_init) return;
    // Set before the work, so that start does not subscribe a second time after an earlier direct
    // call.
    _init = true;
    if (engine::GameObject* parent = gameObject().parent()) {
        if (auto* rect = parent->getComponent<engine::RectTransform>()) _parent = *rect;
    }
    // Read before any turn of this card can move it; AdjustVisuals uses it as the index into the
    // spell orders from here on.
    _siblingIndex = static_cast<int>(gameObject().siblingIndex());

    SpellSignals::SelectSpellOrder.add(OrderHandler::bind<&SpellDamageVisualizerUI::SelectSpellOrder>(*this));
    SpellSignals::SpellOrdersChanged.add(Handler::bind<&SpellDamageVisualizerUI::AdjustVisuals>(*this));
    PlayerSignals::OnChangedBulletArgs.add(ArgsHandler::bind<&SpellDamageVisualizerUI::OnChangedBulletArgs>(*this));
    SpellSignals::OnSpellUpgraded.add(Handler::bind<&SpellDamageVisualizerUI::AdjustVisuals>(*this));
    if (UpgradeManager* upgrades = UpgradeManager::Instance(); upgrades && upgrades->power) {
        // Kept as a Ref so that onDestroy can leave the same element it joined, and can skip this
        // if the element is gone by then.
        _power = upgrades->power;
        _power->onUpgrade.addListener(UpgradeHandler::bind<&SpellDamageVisualizerUI::OnPowerUpgraded>(*this));
    }

    ColourPower(_siblingIndex == 0);
    AdjustVisuals();
}

void SpellDamageVisualizerUI::onDestroy() {
    // A card that was never initialised has no subscriptions to take back.
    if (!_init) return;
    SpellSignals::SelectSpellOrder.remove(OrderHandler::bind<&SpellDamageVisualizerUI::SelectSpellOrder>(*this));
    SpellSignals::SpellOrdersChanged.remove(Handler::bind<&SpellDamageVisualizerUI::AdjustVisuals>(*this));
    PlayerSignals::OnChangedBulletArgs.remove(ArgsHandler::bind<&SpellDamageVisualizerUI::OnChangedBulletArgs>(*this));
    SpellSignals::OnSpellUpgraded.remove(Handler::bind<&SpellDamageVisualizerUI::AdjustVisuals>(*this));
    if (UpgradeElement* power = _power.get()) {
        power->onUpgrade.removeListener(UpgradeHandler::bind<&SpellDamageVisualizerUI::OnPowerUpgraded>(*this));
    }
}

// Redraws everything from the order at the recorded index. A missing loadout, order or element
// card ends the call early with the icons hidden, so the card does not go on showing an old spell.
void SpellDamageVisualizerUI::AdjustVisuals() {
    SpellDataSo* spells = ScriptableObjectManager::SpellData();
    if (!spells) {
        engine::Log::error("SpellDamageVisualizerUI: no spell loadout to show");
        ShowIcons(false);
        return;
    }
    const SpellDataSo::Orders& orders = spells->GetSpellOrders(true);
    if (_siblingIndex < 0 || static_cast<std::size_t>(_siblingIndex) >= orders.size() || !orders[static_cast<std::size_t>(_siblingIndex)]) {
        engine::Log::error("SpellDamageVisualizerUI: the loadout has no spell order " + std::to_string(_siblingIndex) +
                           " for card " + gameObject().name());
        ShowIcons(false);
        return;
    }
    // Held, so that a reload of the loadout during the call cannot take it away.
    const std::shared_ptr<SpellOrder> order = orders[static_cast<std::size_t>(_siblingIndex)];

    // Written before the card look-up, so the power stays current even when the icons have to be
    // hidden.
    if (engine::Text* text = txtPower.get()) text->setText(PowerText(BulletArgs::PowerCalculation(order->power())));

    // The look-up logs a missing card; without it the card has nothing to draw.
    const SpellAffectorElementDataSo* elementCard = spells->GetElementAffector(order->elementType);
    // An evolved order mixes two cards: the rendered picture comes from its base element, the
    // active and passive cooldown icons from the evolved one. For an order that is not evolved
    // both pointers are the same.
    const SpellAffectorElementDataSo* iconCard =
        order->isEvolved ? spells->GetElementAffector(order->evolvedElementType) : elementCard;
    if (!elementCard || !iconCard) {
        ShowIcons(false);
        return;
    }
    CardLook look = lookOf(*elementCard);
    const CardLook iconLook = lookOf(*iconCard);
    look.activeIcon = iconLook.activeIcon;
    look.passiveIcon = iconLook.passiveIcon;
    if (order->elementType == Elements::None) {
        // An order without an element takes its whole look from its first ice shard, replacing the
        // cooldown icons and the inventory flag chosen above. Without a shard the look stays as it
        // is.
        if (const SpellAffectorIceShardSo* shard = firstIceShard(*order)) look = lookOf(*shard);
    }

    ShowIcons(true);
    if (!imgIcons.empty()) {
        if (engine::RawImage* icon = imgIcons.front().get()) icon->setTexture(look.render);
    }
    if (order->isEvolved) {
        if (engine::Image* image = cooldownIconActive.get()) image->setSprite(look.activeIcon);
        if (engine::Image* image = cooldownIconPassive.get()) image->setSprite(look.passiveIcon);
    }
    if (engine::Image* fill = cooldown.get()) {
        fill->gameObject().setActive(order->isEvolved);
        // The fill is the part of the cooldown already served: 0.25 left gives 0.75, and 0 left
        // gives a full ring.
        kelvaro::EUtilities::TweenFillAmount(*fill, 1.0f - order->cooldownForEvolved, CooldownSeconds);
    }
    if (ObjectToggle* toggle = cooldownIconToggle.get()) toggle->SetToggle(order->cooldownForEvolved <= 0.0f);
    if (engine::Image* mark = indicator.get()) {
        // The inventory flag follows the look, and so perhaps the ice shard, but the element is
        // taken from the base card.
        mark->gameObject().setActive(!look.inInventory && elementCard->element != Elements::None);
    }
}

void SpellDamageVisualizerUI::SelectSpellOrder(SpellOrder&) {
    // The live position, read before SendBack can change it. The card at 0 folds away and loses
    // the front colour, the card at 1 is about to become the front and gains it, and the rest get
    // the other colour.
    const std::size_t index = gameObject().siblingIndex();
    if (index == 0) SendBack();
    ColourPower(index == 1);
    AdjustVisuals();
}

void SpellDamageVisualizerUI::SendBack() {
    // Finishes a turn still under way before the height is measured; a height read in mid-fold
    // would become the size the card unfolds to. The id is shared by all cards, so another card's
    // turn is finished too.
    engine::Tweens::complete(TurnTweenId, true);
    engine::RectTransform* rect = OwnRect();
    if (!rect) return;
    const float height = rect->rect().height;
    // This is the time of one half: at a time scale of 2 folding takes 0.1 s and unfolding another
    // 0.1 s.
    const float seconds = TurnSeconds / turnSpeed();
    // The tween callbacks outlive this call, so they hold Refs and test them at each step instead
    // of using the component itself.
    const engine::Ref<engine::RectTransform> self(*rect);
    const engine::Ref<engine::RectTransform> parent = _parent;
    const auto setHeight = [self](float h) {
        if (engine::RectTransform* r = self.get()) r->setSizeWithCurrentAnchors(1, h);
    };
    engine::Tweens::sequence()
        .append(engine::Tweens::value(height, 0.0f, seconds, setHeight))
        .appendCallback([self] {
            // Runs between the two halves, when the height is 0, so the jump to the end of the row
            // is not seen.
            if (engine::RectTransform* r = self.get()) r->gameObject().setAsLastSibling();
        })
        .append(engine::Tweens::value(0.0f, height, seconds, setHeight))
        .setId(TurnTweenId)
        .setTarget(gameObject())
        .onUpdate([parent] {
            // Laid out again on each update so that the neighbouring cards follow the changing
            // height.
            if (engine::RectTransform* p = parent.get()) engine::LayoutRebuilder::forceRebuildLayoutImmediate(*p);
        });
}

// Hiding also switches off the cooldown and the indicator. Showing does not switch them on,
// because AdjustVisuals decides on them afterwards from the order.
void SpellDamageVisualizerUI::ShowIcons(bool shown) {
    for (const auto& ref : imgIcons) {
        if (engine::RawImage* icon = ref.get()) icon->setEnabled(shown);
    }
    if (!shown) {
        if (engine::Image* fill = cooldown.get()) fill->gameObject().setActive(false);
        if (engine::Image* mark = indicator.get()) mark->gameObject().setActive(false);
    }
}

void SpellDamageVisualizerUI::ColourPower(bool front) {
    if (engine::Text* text = txtPower.get()) text->setColor(front ? FrontColor : OtherColor);
}

engine::RectTransform* SpellDamageVisualizerUI::OwnRect() {
    // Looked up on first use and again as long as the Ref is empty. A card without a RectTransform
    // yields null, and SendBack then leaves it where it is.
    if (!_rect) {
        if (auto* rect = gameObject().getComponent<engine::RectTransform>()) _rect = *rect;
    }
    return _rect.get();
}

}  // namespace hexring
