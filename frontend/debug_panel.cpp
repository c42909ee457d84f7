/*
 * Draws the debug options window and holds back what the user picks in it. While build walks the
 * options it only queues each changed switch or pressed button; applyPending carries the queue out
 * later, so options are not changed in the middle of an ImGui window or of the loops that read
 * them.
 */
#include "frontend/debug_panel.h"

#include <imgui.h>

#include "engine/scene/world.h"
#include "engine/services/debug_options.h"

namespace frontend {

void DebugPanel::toggle(const engine::DebugOptions& options) {
    if (!options.isTriggerEnabled()) return;
    _open = !_open;
}

void DebugPanel::build(const engine::DebugOptions& options) {
    if (_open && !options.isTriggerEnabled()) _open = false;
    if (!_open) return;
    ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({360, 480}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Debug options (F1)", &_open)) {
        const auto categories = options.categories();
        if (categories.empty()) ImGui::TextUnformatted("No options yet.");
        for (const auto& category : categories) {
            if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
            // IDs nest by category and then option, so options of the same name in two categories
            // stay separate widgets.
            ImGui::PushID(category.c_str());
            for (const auto& option : options.options(category)) {
                ImGui::PushID(option.name.c_str());
                if (option.kind == engine::DebugOptions::Option::Kind::Switch) {
                    bool value = false;
                    engine::World::guarded([&] { value = option.get ? option.get() : false; });
                    // Checkbox flips the local copy, so the pick carries the new state; the option
                    // itself changes only in applyPending.
                    if (ImGui::Checkbox(option.name.c_str(), &value)) _pending.push_back({category, option.name, true, value});
                } else if (ImGui::Button(option.name.c_str())) {
                    _pending.push_back({category, option.name, false, false});
                }
                ImGui::PopID();
            }
            ImGui::PopID();
        }
    }
    ImGui::End();
}

void DebugPanel::applyPending(engine::DebugOptions& options) {
    // The queue is emptied before any pick runs, so each is carried out once.
    auto picks = std::move(_pending);
    _pending.clear();
    for (const auto& p : picks) {
        if (p.isSwitch) options.setSwitch(p.category, p.name, p.value);
        else options.press(p.category, p.name);
    }
}

}  // namespace frontend
