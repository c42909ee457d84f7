/*
 * Animates a health bar whose damage layer takes a new fraction at once while the health layer and
 * the percentage text slide to it. AdjustBar starts the slide, and each tween step goes through
 * Show, which keeps fill and text in step.
 */
#include "game/menus/boss_hud/health_bar.h"

#include <charconv>

#include "engine/ref.h"
#include "engine/scene/component_types.h"
#include "engine/tween/tweens.h"

namespace hexring {
namespace {

const engine::ComponentType<HealthBar> componentType("HealthBar");

}  // namespace

std::string HealthBar::PercentText(float fraction) {
    // Room enough for any finite float: the largest, times 100, has 41 digits before the point.
    char buffer[64];
    // to_chars ignores the locale, so the separator stays a point: 0.756 gives "75.6%".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(fraction) * 100.0,
                                         std::chars_format::fixed, 1);
    if (ec != std::errc{}) return "%";
    return std::string(buffer, end) + "%";
}

void HealthBar::AdjustBar(float percent) {
    engine::Image* health = healthBar.get();
    // Without a health image there is no fill to start from, so the text shows the final
    // percentage throughout.
    const float from = health ? health->fillAmount() : percent;
    if (engine::Image* damage = damageFill.get()) damage->setFillAmount(percent);
    // Hits come faster than a slide ends; the newest slide starts where the last one got to.
    _slide.kill();
    const engine::Ref<HealthBar> self(*this);
    _slide = engine::Tweens::value<float>(from, percent, SlideSeconds,
                                          [self](float shown) {
                                              if (HealthBar* bar = self.get()) bar->Show(shown);
                                          })
                 .setEase(engine::Ease::Linear)
                 .setOwner(*this);
}

void HealthBar::Show(float fraction) {
    if (engine::Image* health = healthBar.get()) health->setFillAmount(fraction);
    if (engine::Text* text = txtHealthPercent.get()) text->setText(PercentText(fraction));
}

}  // namespace hexring
