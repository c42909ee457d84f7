/*
 * Adds a highlight material to the renderers below an object and later takes it off again.
 * Enabling adds it and starts a timer; the timer, a disable or an outside caller may each reach
 * End first, and the ended flag turns the later calls into no-ops.
 */
#include "game/run/effects/new_object_effect.h"

#include <string>

#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/data/content_validator.h"

namespace hexring {
namespace {

const engine::ComponentType<NewObjectEffect> componentType("NewObjectEffect");

const ContentCheck highlightCheck("NewObjectEffect", [](ContentValidator::Report& report) {
    // Reports a missing material as a content problem; at run time the effect merely goes without
    // its highlight.
    if (!engine::Engine::current().resources().load<engine::Material>(ConstValues::NewObjectEffectMaterialPath)) {
        report.problem(std::string("the highlight material ") + ConstValues::NewObjectEffectMaterialPath + " does not load");
    }
});

}  // namespace

void NewObjectEffect::onEnable() {
    if (_ended) return;
    if (!_addedMaterial) {
        _highlight = engine::Material::load(ConstValues::NewObjectEffectMaterialPath);
        if (_highlight) {
            for (engine::Renderer* renderer : gameObject().getComponentsInChildren<engine::Renderer>()) {
                renderer->addMaterial(_highlight);
                // Remembers the renderers touched here, so that End leaves alone children that
                // joined later.
                _renderers.emplace_back(*renderer);
            }
        }
        // Set even when the material failed to load, so enabling again does not repeat the
        // attempt.
        _addedMaterial = true;
    }
    kelvaro::ExtTask::NoWait(EndLater());
}

void NewObjectEffect::onDisable() { End(); }

engine::Task<> NewObjectEffect::EndLater() {
    co_await kelvaro::ExtTask::WaitSeconds(HighlightSeconds, true);
    End();
}

void NewObjectEffect::End() {
    if (_ended) return;
    // Set before the destroy call, so a disable that follows from it finds the work done.
    _ended = true;
    if (_highlight) {
        for (const auto& ref : _renderers) {
            // A renderer destroyed in the meantime resolves to null and is skipped.
            if (engine::Renderer* renderer = ref.get()) renderer->removeMaterial(*_highlight);
        }
    }
    _renderers.clear();
    _addedMaterial = false;
    engine::Engine::current().destroy(*this);
}

}  // namespace hexring
