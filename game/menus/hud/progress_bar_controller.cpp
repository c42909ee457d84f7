/*
 * Drives a slider and the text beside it. The slider is the only store of value and maximum: each
 * setter writes to it first, then UpdateText reads both back, so the text shows what the slider
 * accepted and not what was asked for. Init also activates the object, and Close deactivates it.
 */
#include "game/menus/hud/progress_bar_controller.h"

#include <charconv>
#include <system_error>

#include "engine/scene/component_types.h"

namespace hexring {
namespace {

const engine::ComponentType<ProgressBarController> componentType("ProgressBarController");

// The shortest text that reads back as `value`.
std::string shortest(float value) {
    char buffer[64];
    // to_chars writes no terminating zero, so the string is built from the range up to end. 2.5 of
    // 10 becomes "2.5/10", without trailing zeros.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

}  // namespace

std::string ProgressBarController::ValueText(float value, float maxValue) {
    return shortest(value) + "/" + shortest(maxValue);
}

void ProgressBarController::Init(float value, float maxValue) {
    // The maximum first, so that the value is not held to the old one.
    if (engine::Slider* bar = slider.get()) {
        bar->setMaxValue(maxValue);
        bar->setValue(value);
    }
    UpdateText();
    gameObject().setActive(true);
}

void ProgressBarController::SetValue(float value) {
    if (engine::Slider* bar = slider.get()) bar->setValue(value);
    UpdateText();
}

void ProgressBarController::SetMaxValue(float maxValue) {
    if (engine::Slider* bar = slider.get()) bar->setMaxValue(maxValue);
    UpdateText();
}

void ProgressBarController::AddValue(float amount) {
    // Adds to the value the slider holds now; a negative amount lowers it.
    if (engine::Slider* bar = slider.get()) bar->setValue(bar->value() + amount);
    UpdateText();
}

void ProgressBarController::Close() { gameObject().setActive(false); }

void ProgressBarController::UpdateText() {
    const engine::Slider* bar = slider.get();
    engine::Text* text = txtValue.get();
    if (bar && text) text->setText(ValueText(bar->value(), bar->maxValue()));
}

}  // namespace hexring
