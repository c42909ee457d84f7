#include "game/progression/tutorials/tutorial_base.h"

namespace hexring {

const std::vector<engine::Ref<TutorialBase>>& TutorialBase::CurrentActiveTutorials() {
    std::erase_if(s_currentActiveTutorials, [](const auto& tutorial) { return !tutorial; });
    return s_currentActiveTutorials;
}

void TutorialBase::ClearTutorialList() { s_currentActiveTutorials.clear(); }

}  // namespace hexring
