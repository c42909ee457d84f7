#pragma once

#include <vector>

#include "engine/ref.h"
#include "engine/scene/component.h"

namespace hexring {

// Base of the guided tutorials. For now the set of tutorials running, which popups and redirects
// hold back for and which the end of every run empties.
class TutorialBase : public engine::Component {
public:
    // The running tutorials, without those whose objects are gone.
    static const std::vector<engine::Ref<TutorialBase>>& CurrentActiveTutorials();
    static void ClearTutorialList();

protected:
    TutorialBase() = default;

    static inline std::vector<engine::Ref<TutorialBase>> s_currentActiveTutorials;
};

}  // namespace hexring
