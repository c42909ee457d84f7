#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/mono_singleton.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace hexring {

class CustomCanvasRaycaster;

// The one overlay the tutorials draw on: per layer a pointing finger, a round and a straight
// cut-out of the darkening panel, and two texts, one near the edge and one in the middle. Positions
// are screen points; every tween runs on unscaled time, so the overlay moves while the game is
// paused. A layer the arrays do not have is logged and the call changes nothing.
class TutorialManager : public engine::ComponentOf<TutorialManager, kelvaro::MonoSingleton<TutorialManager>> {
public:
    static constexpr float PulseScale = 0.8f;
    static constexpr float PulseSeconds = 0.3f;
    static constexpr float TextSeconds = 0.8f;
    static constexpr float WorldSwipeSeconds = 0.2f;

    std::vector<engine::Ref<engine::RectTransform>> fingers;
    engine::Ref<engine::Text> txtTutorial;
    engine::Ref<engine::Text> txtTutorialCenter;
    engine::Ref<engine::GameObject> maskPanel;
    std::vector<engine::Ref<engine::RectTransform>> maskCircles;
    std::vector<engine::Ref<engine::RectTransform>> maskLines;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("fingers", &TutorialManager::fingers),
                               engine::field("txtTutorial", &TutorialManager::txtTutorial),
                               engine::field("txtTutorialCenter", &TutorialManager::txtTutorialCenter),
                               engine::field("maskPanel", &TutorialManager::maskPanel),
                               engine::field("maskCircles", &TutorialManager::maskCircles),
                               engine::field("maskLines", &TutorialManager::maskLines));
    }

    // The finger shown at `pos`, pulsing.
    void ClickFinger(engine::Vector2 pos, int layer);
    // The finger shown at `pos`, still.
    void ShowFinger(engine::Vector2 pos, int layer);
    // The finger moving from `from` to `to` over `duration`, over and over.
    void SwipeFinger(engine::Vector2 from, engine::Vector2 to, int layer, float duration);
    // The same between the screen points of two world positions.
    void SwipeFingerWorld(engine::Vector3 from, engine::Vector3 to, int layer);
    // The finger placed at `start` for a tween of the caller's own; null for a layer it lacks.
    engine::RectTransform* CustomTweenFinger(engine::Vector2 start, int layer);
    // Shows the layer's circle, and the panel, at `position` with `size`.
    void SetMaskCircle(engine::Vector2 position, engine::Vector2 size, int layer);
    // Shows the layer's line from `begin` to `end`, `width` thick; the panel is left as it is.
    void SetMaskLine(engine::Vector2 begin, engine::Vector2 end, float width, int layer);
    // Hides every circle and line; the panel stays as it is.
    void CloseMasks();
    // Stops and hides the finger, clears both texts, hides the panel and every cut-out.
    void CloseFinger(int layer);
    void SetText(std::string content);
    void SetTextCenter(std::string content, float duration);
    // While false the overlay's pass-through raycasters swallow what they are given.
    void SetCustomRaycastingEnabled(bool enabled);

    // The turn, in degrees in (-90, 90], of a line from `begin` to `end`; 0 for equal points.
    static float LineAngle(engine::Vector2 begin, engine::Vector2 end);

protected:
    void awake() override;

private:
    // The entry of `layer`, or null with the reason logged.
    engine::RectTransform* AtLayer(const std::vector<engine::Ref<engine::RectTransform>>& list, const char* what,
                                   int layer) const;
    // The layer's finger closed, then shown at `pos`; null for a layer it lacks.
    engine::GameObject* OpenFinger(engine::Vector2 pos, int layer);
    // Stops the finger's tweens, puts it back to its own scale and hides it.
    void StopFinger(engine::RectTransform& finger);
    void TweenText(const engine::Ref<engine::Text>& text, std::string content, float duration);

    std::vector<engine::Ref<CustomCanvasRaycaster>> _customRaycasters;
    std::vector<engine::Vector3> _fingerScales;
};

}  // namespace hexring
