#pragma once

#include <string>
#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hexring {

// One bar of the boss fight: the damage layer jumps to the new fraction, the health layer slides
// after it while the percentage counts along.
class HealthBar : public engine::ComponentOf<HealthBar> {
public:
    static constexpr float SlideSeconds = 0.3f;

    engine::Ref<engine::Image> healthBar;
    engine::Ref<engine::Image> damageFill;
    engine::Ref<engine::Text> txtHealthPercent;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("healthBar", &HealthBar::healthBar),
                               engine::field("damageFill", &HealthBar::damageFill),
                               engine::field("txtHealthPercent", &HealthBar::txtHealthPercent));
    }

    // `percent` is the fraction of health left, 0 to 1.
    void AdjustBar(float percent);

    // "{0:F1}%" of `fraction` times 100: one decimal, "." as its separator.
    static std::string PercentText(float fraction);

private:
    void Show(float fraction);

    engine::Tween _slide;
};

}  // namespace hexring
