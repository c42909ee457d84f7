#pragma once

#include <string>
#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/foundation/spells/spell_affector_data_base_so.h"
#include "game/menus/widgets/image_template_selector.h"
#include "game/run/effects/object_toggle.h"

namespace hexring {

// The spell book's information panel: one spell's name, level, card and tome progress and prices,
// and its two buttons, upgrade (cards, and coins when switched on, for one level) and evolve (tomes,
// and coins when switched on, once for good). It opens on SpellSignals::ShowSpellInfo. Its buttons
// reach it through bound calls ("SpellbookInfoHolder.ButtonUpgrade", "SpellbookInfoHolder.ButtonEvolve").
//
// A change is written before anything is paid for it: when the loadout cannot be saved the change
// is taken back, and nothing is spent or raised.
class SpellbookInfoHolder : public engine::ComponentOf<SpellbookInfoHolder> {
public:
    static constexpr const char* NotEnoughCard = "NOT ENOUGH CARD";
    static constexpr const char* NotEnoughCoin = "NOT ENOUGH COIN";
    static constexpr const char* NotEnoughTome = "NOT ENOUGH TOME";
    static constexpr const char* CoinPricePrefix = "<sprite name=\"coin\">";
    static constexpr float NoticeFontSize = 50.0f;

    engine::Ref<SpellAffectorDataBaseSo> currentSpell;
    engine::Ref<engine::Text> txtDescription;
    engine::Ref<engine::Text> txtHeader;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtCardCount;
    engine::Ref<engine::Text> txtTomeCount;
    engine::Ref<engine::Text> txtEvolvedName;
    engine::Ref<engine::Text> txtEvolvedDescription;
    engine::Ref<engine::Text> txtEvolveCostCoin;
    engine::Ref<engine::Text> txtUpgradeCostCoin;
    engine::Ref<engine::Text> txtUpgradeCostCoinDisabled;
    engine::Ref<engine::Text> txtTomeCountPassive;
    engine::Ref<ObjectToggle> evolveHolder;
    engine::Ref<ObjectToggle> upgradeHolder;
    // The upgrade button's two looks; the button is on the same object.
    engine::Ref<ObjectToggle> upgradeTextHolder;
    engine::Ref<engine::Slider> passiveSlider;
    engine::Ref<engine::Slider> upgradeCardCountSlider;
    engine::Ref<engine::Slider> evolveTomeCountSlider;
    engine::Ref<engine::Image> imgDescription;
    engine::Ref<engine::Image> orbRender;
    engine::Ref<engine::Image> imgEvolveIcon;
    engine::Ref<ImageTemplateSelector> glow;
    engine::Ref<ImageTemplateSelector> popup;

    static constexpr auto fields() {
        using S = SpellbookInfoHolder;
        return std::make_tuple(
            engine::field("txtDescription", &S::txtDescription), engine::field("txtHeader", &S::txtHeader),
            engine::field("txtLevel", &S::txtLevel), engine::field("txtCardCount", &S::txtCardCount),
            engine::field("txtTomeCount", &S::txtTomeCount), engine::field("txtEvolvedName", &S::txtEvolvedName),
            engine::field("txtEvolvedDescription", &S::txtEvolvedDescription),
            engine::field("txtEvolveCostCoin", &S::txtEvolveCostCoin),
            engine::field("txtUpgradeCostCoin", &S::txtUpgradeCostCoin),
            engine::field("txtUpgradeCostCoinDisabled", &S::txtUpgradeCostCoinDisabled),
            engine::field("txtTomeCountPassive", &S::txtTomeCountPassive), engine::field("evolveHolder", &S::evolveHolder),
            engine::field("upgradeHolder", &S::upgradeHolder), engine::field("upgradeTextHolder", &S::upgradeTextHolder),
            engine::field("passiveSlider", &S::passiveSlider),
            engine::field("upgradeCardCountSlider", &S::upgradeCardCountSlider),
            engine::field("evolveTomeCountSlider", &S::evolveTomeCountSlider),
            engine::field("imgDescription", &S::imgDescription), engine::field("orbRender", &S::orbRender),
            engine::field("imgEvolveIcon", &S::imgEvolveIcon), engine::field("glow", &S::glow),
            engine::field("popup", &S::popup));
    }

    // The id `glow` and `popup` take for a card: its element's name, "diagonal" or "dual" by shot
    // pattern, "ricochet", "iceShard", or "other".
    static std::string TemplateIdOf(const SpellAffectorDataBaseSo& card);

    void ShowSpellInfo(SpellAffectorDataBaseSo& spell);
    void ButtonUpgrade();
    void ButtonEvolve();
    void RefreshUI();

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace hexring
