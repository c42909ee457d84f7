#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/cameras/camera.h"
#include "engine/engine.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frontend/frontend.h"

namespace {

constexpr int kRenderers = 3'000;
constexpr int kUiElements = 300;
constexpr double kFrame = 1.0 / 60.0;

// A runner's level: a camera behind the player, a road, and 3,000 shapes of every kind in five
// lanes ahead, a tenth of them see-through and a few turning; then a HUD of 300 elements.
void buildLevel() {
    auto& cam = engine::GameObject::create("Main Camera");
    cam.setTag(engine::Camera::mainCameraTag);
    cam.transform().setPosition({0, 6, -9});
    cam.transform().setRotation(engine::Quaternion::euler(25, 0, 0));
    auto& camera = cam.addComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.4f, 0.65f, 0.95f, 1};

    auto& road = engine::GameObject::create("Road");
    road.transform().setPosition({0, -0.5f, 100});
    road.transform().setLocalScale({10, 1, 220});
    road.addComponent<engine::MeshRenderer>().color = {0.45f, 0.4f, 0.35f, 1};
    for (int i = 1; i < kRenderers; ++i) {
        auto& o = engine::GameObject::create("Obstacle");
        o.transform().setPosition({static_cast<float>(i % 5) * 2.0f - 4.0f, 0.5f + static_cast<float>(i % 3) * 0.5f,
                                   static_cast<float>(i / 5) * 0.35f});
        o.transform().setRotation(engine::Quaternion::euler(0, static_cast<float>(i * 17 % 360), 0));
        o.transform().setLocalScale({0.6f, 0.6f, 0.6f});
        auto& r = o.addComponent<engine::MeshRenderer>();
        r.shape = static_cast<engine::PrimitiveShape>(i % 4);
        r.color = {static_cast<float>(i % 7) / 7.0f, static_cast<float>(i % 11) / 11.0f, static_cast<float>(i % 13) / 13.0f,
                   i % 10 == 0 ? 0.5f : 1.0f};
    }

    auto& hud = engine::Canvas::create("Hud", 10);
    for (int i = 0; i < kUiElements; ++i) {
        auto& rt = engine::RectTransform::create("Cell", &hud.gameObject());
        rt.setAnchors({0, 0}, {0, 0});
        rt.setSizeDelta({100, 60});
        rt.setAnchoredPosition({60.0f + static_cast<float>(i % 10) * 106.0f, 60.0f + static_cast<float>(i / 10) * 62.0f});
        auto& obj = rt.gameObject();
        switch (i % 4) {
            case 0: obj.addComponent<engine::Image>().setColor({0.1f, 0.1f, 0.2f, 0.6f}); break;
            case 1: {
                auto& t = obj.addComponent<engine::Text>();
                t.setText("<b>" + std::to_string(i) + "</b> <color=#FFD040>x2</color>");
                t.setFontSize(28);
                t.setAlignment(engine::Alignment::MiddleCenter);
                break;
            }
            case 2: {
                auto& img = obj.addComponent<engine::Image>();
                img.setType(engine::ImageType::Filled);
                img.setFillMethod(engine::FillMethod::Radial360);
                img.setFillAmount(static_cast<float>(i % 10) / 10.0f + 0.05f);
                img.setColor({0.2f, 0.9f, 0.9f, 1});
                break;
            }
            default:
                obj.addComponent<engine::CanvasGroup>().setAlpha(0.7f);
                obj.addComponent<engine::Image>().setColor({0.9f, 0.3f, 0.2f, 1});
                break;
        }
    }
}

// Whole frames at 540 x 960: the engine's step (which draws the world and the UI) and the swap,
// each frame kept for a screenshot as --screenshot does when `keepFrames`. Needs a display; under
// `xvfb-run -a` it measures Mesa's software renderer. The fps counter is frames a second; it must
// stay at 60 or more there.
void windowFrames(benchmark::State& state, bool keepFrames) {
    engine::Engine e(1);
    e.resources().setRoot(HEXRING_CONTENT_DIR);
    buildLevel();
    frontend::Frontend::Settings settings;
    settings.display.vsync = false;  // measure the drawing, not the monitor
    settings.sound = false;
    settings.keepFrames = keepFrames;
    std::string error;
    auto window = frontend::Frontend::open(e, settings, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 3; ++i) {
        e.step(kFrame);
        window->present();
    }
    for (auto _ : state) {
        window->pollEvents();
        e.step(kFrame);
        window->present();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["shapes"] = static_cast<double>(window->stats().shapes);
    state.counters["culled"] = static_cast<double>(window->stats().culled);
    state.counters["ui"] = window->stats().uiGraphics;
    state.counters["drawCalls"] = window->stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(window->stats().triangles);
}

// The same frames without a window, to tell the engine's share from the drawing's.
void BM_HeadlessFrameOfTheSameLevel(benchmark::State& state) {
    engine::Engine e(1);
    e.resources().setRoot(HEXRING_CONTENT_DIR);
    buildLevel();
    e.step(kFrame);
    for (auto _ : state) e.step(kFrame);
}
BENCHMARK(BM_HeadlessFrameOfTheSameLevel)->Unit(benchmark::kMillisecond);

// The window's benchmark only where a window can open: without a display it is left out, said in
// one line, and the rest still run.
const bool windowRegistered = [] {
    if (!frontend::Display::desktopAvailable()) {
        std::fprintf(stderr, "frontend_bench: no display, so the window is not measured (run it under xvfb-run -a)\n");
        return false;
    }
    for (const bool keepFrames : {false, true}) {
        benchmark::RegisterBenchmark(keepFrames ? "BM_WindowFrameKeptForAScreenshot" : "BM_WindowFrame3000RenderersAnd300UiElements",
                                     [keepFrames](benchmark::State& state) { windowFrames(state, keepFrames); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
