/*
 * Restores a tutorial's saved state, decides at creation whether its object stays, and carries it
 * through to completion. An automatically started tutorial waits in StartTutorialIE until its
 * state is InProgress, which may come from its own saved state or from another tutorial completing
 * and naming it as next. SetState is where the shared list of running tutorials gains and loses
 * entries, so the state should be changed through it.
 */
#include "game/progression/tutorials/tutorial_base.h"

#include <algorithm>

#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/progression/tutorials/tutorial_manager.h"

namespace hexring {

std::string TutorialBase::StatePrefsName() const { return PlayerPrefsKeys::TutorialState(tutorialId); }

void TutorialBase::SetState(TutorialState s, bool save) {
    state = s;
    if (s == TutorialState::InProgress) {
        // InProgress can be set repeatedly, as by a restored first tutorial or a repeatable one
        // starting over; the search keeps it listed once.
        const bool listed = std::any_of(s_currentActiveTutorials.begin(), s_currentActiveTutorials.end(),
                                        [&](const engine::Ref<TutorialBase>& t) { return t.get() == this; });
        if (!listed) s_currentActiveTutorials.emplace_back(*this);
    } else if (s == TutorialState::Completed) {
        std::erase_if(s_currentActiveTutorials, [&](const engine::Ref<TutorialBase>& t) { return t.get() == this; });
    }
    if (save) engine::Engine::current().preferences().setInt(StatePrefsName(), static_cast<int>(s));
}

void TutorialBase::awake() {
    const engine::Preferences& prefs = engine::Engine::current().preferences();
    TutorialState start = state;
    const std::string key = StatePrefsName();
    if (prefs.hasKey(key)) {
        const int saved = prefs.getInt(key, static_cast<int>(state));
        // A number that matches no state is logged and ignored, leaving the state the component
        // was set up with.
        if (IsDefined(static_cast<TutorialState>(saved))) {
            start = static_cast<TutorialState>(saved);
        } else {
            engine::Log::error("Tutorial " + tutorialId + ": saved state " + std::to_string(saved) +
                               " is none; it starts from " + EnumText(state));
        }
    }
    // Not saved, as nothing new has been decided yet, but a restored InProgress does join the
    // running list here.
    SetState(start, false);

    const int shownLevel = prefs.getInt(PlayerPrefsKeys::VirtualLevelInt, PlayerPrefsKeys::VirtualLevelDefault);
    // With minLevel 5, a shown level of 4 removes the object and 5 keeps it. Removal for the level
    // saves nothing, so the tutorial can still appear when it is next created.
    if (state == TutorialState::Completed || (minLevel >= 0 && shownLevel < minLevel)) {
        _removedAtCreation = true;
        Remove();
        return;
    }
    if (firstTutorial) SetState(TutorialState::InProgress, true);
    if (autoStart) kelvaro::ExtTask::NoWait(StartTutorialIE());
}

engine::Task<> TutorialBase::StartTutorialIE() {
    // The first look comes a frame on, so a flow never starts inside the creation step.
    do {
        co_await kelvaro::ExtTask::WaitFrames(1);
    } while (state != TutorialState::InProgress);
    ShowTutorial();
    co_await kelvaro::ExtTask::WaitFrames(2);
}

void TutorialBase::CompleteTutorial() {
    // A repeatable tutorial never sets this flag, so it can be completed again on each round.
    if (_isCompleted) return;
    if (TutorialManager* overlay = TutorialManager::Instance()) {
        overlay->CloseFinger(layer);
    } else {
        engine::Log::error("Tutorial " + tutorialId + ": no tutorial overlay to close its finger");
    }
    if (TutorialBase* next = nextTutorial.get()) next->SetState(TutorialState::InProgress, true);
    if (repeatable) {
        SetState(TutorialState::InProgress, true);
        // The earlier task showed the tutorial once, so another round needs a new one. The state
        // is already InProgress, so it shows after one frame.
        kelvaro::ExtTask::NoWait(StartTutorialIE());
        return;
    }
    SetState(TutorialState::Completed, true);
    _isCompleted = true;
    Remove();
}

void TutorialBase::Remove() { engine::Engine::current().destroy(gameObject()); }

const std::vector<engine::Ref<TutorialBase>>& TutorialBase::CurrentActiveTutorials() {
    // A tutorial removed for its level while InProgress never passes through Completed, so its
    // dead reference is dropped here.
    std::erase_if(s_currentActiveTutorials, [](const auto& tutorial) { return !tutorial; });
    return s_currentActiveTutorials;
}

void TutorialBase::ClearTutorialList() { s_currentActiveTutorials.clear(); }

}  // namespace hexring
