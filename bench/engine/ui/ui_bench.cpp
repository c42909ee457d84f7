/*
 * Times two costs of a crowded UI screen: finding what lies under a point, and laying the grids
 * out again. Both benchmarks build the same screen in a fresh engine and run one frame before
 * timing, so building it and its first frame are left out. From there the raycasts go through the
 * event system, while the layout benchmark calls the rebuilder directly and runs no further
 * frames.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

constexpr int kPanels = 10;
// Each panel is a graphic as well, so 10 * (49 + 1) = 500.
constexpr int kPerPanel = 49;  // with the panels: 500 elements
constexpr int kHitTests = 1'000;
constexpr double kFrame = 1.0 / 60.0;

// Two canvases; ten panels of 49 cells laid out by grids, every other cell an image under a
// group, the rest labels: 500 graphics in all.
void buildScreen() {
    auto& back = engine::Canvas::create("back", 0);
    auto& front = engine::Canvas::create("front", 1);
    for (int p = 0; p < kPanels; ++p) {
        auto& canvas = p % 2 == 0 ? back : front;
        auto& panel = engine::RectTransform::create("panel", &canvas.gameObject());
        panel.setSizeDelta({700, 700});
        // Panels alternate between x -100 and 100 and climb by 300 every second one; panel 5 lands
        // at (100, 0). Being 700 wide and high, neighbours overlap, which gives a raycast several
        // layers to go through.
        panel.setAnchoredPosition({static_cast<float>(p % 2) * 200 - 100, static_cast<float>(p / 2) * 300 - 600});
        panel.gameObject().addComponent<engine::Image>();
        panel.gameObject().addComponent<engine::CanvasGroup>().setAlpha(0.9f);
        auto& grid = panel.gameObject().addComponent<engine::GridLayoutGroup>();
        grid.setCellSize({90, 90});
        grid.setSpacing({10, 10});
        grid.setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        // Seven columns make 49 cells a square of seven rows; a side takes 7 * 90 + 6 * 10 = 690
        // and fits the panel's 700.
        grid.setConstraintCount(7);
        for (int c = 0; c < kPerPanel; ++c) {
            auto& cell = engine::RectTransform::create("cell", &panel.gameObject());
            if (c % 2 == 0) cell.gameObject().addComponent<engine::Image>();
            else cell.gameObject().addComponent<engine::Text>().setText(std::to_string(c));
        }
    }
}

// 1,000 raycasts over the screen at points spread across it: most hit a stack of cells and panels.
void BM_HitTest500Elements(benchmark::State& state) {
    engine::Engine e;
    buildScreen();
    e.step(kFrame);
    auto& events = engine::EventSystem::current();
    std::vector<engine::Vector2> points;
    // The strides 37 and 91 share no factor with 1080 and 1920, so no x or y repeats within the
    // 1,000 points, and every run tests the same ones.
    for (int i = 0; i < kHitTests; ++i) points.push_back({static_cast<float>((i * 37) % 1080), static_cast<float>((i * 91) % 1920)});
    std::size_t hits = 0;
    for (auto _ : state) {
        for (const auto& p : points) hits += events.raycastAll(p).size();
        benchmark::DoNotOptimize(hits);
    }
    // The hits add up over all iterations, so they are divided by iterations times points.
    state.counters["hits/raycast"] =
        static_cast<double>(hits) / (static_cast<double>(state.iterations()) * static_cast<double>(kHitTests));
}
BENCHMARK(BM_HitTest500Elements)->Unit(benchmark::kMillisecond);

// A full layout pass of the same screen after every panel was marked.
void BM_RebuildLayoutOf500Elements(benchmark::State& state) {
    engine::Engine e;
    buildScreen();
    e.step(kFrame);
    std::vector<engine::RectTransform*> panels;
    // Only the panels carry a grid, so this finds the ten of them, and the search stays outside
    // the timed loop.
    for (auto* grid : e.world().findObjectsOfType<engine::GridLayoutGroup>()) {
        panels.push_back(grid->gameObject().getComponent<engine::RectTransform>());
    }
    for (auto _ : state) {
        for (auto* panel : panels) engine::LayoutRebuilder::forceRebuildLayoutImmediate(*panel);
    }
}
BENCHMARK(BM_RebuildLayoutOf500Elements)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
