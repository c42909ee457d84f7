#pragma once

#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"

namespace hexring {

// The sign at the farthest row a run of this chapter reached: "new" when this run set it.
class HighscoreSignController : public engine::ComponentOf<HighscoreSignController> {
public:
    engine::Ref<engine::GameObject> newHighscoreObject;
    engine::Ref<engine::GameObject> highscoreObject;

    static constexpr auto fields() {
        using H = HighscoreSignController;
        return std::make_tuple(engine::field("newHighscoreObject", &H::newHighscoreObject),
                               engine::field("highscoreObject", &H::highscoreObject));
    }
};

}  // namespace hexring
