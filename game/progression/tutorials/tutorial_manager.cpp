/*
 * Runs the tutorial overlay: a pointing finger, masks and two texts, with fingers and masks picked
 * from lists by layer. OpenFinger is the common start of the show, click and swipe calls, and it
 * first closes that layer's finger, which also blanks both texts and hides the masks. Masks and
 * texts for a step therefore have to be set after its finger is opened. Finger tweens carry the
 * finger object's id, which is how they are found and stopped later.
 */
#include "game/progression/tutorials/tutorial_manager.h"

#include <cmath>

#include "core/e_utilities.h"
#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "game/menus/layout/custom_canvas_raycaster.h"
#include "game/run/cameras/camera_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<TutorialManager> componentType("TutorialManager");

// Keeps the element's own z, so moving it on the screen does not change its depth.
void placeAt(engine::RectTransform& rt, engine::Vector2 pos) {
    engine::Transform& t = rt.gameObject().transform();
    t.setPosition({pos.x, pos.y, t.position().z});
}

void setShown(engine::RectTransform* rt, bool shown) {
    if (rt) rt->gameObject().setActive(shown);
}

}  // namespace

void TutorialManager::awake() {
    for (CustomCanvasRaycaster* raycaster : gameObject().getComponentsInChildren<CustomCanvasRaycaster>(true)) {
        _customRaycasters.emplace_back(*raycaster);
    }
    // The sizes are taken before any pulse can alter them. A missing finger still gets an entry,
    // which keeps both lists on the same index.
    _fingerScales.clear();
    for (const auto& finger : fingers) {
        _fingerScales.push_back(finger ? finger->gameObject().transform().localScale() : engine::Vector3::one());
    }
}

// A layer outside the list and an element that is gone are both logged and give null, so callers
// just stop. The cast to an unsigned type comes after the test for negative layers.
engine::RectTransform* TutorialManager::AtLayer(const std::vector<engine::Ref<engine::RectTransform>>& list, const char* what,
                                                int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= list.size()) {
        engine::Log::error(std::string("TutorialManager: no ") + what + " for layer " + std::to_string(layer) + " (the overlay has " +
                           std::to_string(list.size()) + ")");
        return nullptr;
    }
    engine::RectTransform* rt = list[static_cast<std::size_t>(layer)].get();
    if (!rt) engine::Log::error(std::string("TutorialManager: the ") + what + " of layer " + std::to_string(layer) + " is gone");
    return rt;
}

// Puts back the scale but not the position, since OpenFinger places the finger anew each time.
void TutorialManager::StopFinger(engine::RectTransform& finger) {
    engine::GameObject& object = finger.gameObject();
    engine::Tweens::kill(engine::TweenId(object), true);
    // An endless pulse has no end to complete to; the finger goes back to its own size.
    for (std::size_t i = 0; i < fingers.size() && i < _fingerScales.size(); ++i) {
        if (fingers[i].get() == &finger) object.transform().setLocalScale(_fingerScales[i]);
    }
    object.setActive(false);
}

engine::GameObject* TutorialManager::OpenFinger(engine::Vector2 pos, int layer) {
    engine::RectTransform* finger = AtLayer(fingers, "finger", layer);
    if (!finger) return nullptr;
    // Without this, a tween still running from an earlier call would go on moving or scaling the
    // finger after it is placed.
    CloseFinger(layer);
    placeAt(*finger, pos);
    finger->gameObject().setActive(true);
    return &finger->gameObject();
}

void TutorialManager::ClickFinger(engine::Vector2 pos, int layer) {
    engine::GameObject* finger = OpenFinger(pos, layer);
    if (!finger) return;
    // Swings between the finger's own size and the pulse size until StopFinger kills it by this
    // id. Unscaled, so it keeps going while game time stands still.
    engine::Tweens::scale(*finger, PulseScale, PulseSeconds)
        .setLoops(-1, engine::LoopType::Yoyo)
        .setId(engine::TweenId(*finger))
        .setUnscaled();
}

void TutorialManager::ShowFinger(engine::Vector2 pos, int layer) { OpenFinger(pos, layer); }

void TutorialManager::SwipeFinger(engine::Vector2 from, engine::Vector2 to, int layer, float duration) {
    engine::GameObject* finger = OpenFinger(from, layer);
    if (!finger) return;
    const float z = finger->transform().position().z;
    engine::Tweens::move(*finger, {to.x, to.y, z}, duration)
        .setLoops(-1, engine::LoopType::Restart)
        .setId(engine::TweenId(*finger))
        .setUnscaled();
}

