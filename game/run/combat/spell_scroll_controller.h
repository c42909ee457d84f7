#pragma once

#include <cstdint>
#include <tuple>

#include "engine/data/asset_ref.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "game/foundation/config/assets/wand_progress_remote_config.h"

namespace hexring {

class UpgradeDataBase;
class UpgradeElement;

// Wand progress: the saved wand level with the whole levels the wand-progress upgrade grants, and
// the scrolls collected in this run, which raise the wand for this run only.
class SpellScrollController : public engine::ComponentOf<SpellScrollController> {
public:
    engine::AssetRef<WandProgressRemoteConfig> remoteConfig;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("remoteConfig", &SpellScrollController::remoteConfig));
    }

    // One wand level per wand-model icon ("hands" in its id).
    static int WandLevelCount();
    static int TopWandLevel() { return WandLevelCount() - 1; }
    // The saved wand level, read as 0 to the top: a level without a wand would hide the hand.
    static int WandLevel();

    // The wand-progress upgrade's handler; its current value is in percent of a wand level.
    void OnProgressUpgraded(UpgradeDataBase& upgradeData);

    // Progress towards the next wand level, 0 to 1.
    float ScrollPercent() const { return _scrollPercent; }
    int ExtraWandLevel() const { return _extraWandLevel; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void AddSpellScrollValue(int count);
    // Scrolls that fill wand level `level`; past the end of the list, its last entry. 0 without any.
    int RequiredScrolls(int level) const;
    static int WithinWands(std::int64_t level);

    // The menu's wand-progress upgrade, followed while the scene has one.
    engine::Ref<UpgradeElement> _progress;
    float _scrollPercent = 0.0f;
    int _extraWandLevel = 0;
};

}  // namespace hexring
