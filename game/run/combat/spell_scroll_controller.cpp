/*
 * Turns two kinds of progress into wand levels and announces them by signals. The wand-progress
 * upgrade raises the level saved in the preferences, while scrolls raise a separate extra level
 * kept in this object. Both write the same progress fraction, which goes out with a flag telling
 * whether a higher wand remains. On start the saved level is announced before the fraction, and
 * the upgrade is followed if the scene has one.
 */
#include "game/run/combat/spell_scroll_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/icon_data.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/stats/stat_upgrade_values.h"
#include "game/progression/upgrades/upgrade_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<SpellScrollController> componentType("SpellScrollController");

using CountHandler = engine::Delegate<void(int)>;
using UpgradeHandler = engine::Delegate<void(UpgradeDataBase&)>;

constexpr float percent = 100.0f;

engine::Preferences& prefs() { return engine::Engine::current().preferences(); }

}  // namespace

// Without the icon table the count is 0 and the top level becomes -1, so callers must cope with a
// top below zero.
int SpellScrollController::WandLevelCount() {
    const IconData* icons = ScriptableObjectManager::IconData();
    if (!icons) {
        engine::Log::error("SpellScrollController: no icon table to count the wands of");
        return 0;
    }
    return static_cast<int>(icons->GetIconSpritesContains("hands").size());
}

// The lower bound is applied last, so the result is 0 even when the top level is -1. The 64-bit
// argument lets callers add int values without overflow.
int SpellScrollController::WithinWands(std::int64_t level) {
    return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(level, TopWandLevel())));
}

int SpellScrollController::WandLevel() {
    return WithinWands(prefs().getInt(PlayerPrefsKeys::WandLevelInt, 0));
}

void SpellScrollController::awake() {
    SpellSignals::AddSpellScrollValue.add(CountHandler::bind<&SpellScrollController::AddSpellScrollValue>(*this));
}

void SpellScrollController::onDestroy() {
    SpellSignals::AddSpellScrollValue.remove(CountHandler::bind<&SpellScrollController::AddSpellScrollValue>(*this));
    // The reference is empty if start found no upgrade or the element is already gone; then there
    // is nothing to leave.
    if (UpgradeElement* element = _progress.get()) element->onUpgrade.removeListener(UpgradeHandler::bind<&SpellScrollController::OnProgressUpgraded>(*this));
}

void SpellScrollController::start() {
    if (UpgradeManager* upgrades = UpgradeManager::Instance(); upgrades && upgrades->progress) {
        _progress = upgrades->progress;
        _progress->onUpgrade.addListener(UpgradeHandler::bind<&SpellScrollController::OnProgressUpgraded>(*this));
    }
    // The raw value is read just to compare it with the bounded one. A mismatch is logged, and the
    // preference stays as saved.
    const int saved = prefs().getInt(PlayerPrefsKeys::WandLevelInt, 0);
    const int level = WandLevel();
    if (saved != level) {
        engine::Log::warning("The saved wand level " + std::to_string(saved) + " has no wand; the hand holds wand " +
                             std::to_string(level));
    }
    // The whole hundreds are levels and the rest is progress: a value of 250 leaves 50, shown as
    // 0.5.
    _scrollPercent = std::fmod(StatUpgradeValues::GetWandProgressValue(), percent) / percent;
    PlayerSignals::StartSetHand.raise(level);
    SpellSignals::OnChangedSpellScrollValue.raise(_scrollPercent, level < TopWandLevel());
}

void SpellScrollController::OnProgressUpgraded(UpgradeDataBase& upgradeData) {
    const float value = StatUpgradeValues::GetCurrentValue(upgradeData);
    // Stops infinity and NaN before anything is changed; clamp and the integer conversion below
    // could not handle NaN.
    if (!std::isfinite(value)) {
        engine::Log::error("The wand-progress upgrade is worth " + std::to_string(value) + "; the wand stays");
        return;
    }
    _scrollPercent = std::fmod(value, percent) / percent;
    // A remote table may sum to any size; past an int the conversion would be undefined.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    const int whole = static_cast<int>(std::clamp(std::trunc(static_cast<double>(value) / percent), lowest, highest));
    const int granted = prefs().getInt(PlayerPrefsKeys::ProgressLevelInt, 0);
    // ProgressLevelInt remembers how many whole levels were already paid out, so only the
    // difference is added. With wand 2, one level granted and a value of 300, the new wand is 2 +
    // 3 - 1 = 4. A lower value takes nothing back.
    if (granted < whole) {
        const int before = WandLevel();
        const int after = WithinWands(std::int64_t{before} + whole - granted);
        prefs().setInt(PlayerPrefsKeys::WandLevelInt, after);
        // Saved in full even if the top wand cut the gain short, so the surplus is not granted
        // later.
        prefs().setInt(PlayerPrefsKeys::ProgressLevelInt, whole);
        if (after > before) PlayerSignals::UnlockNewHand.raise(after);
    }
    SpellSignals::OnChangedSpellScrollValue.raise(_scrollPercent, WandLevel() < TopWandLevel());
}

int SpellScrollController::RequiredScrolls(int level) const {
    const WandProgressRemoteConfig* config = remoteConfig.get();
    if (!config) {
        engine::Log::error("SpellScrollController: no wand-progress configuration");
        return 0;
    }
    const std::vector<int> required = config->RemoteProperties().requiredScrollsToUnlock;
    if (required.empty()) {
        engine::Log::error("SpellScrollController: the wand-progress configuration lists no scroll count");
        return 0;
    }
    // The level must not be negative, as the cast would make it huge and pick the last entry. With
    // three entries, level 7 reads index 2.
    return required[std::min(static_cast<std::size_t>(level), required.size() - 1)];
}

void SpellScrollController::AddSpellScrollValue(int count) {
    const int level = WandLevel() + _extraWandLevel;
    // At the top wand scrolls are dropped: neither the fraction nor the signal changes.
    if (level >= TopWandLevel()) return;
    const int required = RequiredScrolls(level);
    // Zero means no usable count, and dividing by it must be avoided.
    if (required == 0) return;
    _scrollPercent += static_cast<float>(count) / static_cast<float>(required);
    if (_scrollPercent >= 1.0f) {
        // The surplus carries over as a fraction, not as scrolls: 0.5 plus 3 of 4 gives 1.25, so
        // the next wand starts at 0.25 of its own requirement.
        _scrollPercent -= 1.0f;
        ++_extraWandLevel;
        PlayerSignals::UnlockNewHand.raise(level + 1);
        OsprelSignals::OsprelEvent.raise("wand_change",
                                         {CustomParams("wand_current", level + 1), CustomParams("wand_prev", level)});
    }
    SpellSignals::OnChangedSpellScrollValue.raise(_scrollPercent, WandLevel() + _extraWandLevel < TopWandLevel());
}

}  // namespace hexring
