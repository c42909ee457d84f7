/*
 * Loads the scene after this one in build order while a loading screen that survives the change
 * shows the progress. The start method prepares a private dissolve material, detaches the screen
 * from its scene and begins the load; the Load task then moves the bar and the text until the
 * operation is done. Last, it dissolves the screen and destroys it, or destroys it at once when
 * there is no material.
 */
#include "game/run/entry_scene.h"

#include <cstdio>

#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace hexring {
namespace {

const engine::ComponentType<EntryScene> componentType("EntryScene");

}  // namespace

// A load progress of 0.45 fills half the bar; anything from 0.9 up fills it whole.
float EntryScene::BarValue(float progress) { return engine::Mathf::clamp01(progress / 0.9f); }

// Rounds before formatting, so 0.456 becomes 46 and reads "46.0%"; the decimal is always zero.
std::string EntryScene::ProgressText(float progress) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(engine::Mathf::roundToInt(progress * 100.0f)));
    return text;
}

void EntryScene::start() {
    if (const engine::UiMaterial* shared = loadingDissolveMaterial.get()) {
        // The dissolve writes to its material, so it works on a copy and the shared asset keeps
        // its values.
        _material = shared->copy();
        if (engine::Image* mask = maskCircle.get()) mask->setMaterial(_material);
    } else {
        engine::Log::error("The loading screen has no dissolve material; it will vanish without dissolving");
    }
    // Read before the screen leaves the scene: this component may sit on the screen itself.
    const engine::Scene* own = gameObject().scene();
    const int next = (own ? own->buildIndex() : 0) + 1;
    engine::CanvasGroup* screen = canvas.get();
    if (!screen) {
        engine::Log::error("The loading scene has no loading screen to show");
    } else {
        screen->gameObject().dontDestroyOnLoad();
    }

    auto& engine = engine::Engine::current();
    auto operation = engine.scenes().loadSceneAsync(next);
    // Without a screen the load has still been started above; only the progress display and the
    // dissolve are skipped.
    if (!operation || !screen) return;
    kelvaro::ExtTask::NoWait(Load(screen->gameObject(), std::move(operation), Screen{progressSlider, txtProgressPercent, _material}));
}

// Static, with its parts passed by value, because the component that started it can disappear with
// the old scene while the task is still running.
engine::Task<> EntryScene::Load(engine::GameObject& screen, std::shared_ptr<engine::AsyncOperation> operation, Screen parts) {
    while (!operation->isDone()) {
        const float progress = operation->progress();
        if (engine::Slider* slider = parts.slider.get()) {
            // The tween's callbacks get their own reference to the slider and test it at each use,
            // since they run after this block has ended.
            const engine::Ref<engine::Slider> bar = parts.slider;
            engine::Tweens::to<float>([bar] { return bar ? bar->value() : 0.0f; },
                                      [bar](float v) {
                                          if (bar) bar->setValue(v);
                                      },
                                      BarValue(progress), BarSeconds)
                .setId(BarTweenId)
                .setTarget(slider->gameObject());
        }
        if (engine::Text* text = parts.text.get()) text->setText(ProgressText(progress));
        // Watches the bar's tween by its id, so that one step can finish before the next reading
        // starts another.
        co_await kelvaro::ExtTask::WaitUntil([] { return !engine::Tweens::isTweening(BarTweenId); }, 100);
    }

    if (engine::Slider* slider = parts.slider.get()) slider->gameObject().setActive(false);
    // The completion callback runs after this task has returned, so it needs a reference that
    // shows whether the screen still exists.
    const engine::Ref<engine::GameObject> keeper(screen);
    if (!parts.material) {
        engine::Engine::current().destroy(screen);
        co_return;
    }
    // Shared ownership keeps the copied material alive for the tween, even after EntryScene itself
    // is gone.
    const std::shared_ptr<engine::UiMaterial> material = parts.material;
    engine::Tweens::value<float>(0.0f, 1.0f, DissolveSeconds, [material](float v) { material->setFloat(DissolveProperty, v); })
        .setOwner(screen)
        .onComplete([keeper] {
            if (engine::GameObject* done = keeper.get()) engine::Engine::current().destroy(*done);
        });
}

}  // namespace hexring
