#pragma once

#include <deque>
#include <string>
#include <tuple>

#include "engine/rendering/sprite_renderer.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/text.h"
#include "game/menus/hud/fill_queue_container.h"

namespace hexring {

// A sprite bar that runs through queued fills one after another at one full bar per second of
// game time; a fill below the current one runs on to the end and starts over.
class QueuedProgressBarAnim : public engine::ComponentOf<QueuedProgressBarAnim> {
public:
    static constexpr const char* FillProperty = "_Fill";
    static constexpr const char* FillColorProperty = "_FillColor";

    engine::Ref<engine::SpriteRenderer> fillRenderer;
    engine::Ref<engine::Text> tmpText;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("fillRenderer", &QueuedProgressBarAnim::fillRenderer),
                               engine::field("tmpText", &QueuedProgressBarAnim::tmpText));
    }

    // Ratios are held to 0..1: outside it the bar would never reach them.
    void QueueFill(float ratio, std::string text);

    float CurrentRatio() const { return _currentRatio; }
    std::size_t QueuedCount() const { return _queue.size(); }

protected:
    void update() override;

private:
    std::deque<FillQueueContainer> _queue;
    float _currentRatio = 0.0f;
};

}  // namespace hexring
