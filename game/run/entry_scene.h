#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/data/asset_ref.h"
#include "engine/ref.h"
#include "engine/scene/async_operation.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_material.h"

namespace hexring {

// The loading scene: loads the game scene behind a progress bar and a percentage, then dissolves
// the loading screen over it and removes it.
class EntryScene : public engine::ComponentOf<EntryScene> {
public:
    static constexpr const char* BarTweenId = "loading-bar";
    static constexpr const char* DissolveProperty = "_Value";
    static constexpr float BarSeconds = 0.2f;
    static constexpr float DissolveSeconds = 1.0f;

    // The loading screen; it stays across the load until it has dissolved.
    engine::Ref<engine::CanvasGroup> canvas;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Image> maskCircle;
    engine::Ref<engine::Text> txtProgressPercent;
    // Given to the mask as a copy of its own.
    engine::AssetRef<engine::UiMaterial> loadingDissolveMaterial;

    static constexpr auto fields() {
        using E = EntryScene;
        return std::make_tuple(engine::field("canvas", &E::canvas), engine::field("progressSlider", &E::progressSlider),
                               engine::field("maskCircle", &E::maskCircle),
                               engine::field("txtProgressPercent", &E::txtProgressPercent),
                               engine::field("loadingDissolveMaterial", &E::loadingDissolveMaterial));
    }

    // Where the bar goes for a load progress: the load is done loading at 0.9.
    static float BarValue(float progress);
    // The whole percentage, shown with one decimal.
    static std::string ProgressText(float progress);

    const std::shared_ptr<engine::UiMaterial>& dissolveMaterial() const { return _material; }

protected:
    void start() override;

private:
    struct Screen {
        engine::Ref<engine::Slider> slider;
        engine::Ref<engine::Text> text;
        std::shared_ptr<engine::UiMaterial> material;
    };

    // Bound to the loading screen, which outlives this scene.
    static engine::Task<> Load(engine::GameObject& screen, std::shared_ptr<engine::AsyncOperation> operation, Screen parts);

    std::shared_ptr<engine::UiMaterial> _material;
};

}  // namespace hexring
