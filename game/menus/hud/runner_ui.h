#pragma once

#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/foundation/signals/state_enum.h"

namespace hexring {

// The run HUD's wand bar: the wand level with the current and next hand, and the scroll bar that
// fills towards the next wand.
class RunnerUI : public engine::ComponentOf<RunnerUI> {
public:
    static constexpr const char* LevelFormat = "Lv.{0}";
    static constexpr const char* HandsIconId = "hands";
    static constexpr float ScrollStepSeconds = 0.2f;

    engine::Ref<engine::Slider> spellScrollBar;
    engine::Ref<engine::Image> currentGlovesIcon;
    engine::Ref<engine::Image> nextGlovesIcon;
    engine::Ref<engine::Text> txtLevelNext;
    engine::Ref<engine::Text> txtLevelCurrent;

    static constexpr auto fields() {
        using S = RunnerUI;
        return std::make_tuple(engine::field("spellScrollBar", &S::spellScrollBar),
                               engine::field("currentGlovesIcon", &S::currentGlovesIcon),
                               engine::field("nextGlovesIcon", &S::nextGlovesIcon),
                               engine::field("txtLevelNext", &S::txtLevelNext),
                               engine::field("txtLevelCurrent", &S::txtLevelCurrent));
    }

    void UnlockNewHand(int level);
    // A target below the current value means a wand was gained: the bar fills up, empties, then
    // runs to the target.
    void OnChangedSpellScrollValue(float targetValue, bool active);
    void StateChange(StateEnum oldState, StateEnum newState);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void HideScrollBar();
};

}  // namespace hexring
