/*
 * Times engine frames under two loads, animators that call events and virtual cameras that blend.
 * Each benchmark builds its own engine and then its scene, and the timed loop advances it by a
 * fixed 1/60 s a step, so the simulated time does not depend on the machine's speed. The animation
 * benchmark also counts the events its hands receive and reports them per frame, a check that the
 * clips really play.
 */
#include <benchmark/benchmark.h>

#include <string_view>

#include "engine/animation/animation_event_handler.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/cameras/camera.h"
#include "engine/cameras/camera_brain.h"
#include "engine/cameras/camera_noise.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"

namespace {

constexpr int kAnimators = 500;
constexpr double kFrame = 1.0 / 60.0;

// A hand: a cast loop paced by its fire rate, calling two events a cast, and an idle state it
// leaves and enters on a bool; its wand bobs on a curve.
const char* kHand = R"({"parameters": [{"name": "FireRate", "type": 0, "defaultFloat": 8},
                                       {"name": "Disable", "type": 2}],
  "layers": [{"states": [
    {"name": "Cast", "speedParameter": "FireRate",
     "clip": {"name": "cast", "length": 1.0, "loop": true,
              "events": [{"time": 0.3, "functionName": "Preview"}, {"time": 0.6, "functionName": "Throw"}],
              "curves": [{"path": "Wand", "property": 0,
                          "keys": [{"time": 0, "value": {"x": 0, "y": 0, "z": 0}},
                                   {"time": 0.5, "value": {"x": 0, "y": 0.2, "z": 0}},
                                   {"time": 1, "value": {"x": 0, "y": 0, "z": 0}}]}]},
     "transitions": [{"to": "Idle", "conditions": [{"parameter": "Disable", "mode": 0}]}]},
    {"name": "Idle", "transitions": [{"to": "Cast", "conditions": [{"parameter": "Disable", "mode": 1}]}]}]}]})";

// Sits on the same object as the hand's animator and tallies the calls, whichever event they name.
class Shots : public engine::Component, public engine::AnimationEventHandler {
public:
    int count = 0;
    bool onAnimationEvent(std::string_view, std::string_view) override {
        ++count;
        return true;
    }
};

// One frame with 500 casting hands: transitions tested, clips advanced, about 130 events called,
// wands posed.
void BM_FrameWithCastingHands(benchmark::State& state) {
    engine::Engine e;
    auto controller = engine::AnimatorController::parse(kHand);
    Shots* shots[kAnimators];
    for (int i = 0; i < kAnimators; ++i) {
        auto& hand = engine::GameObject::create("Hand");
        // The child's name has to match the curve's path, "Wand", for the curve to have something
        // to move.
        engine::GameObject::create("Wand").setParent(&hand);
        shots[i] = &hand.addComponent<Shots>();
        hand.addComponent<engine::Animator>().setController(controller);
    }
    // Run before the timing starts, so the first frame of the new scene is not measured.
    e.step(kFrame);
    for (auto _ : state) e.step(kFrame);
    double calls = 0;
    for (Shots* s : shots) calls += s->count;
    // The added one is the untimed step above, whose events are in the counts too. At 8 casts a
    // second with two events each, a hand calls 16 a second, so 500 hands make about 133 a frame.
    state.counters["events/frame"] = calls / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_FrameWithCastingHands)->Unit(benchmark::kMicrosecond);

// One frame of the camera step: a shaking follow camera blending into another, over and over.
void BM_FrameWithBlendingShakingCameras(benchmark::State& state) {
    engine::Engine e;
    auto& player = engine::GameObject::create("Player");
    engine::VirtualCamera* cams[2];
    for (auto*& cam : cams) {
        cam = &engine::GameObject::create("cam").addComponent<engine::VirtualCamera>();
        cam->follow = player;
        cam->lookAt = player;
        cam->followOffset = {0, 5, -10};
        cam->blendTime = 0.5f;
        cam->gameObject().addComponent<engine::CameraNoise>().amplitudeGain = 1.0f;
    }
    auto& main = engine::GameObject::create("Main Camera");
    main.addComponent<engine::Camera>();
    main.addComponent<engine::CameraBrain>();
    int frame = 0;
    for (auto _ : state) {
        // Every 20th frame switches one camera off and on again, in turn: frame 20 picks index 0,
        // frame 40 index 1, frame 60 index 0. Twenty frames are a third of a second, shorter than
        // the 0.5 blend time, so the next switch comes before a full blend could end.
        if (++frame % 20 == 0) {
            cams[frame % 40 == 0]->setEnabled(false);
            cams[frame % 40 == 0]->setEnabled(true);
        }
        e.step(kFrame);
    }
}
BENCHMARK(BM_FrameWithBlendingShakingCameras)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
