#pragma once

#include <string>
#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace hexring {

// A slider with its value written as "value/maximum" beside it.
class ProgressBarController : public engine::ComponentOf<ProgressBarController> {
public:
    static constexpr const char* ValueFormat = "{0}/{1}";

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> txtValue;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("slider", &ProgressBarController::slider),
                               engine::field("txtValue", &ProgressBarController::txtValue));
    }

    // Sets both, then shows the bar.
    void Init(float value, float maxValue);
    void SetValue(float value);
    void SetMaxValue(float maxValue);
    void AddValue(float amount);
    void Close();

    // "{0}/{1}" with the numbers as they are written by default.
    static std::string ValueText(float value, float maxValue);

private:
    void UpdateText();
};

}  // namespace hexring
