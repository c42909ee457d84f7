#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "engine/ref.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "game/progression/tutorials/tutorial_state.h"

namespace hexring {

// Base of the guided tutorials: the saved state, the chain to the next one, the conditions under
// which one exists and starts, and the set of those running, which popups and redirects hold back
// for and which the end of every run empties.
//
// The creation step runs in `awake`; a tutorial that extends it calls the base first and goes on
// only while `KeptAtCreation()`.
class TutorialBase : public engine::Component {
public:
    TutorialState state = TutorialState::Wait;
    std::string tutorialId;
    engine::Ref<TutorialBase> nextTutorial;
    bool firstTutorial = false;
    bool repeatable = false;
    int layer = 0;
    bool autoStart = false;
    // Shown level from which the tutorial exists; below 0, from the start.
    int minLevel = -1;

    static constexpr auto tutorialFields() {
        return std::make_tuple(engine::field("state", &TutorialBase::state), engine::field("tutorialId", &TutorialBase::tutorialId),
                               engine::field("nextTutorial", &TutorialBase::nextTutorial),
                               engine::field("firstTutorial", &TutorialBase::firstTutorial),
                               engine::field("repeatable", &TutorialBase::repeatable), engine::field("layer", &TutorialBase::layer),
                               engine::field("autoStart", &TutorialBase::autoStart), engine::field("minLevel", &TutorialBase::minLevel));
    }

    std::string StatePrefsName() const;
    // InProgress joins the running set, Completed leaves it, Wait leaves it as it is.
    void SetState(TutorialState s, bool save);
    // Runs once: the finger closed, the successor started, then over again or done for good.
    void CompleteTutorial();
    // Waits a frame at a time for InProgress, shows the tutorial, lets two more frames pass.
    engine::Task<> StartTutorialIE();
    bool IsCompleted() const { return _isCompleted; }

    // The running tutorials, without those whose objects are gone.
    static const std::vector<engine::Ref<TutorialBase>>& CurrentActiveTutorials();
    static void ClearTutorialList();

protected:
    TutorialBase() = default;

    // The creation step.
    void awake() override;
    // False once the creation step has removed the tutorial.
    bool KeptAtCreation() const { return !_removedAtCreation; }
    // The tutorial's own flow.
    virtual void ShowTutorial() = 0;

    static inline std::vector<engine::Ref<TutorialBase>> s_currentActiveTutorials;

private:
    void Remove();

    bool _isCompleted = false;
    bool _removedAtCreation = false;
};

}  // namespace hexring
