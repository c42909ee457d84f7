/*
 * Shows the wand level, its hand icons and the scroll bar from signals alone; it asks for no state
 * in awake. Both hand signals go to UnlockNewHand, which writes the captions and then either sets
 * the two icons or hides the bar. Scroll changes become tween sequences on the slider, and
 * entering the boss state deactivates the whole object.
 */
#include "game/menus/hud/runner_ui.h"

#include <string>
#include <vector>

#include "core/e_utilities.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "engine/tween/tweens.h"
#include "game/foundation/data/icon_data.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/menus/widgets/format_caption.h"

namespace hexring {
namespace {

const engine::ComponentType<RunnerUI> componentType("RunnerUI");

using LevelHandler = engine::Delegate<void(int)>;
using ScrollHandler = engine::Delegate<void(float, bool)>;
using StateHandler = engine::Delegate<void(StateEnum, StateEnum)>;

}  // namespace

void RunnerUI::awake() {
    PlayerSignals::StartSetHand.add(LevelHandler::bind<&RunnerUI::UnlockNewHand>(*this));
    PlayerSignals::UnlockNewHand.add(LevelHandler::bind<&RunnerUI::UnlockNewHand>(*this));
    SpellSignals::OnChangedSpellScrollValue.add(ScrollHandler::bind<&RunnerUI::OnChangedSpellScrollValue>(*this));
    GameSignals::stateChange.add(StateHandler::bind<&RunnerUI::StateChange>(*this));
}

void RunnerUI::onDestroy() {
    // Each removal binds the same method and object as its add in awake, so the two lists must be
    // changed together.
    PlayerSignals::StartSetHand.remove(LevelHandler::bind<&RunnerUI::UnlockNewHand>(*this));
    PlayerSignals::UnlockNewHand.remove(LevelHandler::bind<&RunnerUI::UnlockNewHand>(*this));
    SpellSignals::OnChangedSpellScrollValue.remove(ScrollHandler::bind<&RunnerUI::OnChangedSpellScrollValue>(*this));
    GameSignals::stateChange.remove(StateHandler::bind<&RunnerUI::StateChange>(*this));
}

void RunnerUI::UnlockNewHand(int level) {
    if (level < 0) {
        // A negative level would index the hand icons before their start.
        engine::Log::error("RunnerUI: wand level " + std::to_string(level) + " shown as 0");
        level = 0;
    }
    // The captions come before the icon look-up, so they are right even when there is no next
    // hand. Level 3 shows "Lv.3" and "Lv.4".
    if (engine::Text* text = txtLevelNext.get()) text->setText(FormatCaption(LevelFormat, level + 1));
    if (engine::Text* text = txtLevelCurrent.get()) text->setText(FormatCaption(LevelFormat, level));

    const IconData* icons = ScriptableObjectManager::IconData();
    const std::vector<std::string> hands = icons ? icons->GetIconSpritesContains(HandsIconId) : std::vector<std::string>{};
    const auto at = static_cast<std::size_t>(level);
    // Both icons need an entry. With 5 hands, level 3 uses entries 3 and 4, while level 4 has no
    // successor and hides the bar; missing icon data gives an empty list and ends the same way.
    if (at + 1 >= hands.size()) {
        HideScrollBar();
        return;
    }
    if (engine::Image* image = currentGlovesIcon.get()) image->setSprite(hands[at]);
    if (engine::Image* image = nextGlovesIcon.get()) image->setSprite(hands[at + 1]);
}

void RunnerUI::OnChangedSpellScrollValue(float targetValue, bool active) {
    if (!active) {
        HideScrollBar();
        return;
    }
    engine::Slider* bar = spellScrollBar.get();
    if (!bar) return;
    engine::Sequence run = engine::Tweens::sequence();
    // From 0.8 to a target of 0.3 the bar takes 0.2 s to fill up, drops to 0 in a step of no
    // length, and takes another 0.2 s to reach 0.3.
    if (targetValue < bar->value()) {
        run.append(kelvaro::EUtilities::TweenValue(*bar, 1.0f, ScrollStepSeconds));
        run.append(kelvaro::EUtilities::TweenValue(*bar, 0.0f, 0.0f));
    }
    run.append(kelvaro::EUtilities::TweenValue(*bar, targetValue, ScrollStepSeconds));
    run.setTarget(*bar);
}

void RunnerUI::StateChange(StateEnum, StateEnum newState) {
    if (newState == StateEnum::BossState) gameObject().setActive(false);
}

void RunnerUI::HideScrollBar() {
    // Only the slider's object goes; level captions and hand icons are not touched here.
    if (engine::Slider* bar = spellScrollBar.get()) bar->gameObject().setActive(false);
}

}  // namespace hexring
