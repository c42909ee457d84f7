#pragma once

#include <filesystem>
#include <vector>

#include "game/foundation/config/records/placement.h"

namespace hexring {

// The tomes and chests of the level-end field collected in this chapter, by row and lane, kept in
// a file so that a reward taken once is not offered again until the chapter's boss is beaten.
class LevelEndCollectedHistoryManager {
public:
    LevelEndCollectedHistoryManager() = delete;

    struct History {
        int row = 0;
        Placement placement = Placement::LEFT;
        bool operator==(const History&) const = default;
    };

    static constexpr const char* RelativePath = "History/LevelEndCollectedHistory.json";

    // Reads the file (an unreadable one is logged, kept aside and read as empty) and follows the
    // level's end.
    static void Init();
    static bool HasCollected(int row, Placement placement);
    static void SetCollected(int row, Placement placement);
    static void ClearHistory();
    static void Save();
    static std::filesystem::path fullSavePath();
    static const std::vector<History>& Entries() { return s_collectedHistory; }

private:
    // A beaten boss opens the chapter anew; cleared when the level's end is announced, together with
    // the boss chest's enqueue, so an app killed on the way loses neither.
    static void OnEndGame(bool success);

    static inline std::vector<History> s_collectedHistory;
};

}  // namespace hexring
