/*
 * Remembers which tome and chest blocks were taken, as pairs of row and lane, in memory and in a
 * JSON file. Init runs from a startup hook, loads the file and subscribes to the end of the game.
 * FinishLayerAdjuster asks HasCollected while it builds the rows, and a collected block calls
 * SetCollected. Each change writes the whole list out again. A won game empties the history, so
 * the rewards can be offered anew; after a lost one they stay taken.
 */
#include "game/run/course/field/level_end_collected_history_manager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/data/file_system.h"
#include "engine/data/json_reader.h"
#include "engine/data/json_value.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/startup_hooks.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/game_signals.h"

namespace hexring {
namespace {

const engine::StartupHook initHook(engine::StartupPhase::AfterSceneLoad, "LevelEndCollectedHistoryManager.Init",
                                   [] { LevelEndCollectedHistoryManager::Init(); });

using EndHandler = engine::Delegate<void(bool)>;

std::vector<LevelEndCollectedHistoryManager::History> Parse(const std::string& text) {
    std::vector<LevelEndCollectedHistoryManager::History> entries;
    // A blank file counts as an empty history and not as a damaged one.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return entries;
    const engine::Json document = engine::JsonReader::parse(text);
    if (!document.is_array()) throw std::runtime_error("the history is not a list");
    for (const auto& entry : document) {
        const int placement = entry.at("placement").get<int>();
        // The lane is checked while it is still a number, before the cast could make a Placement
        // that names no lane. One bad entry rejects the whole file, because the exception discards
        // the entries read so far.
        if (placement < 0 || placement > 2) throw std::runtime_error("a lane " + std::to_string(placement));
        entries.push_back({entry.at("row").get<int>(), static_cast<Placement>(placement)});
    }
    return entries;
}

}  // namespace

std::filesystem::path LevelEndCollectedHistoryManager::fullSavePath() {
    return engine::Engine::current().persistentDataPath() / RelativePath;
}

void LevelEndCollectedHistoryManager::Init() {
    const auto path = fullSavePath();
    std::string error;
    // A failure here is only logged: the history still works in memory for this session.
    if (!engine::FileSystem::createDirectories(path.parent_path(), &error)) {
        engine::Log::error("The level-end history folder could not be made: " + error);
    }
    // Cleared before reading, so each path below that loads nothing leaves an empty list and not
    // the one from an earlier Init.
    s_collectedHistory.clear();
    const auto read = engine::FileSystem::read(path);
    // Three outcomes are told apart: a file that cannot be read is logged, one that was read is
    // parsed, and in the remaining case the list stays empty without a message.
    if (read.unreadable()) {
        engine::Log::error("The level-end history could not be read (" + read.error + "); it reads as empty");
    } else if (read.read()) {
        try {
            // The assignment happens after Parse has returned, so a damaged file cannot leave half
            // a list behind.
            s_collectedHistory = Parse(read.text);
        } catch (const std::exception& e) {
            // Kept for a look, and out of the way of the next save.
            const auto aside = engine::FileSystem::keepAside(path);
            engine::Log::error(std::string("The level-end history is damaged (") + e.what() + "); it reads as empty" +
                               (aside ? ", the file is kept as " + aside->string() : ""));
        }
    }
    // Removing first keeps a single subscription if Init runs again; on the first run there is
    // nothing to remove.
    GameSignals::EndGameAction.remove(EndHandler(&LevelEndCollectedHistoryManager::OnEndGame));
    GameSignals::EndGameAction.add(EndHandler(&LevelEndCollectedHistoryManager::OnEndGame));
}

bool LevelEndCollectedHistoryManager::HasCollected(int row, Placement placement) {
    return std::find(s_collectedHistory.begin(), s_collectedHistory.end(), History{row, placement}) !=
           s_collectedHistory.end();
}

void LevelEndCollectedHistoryManager::SetCollected(int row, Placement placement) {
    // Repeated pairs are not filtered out; HasCollected gives the same answer for one entry or
    // several.
    s_collectedHistory.push_back({row, placement});
    Save();
}

void LevelEndCollectedHistoryManager::ClearHistory() {
    s_collectedHistory.clear();
    // Saving the empty list overwrites the file with an empty array, so old entries do not return
    // at the next start.
    Save();
}

void LevelEndCollectedHistoryManager::Save() {
    engine::Json document = engine::Json::array();
    for (const History& h : s_collectedHistory) {
        engine::Json entry = engine::Json::object();
        // The keys and the numeric lane must match what Parse reads: row 4 in lane 2 is written as
        // row 4, placement 2.
        entry["row"] = h.row;
        entry["placement"] = static_cast<int>(h.placement);
        document.push_back(std::move(entry));
    }
    std::string error;
    // The atomic write leaves the earlier file whole if it is interrupted. After a failure the
    // list in memory stands, and the next save writes all of it again.
    if (!engine::FileSystem::writeFileAtomic(fullSavePath(), document.dump(2), &error)) {
        engine::Log::error("The level-end history could not be saved: " + error);
    }
}

void LevelEndCollectedHistoryManager::OnEndGame(bool success) {
    if (success) ClearHistory();
}

}  // namespace hexring
