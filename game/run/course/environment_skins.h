#pragma once

#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "game/foundation/config/records/boss_environment.h"

namespace hexring {

// The looks of a course object that follow the boss arena and an offer counter: a look whose
// environments hold the current one shows its object picked by the counter (clamped to the
// objects it has) and hides the others; every other look is hidden.
class EnvironmentSkins {
public:
    EnvironmentSkins() = delete;

    struct Look {
        const std::vector<engine::Ref<engine::GameObject>>& objects;
        const std::vector<BossEnvironment>& environments;
    };

    static void Show(const Look& look, BossEnvironment current, int counter);

    // Each of `entries` as a look (read through `objects` and `environments`), in the current
    // boss's environment. Without a boss manager the looks stay as they are, and `owner` is named
    // in the logged error; false then.
    template <class Entry>
    static bool ShowAll(const std::vector<Entry>& entries, std::vector<engine::Ref<engine::GameObject>> Entry::*objects,
                        std::vector<BossEnvironment> Entry::*environments, int counter, std::string_view owner) {
        BossEnvironment current{};
        if (!CurrentEnvironment(owner, current)) return false;
        for (const Entry& entry : entries) Show({entry.*objects, entry.*environments}, current, counter);
        return true;
    }

private:
    static bool CurrentEnvironment(std::string_view owner, BossEnvironment& out);
};

}  // namespace hexring
