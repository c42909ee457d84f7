/*
 * Shows one object of each look that fits the current boss environment and hides the rest; ShowAll
 * asks for the environment once and then applies Show to every entry.
 */
#include "game/run/course/environment_skins.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "game/run/bosses/boss_manager.h"

namespace hexring {

void EnvironmentSkins::Show(const Look& look, BossEnvironment current, int counter) {
    const auto& listed = look.environments;
    const bool forThisArena = std::find(listed.begin(), listed.end(), current) != listed.end();
    const int last = static_cast<int>(look.objects.size()) - 1;
    // With 3 objects a counter of 5 shows the last, index 2. The inner max keeps the clamp's
    // bounds in order when the look has no objects.
    const int shown = std::clamp(counter, 0, std::max(last, 0));
    for (int j = 0; j <= last; ++j) {
        if (engine::GameObject* object = look.objects[static_cast<std::size_t>(j)].get())
            object->setActive(forThisArena && j == shown);
    }
}

// Writes `out` only when it returns true.
bool EnvironmentSkins::CurrentEnvironment(std::string_view owner, BossEnvironment& out) {
    const BossManager* bosses = BossManager::Instance.get();
    if (!bosses) {
        engine::Log::error("No boss manager to choose the look of " + std::string(owner) + " by; it stays as it is");
        return false;
    }
    out = bosses->CurrentBossEnvironment();
    return true;
}

}  // namespace hexring
