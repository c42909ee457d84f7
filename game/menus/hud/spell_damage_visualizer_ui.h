#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/math/color.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/run/effects/object_toggle.h"

namespace hexring {

class BulletArgs;
class SpellOrder;
class UpgradeDataBase;
class UpgradeElement;

// One card of the run HUD's spell row: the spell icon, power and evolve cooldown of one ring
// position. The cards are siblings in ring order; each keeps the position it had when it started,
// and the front card goes to the back as the ring turns.
class SpellDamageVisualizerUI : public engine::ComponentOf<SpellDamageVisualizerUI> {
public:
    static constexpr const char* TurnTweenId = "damageVisualizer";
    static constexpr const char* PowerFormat = "{0:F1}";
    static constexpr float TurnSeconds = 0.2f;
    static constexpr float CooldownSeconds = 0.2f;
    static constexpr engine::Color FrontColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color OtherColor{1.0f, 1.0f, 1.0f, 1.0f};

    // The first shows the spell's rendered icon.
    std::vector<engine::Ref<engine::RawImage>> imgIcons;
    engine::Ref<engine::Text> txtPower;
    engine::Ref<engine::Image> indicator;
    // Its fill shows the evolve cooldown.
    engine::Ref<engine::Image> cooldown;
    engine::Ref<ObjectToggle> cooldownIconToggle;
    engine::Ref<engine::Image> cooldownIconActive;
    engine::Ref<engine::Image> cooldownIconPassive;

    static constexpr auto fields() {
        using S = SpellDamageVisualizerUI;
        return std::make_tuple(engine::field("imgIcons", &S::imgIcons), engine::field("txtPower", &S::txtPower),
                               engine::field("indicator", &S::indicator), engine::field("cooldown", &S::cooldown),
                               engine::field("cooldownIconToggle", &S::cooldownIconToggle),
                               engine::field("cooldownIconActive", &S::cooldownIconActive),
                               engine::field("cooldownIconPassive", &S::cooldownIconPassive));
    }

    // Once; later calls do nothing.
    void Init();
    void AdjustVisuals();
    void SelectSpellOrder(SpellOrder& order);
    // Folds the card away, moves it behind its siblings and unfolds it.
    void SendBack();

    // The ring position the card shows; -1 before Init.
    int SiblingIndex() const { return _siblingIndex; }
    // "{0:F1}".
    static std::string PowerText(float power);

protected:
    void start() override { Init(); }
    void onDestroy() override;

private:
    void OnChangedBulletArgs(const BulletArgs&) { AdjustVisuals(); }
    void OnPowerUpgraded(UpgradeDataBase&) { AdjustVisuals(); }
    void ShowIcons(bool shown);
    void ColourPower(bool front);
    engine::RectTransform* OwnRect();

    engine::Ref<engine::RectTransform> _parent;
    int _siblingIndex = -1;
    bool _init = false;
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<UpgradeElement> _power;
};

}  // namespace hexring
