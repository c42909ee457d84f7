#pragma once

#include <tuple>
#include <vector>

#include "engine/data/asset_ref.h"
#include "engine/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/foundation/config/assets/upgrade_step_remote_config.h"
#include "game/foundation/stats/upgrade_data_base.h"
#include "game/progression/upgrades/upgrade_element.h"

namespace hexring {

// A slider beside an upgrade bought in steps: the upgrade's levels fall into groups (the
// configuration's step sizes, the last size repeating for ever), the slider shows the progress in
// the current group, and a full group earns the kind's reward.
class UpgradeStepSliderBase : public engine::Component {
public:
    // Width of one step on the slider, in UI units.
    static constexpr float StepWidth = 47.0f;

    struct Progress {
        int progress = 0;
        int stepCount = 0;
        bool operator==(const Progress&) const = default;
    };

    engine::AssetRef<UpgradeStepRemoteConfig> config;
    engine::Ref<UpgradeElement> upgrade;
    engine::Ref<engine::RectTransform> sliderRect;
    engine::Ref<engine::Slider> slider;

    // Where `level` stands inside its group, and the group's size. A size below 1 would never be
    // passed: it reads as 1, logged, and no sizes at all read as [1].
    Progress CalculateProgress(int level) const;
    // After every level change of the followed upgrade: the step's event, the reward when a group
    // is full (a reset to level 0 counts), then the slider redrawn.
    void OnUpgrade(UpgradeDataBase& data);

    virtual void AdjustSlider(int progressLevel, int stepCount);
    virtual void OnStepCompleted() = 0;
    virtual void ThrowEvent(int stepLevel, int maxStepCount) = 0;

protected:
    static constexpr auto sliderFields() {
        using S = UpgradeStepSliderBase;
        return std::make_tuple(engine::field("config", &S::config), engine::field("upgrade", &S::upgrade),
                               engine::field("sliderRect", &S::sliderRect), engine::field("slider", &S::slider));
    }

    void start() override;
    void onDestroy() override;

private:
    std::vector<int> Steps() const;
};

}  // namespace hexring
