/*
 * Plays queued fills in order, moving the bar by the frame's delta time. QueueFill appends and
 * enables the component; update works on the front entry, drops it once reached, and disables the
 * component when it finds the queue empty. The current ratio carries over from one fill to the
 * next.
 */
#include "game/menus/hud/queued_progress_bar_anim.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/rendering/material.h"
#include "engine/scene/component_types.h"

namespace hexring {
namespace {

const engine::ComponentType<QueuedProgressBarAnim> componentType("QueuedProgressBarAnim");

}  // namespace

void QueuedProgressBarAnim::QueueFill(float ratio, std::string text) {
    // A NaN passes through clamp and compares false with everything, so update could never finish
    // it and the entries behind it would wait for ever.
    if (std::isnan(ratio)) {
        engine::Log::error("QueuedProgressBarAnim: a fill that is not a number is dropped");
        return;
    }
    const float held = std::clamp(ratio, 0.0f, 1.0f);
    if (held != ratio) engine::Log::warning("QueuedProgressBarAnim: fill " + std::to_string(ratio) + " held to " + std::to_string(held));
    _queue.push_back({held, std::move(text)});
    if (!enabled()) setEnabled(true);
}

void QueuedProgressBarAnim::update() {
    if (_queue.empty()) {
        setEnabled(false);
        return;
    }
    // A copy, because the entry may be popped below before its text is written.
    const FillQueueContainer head = _queue.front();
    const float step = engine::Engine::current().clock().deltaTime();
    if (head.ratio > _currentRatio) {
        _currentRatio = engine::Mathf::moveTowards(_currentRatio, head.ratio, step);
    } else if (head.ratio < _currentRatio) {
        // From 0.8 to a fill of 0.3 the bar first climbs to 1, restarts at 0 and then rises to 0.3
        // through the branch above, about half a second in all.
        _currentRatio = engine::Mathf::moveTowards(_currentRatio, 1.0f, step);
        if (_currentRatio >= 1.0f) _currentRatio = 0.0f;
    }
    // No difference but zero is below the smallest positive float, so this needs an exact match,
    // which holds once moveTowards has landed on the ratio.
    if (std::abs(_currentRatio - head.ratio) < std::numeric_limits<float>::denorm_min()) {
        _currentRatio = head.ratio;
        _queue.pop_front();
    }
    if (engine::Text* text = tmpText.get()) text->setText(head.text);
    if (engine::SpriteRenderer* bar = fillRenderer.get()) {
        if (engine::Material* material = bar->material()) {
            material->setFloat(FillProperty, _currentRatio);
            material->setColor(FillColorProperty, bar->color);
        }
    }
}

}  // namespace hexring
