/*
 * Translates an upgrade's level into a place within a group of steps and keeps a slider showing
 * it. At start the current level is drawn and the upgrade is listened to; each change then sends
 * the step event, gives the reward if a group was filled, and redraws. The group sizes are read
 * from the configuration again for each calculation, so nothing is cached between changes.
 */
#include "game/progression/spellbook/upgrade_step_slider_base.h"

#include <climits>
#include <string>

#include "engine/log.h"
#include "engine/signals/delegate.h"

namespace hexring {
namespace {

using UpgradeListener = engine::Delegate<void(UpgradeDataBase&)>;

}  // namespace

// The result has at least one size and none below 1. CalculateProgress relies on both, for taking
// the last size and for the remainder by it.
std::vector<int> UpgradeStepSliderBase::Steps() const {
    const UpgradeStepRemoteConfig* asset = config.get();
    std::vector<int> steps;
    if (asset) steps = asset->RemoteProperties().steps;
    const std::string owner = asset ? asset->name() : "A stepped slider without steps (" + config.path() + ")";
    if (steps.empty()) {
        engine::Log::error(owner + ": no step sizes; they read as [1]");
        steps.push_back(1);
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] >= 1) continue;
        engine::Log::error(owner + ": the step size " + std::to_string(steps[i]) + " at " + std::to_string(i) +
                           " reads as 1");
        steps[i] = 1;
    }
    return steps;
}

UpgradeStepSliderBase::Progress UpgradeStepSliderBase::CalculateProgress(int level) const {
    const std::vector<int> steps = Steps();
    // With sizes [2, 3], level 1 gives 1 of 2, level 2 gives 0 of 3, and level 6 leaves 4 after
    // the first group, which is 1 of 3.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        if (level < steps[i]) return {level, steps[i]};
        level -= steps[i];
    }
    // The last size repeats: whole groups of it are taken at once.
    const int last = steps.back();
    if (level < last) return {level, last};
    return {level % last, last};
}

void UpgradeStepSliderBase::AdjustSlider(int progressLevel, int stepCount) {
    if (engine::RectTransform* rect = sliderRect.get()) {
        rect->setSizeWithCurrentAnchors(0, static_cast<float>(stepCount) * StepWidth);
    }
    if (engine::Slider* bar = slider.get()) {
        bar->setMaxValue(static_cast<float>(stepCount));
        bar->setValue(static_cast<float>(progressLevel));
    }
}

void UpgradeStepSliderBase::OnUpgrade(UpgradeDataBase& data) {
    const Progress now = CalculateProgress(data.level);
    // The lowest int is not decremented, as that would overflow. With sizes [2, 3], reaching level
    // 2 reports step 2 of 2 from level 1, then gives the reward and shows 0 of 3.
    const Progress before = CalculateProgress(data.level == INT_MIN ? data.level : data.level - 1);
    // Sent before the reward, so it names what the full group is about to give.
    ThrowEvent(before.progress + 1, before.stepCount);
    if (now.progress == 0) OnStepCompleted();
    AdjustSlider(now.progress, now.stepCount);
}

void UpgradeStepSliderBase::start() {
    UpgradeElement* element = upgrade.get();
    if (!element) {
        engine::Log::error("The stepped slider " + gameObject().name() + " follows no upgrade");
        return;
    }
    if (UpgradeDataBase* data = element->UpgradeData()) {
        if (!data->isLoaded) data->Load();
        const Progress progress = CalculateProgress(data->level);
        AdjustSlider(progress.progress, progress.stepCount);
    }
    // Added even when the upgrade has no data yet; the slider is then first drawn at the next
    // change.
    element->onUpgrade.addListener(UpgradeListener::bind<&UpgradeStepSliderBase::OnUpgrade>(*this));
}

void UpgradeStepSliderBase::onDestroy() {
    // If the upgrade was destroyed first, there is nothing left to unsubscribe from.
    if (UpgradeElement* element = upgrade.get()) {
        element->onUpgrade.removeListener(UpgradeListener::bind<&UpgradeStepSliderBase::OnUpgrade>(*this));
    }
}

}  // namespace hexring