void TutorialManager::SwipeFingerWorld(engine::Vector3 from, engine::Vector3 to, int layer) {
    CameraManager* cameras = CameraManager::Instance();
    if (!cameras) {
        engine::Log::error("TutorialManager: no camera manager to put a world swipe on the screen");
        return;
    }
    // Both points are turned into canvas points once, at the call; a camera that moves afterwards
    // does not shift the swipe.
    SwipeFinger(cameras->WorldToCanvasPoint(from), cameras->WorldToCanvasPoint(to), layer, WorldSwipeSeconds);
}

// Just places the finger: it is not switched on, and a running tween is not stopped. A tween the
// caller adds must carry the finger object's TweenId for StopFinger to find it.
engine::RectTransform* TutorialManager::CustomTweenFinger(engine::Vector2 start, int layer) {
    engine::RectTransform* finger = AtLayer(fingers, "finger", layer);
    if (finger) placeAt(*finger, start);
    return finger;
}

void TutorialManager::SetMaskCircle(engine::Vector2 position, engine::Vector2 size, int layer) {
    engine::RectTransform* circle = AtLayer(maskCircles, "mask circle", layer);
    if (!circle) return;
    circle->gameObject().setActive(true);
    // CloseFinger switches this panel off again; CloseMasks by itself hides the circles and lines
    // and leaves the panel on.
    if (engine::GameObject* panel = maskPanel.get()) panel->setActive(true);
    placeAt(*circle, position);
    circle->setSizeDelta(size);
}

// The result lies above -90 and up to 90 degrees. A line from (0, 0) to (-10, 10) measures 135 and
// becomes -45; one straight down measures -90 and becomes 90. Two equal points give 0.
float TutorialManager::LineAngle(engine::Vector2 begin, engine::Vector2 end) {
    const engine::Vector2 d = end - begin;
    if (d.x == 0.0f && d.y == 0.0f) return 0.0f;
    float angle = std::atan2(d.y, d.x) * engine::Mathf::rad2Deg;
    // Either way along the line is the same turn.
    if (angle > 90.0f) angle -= 180.0f;
    else if (angle <= -90.0f) angle += 180.0f;
    return angle;
}

void TutorialManager::SetMaskLine(engine::Vector2 begin, engine::Vector2 end, float width, int layer) {
    engine::RectTransform* line = AtLayer(maskLines, "mask line", layer);
    if (!line) return;
    line->gameObject().setActive(true);
    // The line is placed at its midpoint, stretched to its length and then turned. From (0, 0) to
    // (30, 40) that is a centre of (15, 20), a length of 50 and a turn of about 53 degrees.
    placeAt(*line, (begin + end) * 0.5f);
    const engine::Vector2 d = end - begin;
    line->setSizeDelta({std::sqrt(d.x * d.x + d.y * d.y), width});
    line->gameObject().transform().setRotation(engine::Quaternion::euler(0.0f, 0.0f, LineAngle(begin, end)));
}

void TutorialManager::CloseMasks() {
    for (const auto& circle : maskCircles) setShown(circle.get(), false);
    for (const auto& line : maskLines) setShown(line.get(), false);
}

// The finger is that of one layer, but the texts, the panel and the masks of every layer go with
// it. A layer without a finger returns before any of them is touched.
void TutorialManager::CloseFinger(int layer) {
    engine::RectTransform* finger = AtLayer(fingers, "finger", layer);
    if (!finger) return;
    StopFinger(*finger);
    TweenText(txtTutorial, "", TextSeconds);
    TweenText(txtTutorialCenter, "", TextSeconds);
    if (engine::GameObject* panel = maskPanel.get()) panel->setActive(false);
    CloseMasks();
}

void TutorialManager::SetText(std::string content) { TweenText(txtTutorial, std::move(content), TextSeconds); }

void TutorialManager::SetTextCenter(std::string content, float duration) {
    TweenText(txtTutorialCenter, std::move(content), duration);
}

void TutorialManager::TweenText(const engine::Ref<engine::Text>& text, std::string content, float duration) {
    // Unscaled like the finger tweens, so text still changes while the game is paused; a missing
    // label is passed over.
    if (engine::Text* label = text.get()) kelvaro::EUtilities::TweenText(*label, std::move(content), duration).setUnscaled();
}

void TutorialManager::SetCustomRaycastingEnabled(bool enabled) {
    for (const auto& raycaster : _customRaycasters) {
        // The flag on the raycaster is the opposite of the argument. The list was gathered in
        // awake, so raycasters added later are not reached, and destroyed ones are skipped.
        if (CustomCanvasRaycaster* r = raycaster.get()) r->disable = !enabled;
    }
}

}  // namespace hexring
