#pragma once

#include <tuple>
#include <vector>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "game/run/course/field/highscore_sign_controller.h"

namespace hexring {

// Marks the chapter's high score, the farthest row a run was stopped at, on the field's rows.
class HighScoreController : public engine::ComponentOf<HighScoreController> {
public:
    // The sign stands this far past its row.
    static constexpr float SignOffset = 1.0f;
    static constexpr float RiseSeconds = 0.2f;

    engine::Ref<HighscoreSignController> highscoreSign;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("highscoreSign", &HighScoreController::highscoreSign));
    }

    void SetHighscore(int row, bool isNew);
    void FinishAdjusted();

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Task<> ShowStoredHighscore();
    void HideSign();

    std::vector<engine::Ref<engine::GameObject>> _finishEntityGroups;
    bool _init = false;
};

}  // namespace hexring
