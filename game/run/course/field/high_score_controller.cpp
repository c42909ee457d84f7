/*
 * Keeps the high score row in the preferences and stands the sign beside that row. FinishAdjusted
 * takes this object's children as the rows, a child's index being its row number, and a frame
 * later shows the stored score. During a run the SetHighscore signal brings the row where a
 * standing block stopped the player; a better one moves the sign and is saved. The row list must
 * therefore be refreshed after each build, before a score is placed on it.
 */
#include "game/run/course/field/high_score_controller.h"

#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "engine/tween/tweens.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/game_signals.h"

namespace hexring {
namespace {

const engine::ComponentType<HighScoreController> componentType("HighScoreController");
const engine::ComponentType<HighscoreSignController> signType("HighscoreSignController");

using HighscoreHandler = engine::Delegate<void(int, bool)>;
using AdjustedHandler = engine::Delegate<void()>;

}  // namespace

void HighScoreController::awake() {
    // Without this guard a second awake would register both handlers twice.
    if (_init) return;
    _init = true;
    GameSignals::SetHighscore.add(HighscoreHandler::bind<&HighScoreController::SetHighscore>(*this));
    GameSignals::FinishAdjusted.add(AdjustedHandler::bind<&HighScoreController::FinishAdjusted>(*this));
}

void HighScoreController::onDestroy() {
    GameSignals::SetHighscore.remove(HighscoreHandler::bind<&HighScoreController::SetHighscore>(*this));
    GameSignals::FinishAdjusted.remove(AdjustedHandler::bind<&HighScoreController::FinishAdjusted>(*this));
}

void HighScoreController::FinishAdjusted() {
    // The rows of the previous level went back to the pool, so the list is filled anew rather than
    // added to.
    _finishEntityGroups.clear();
    for (const auto& child : gameObject().children()) _finishEntityGroups.emplace_back(*child);
    kelvaro::ExtTask::NoWait(ShowStoredHighscore());
}

engine::Task<> HighScoreController::ShowStoredHighscore() {
    co_await kelvaro::ExtTask::WaitFrames(1);
    const int stored = engine::Engine::current().preferences().getInt(PlayerPrefsKeys::HighscoreInt, 0);
    // 0 stands for no score yet, which is also what a missing preference reads as. The false marks
    // it as an old score, so it is shown but not written back.
    if (stored != 0) SetHighscore(stored, false);
    else HideSign();
}

void HighScoreController::HideSign() {
    HighscoreSignController* sign = highscoreSign.get();
    if (!sign) return;
    if (auto* o = sign->newHighscoreObject.get()) o->setActive(false);
    if (auto* o = sign->highscoreObject.get()) o->setActive(false);
}

void HighScoreController::SetHighscore(int row, bool isNew) {
    auto& preferences = engine::Engine::current().preferences();
    // A new row must beat the stored one: with 12 stored, reaching 12 changes nothing and 13 goes
    // on. Row 0 never counts as new, as the default is already 0.
    if (isNew && preferences.getInt(PlayerPrefsKeys::HighscoreInt, 0) >= row) return;
    // A stored row the field does not have (another layout, or a damaged save) has nowhere to stand.
    const engine::GameObject* group = row >= 0 && static_cast<std::size_t>(row) < _finishEntityGroups.size()
                                          ? _finishEntityGroups[static_cast<std::size_t>(row)].get()
                                          : nullptr;
    HighscoreSignController* sign = highscoreSign.get();
    if (!group) {
        engine::Log::warning("The high score row " + std::to_string(row) + " is not on the field of " +
                             std::to_string(_finishEntityGroups.size()) + " rows; no sign is shown");
        HideSign();
    } else if (sign) {
        sign->transform().setPosition(group->transform().position() + engine::Vector3{0.0f, 0.0f, SignOffset});
        // Exactly one of the two objects is on, depending on whether this run set the score.
        if (auto* o = sign->newHighscoreObject.get()) o->setActive(isNew);
        if (auto* o = sign->highscoreObject.get()) o->setActive(!isNew);
        // Flattening the height to 0 before the tween to full scale makes the sign rise out of the
        // ground within RiseSeconds.
        engine::Vector3 flat = sign->transform().localScale();
        flat.y = 0.0f;
        sign->transform().setLocalScale(flat);
        engine::Tweens::scale(sign->gameObject(), engine::Vector3{1.0f, 1.0f, 1.0f}, RiseSeconds);
    }
    // The save does not depend on the sign: a new best is kept even if there is no sign or no such
    // row to show it at.
    if (isNew) preferences.setInt(PlayerPrefsKeys::HighscoreInt, row);
}

}  // namespace hexring
