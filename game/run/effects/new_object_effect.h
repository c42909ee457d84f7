#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/ref.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/component_of.h"
#include "engine/tasks/task.h"

namespace hexring {

// The flash on an orb that is new in its holder: the highlight material rides on every renderer
// of the object for a moment of real time, then goes, and the component with it.
class NewObjectEffect : public engine::ComponentOf<NewObjectEffect> {
public:
    static constexpr float HighlightSeconds = 1.5f;

    static constexpr auto fields() { return std::tuple<>(); }

    // Takes the highlight off every renderer it was put on and removes the component. A holder
    // calls it before an orb goes back to its pool, so the orb never comes out flashing; a
    // disable ends the effect the same way.
    void End();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Task<> EndLater();

    std::vector<engine::Ref<engine::Renderer>> _renderers;
    // Kept, so that exactly this slot is taken off again whatever was added after it.
    std::shared_ptr<engine::Material> _highlight;
    bool _addedMaterial = false;
    // Ended: the component waits for its removal at the end of the frame and does nothing more.
    bool _ended = false;
};

}  // namespace hexring
