#pragma once

#include <string>
#include <vector>

namespace engine {
class DebugOptions;
}

namespace frontend {

// The debug options panel in the window: one collapsing section per category with its switches
// (check boxes) and buttons. It opens only while the panel's trigger is enabled and closes when the
// trigger goes. What a person picks is applied before the next frame, outside drawing.
class DebugPanel {
public:
    bool isOpen() const { return _open; }
    // F1: opens or closes it; does nothing while the trigger is disabled.
    void toggle(const engine::DebugOptions& options);
    // Builds this frame's panel window (inside an ImGui frame).
    void build(const engine::DebugOptions& options);
    // Presses the buttons and sets the switches picked since the last call.
    void applyPending(engine::DebugOptions& options);

private:
    struct Pick {
        std::string category;
        std::string name;
        bool isSwitch = false;
        bool value = false;
    };

    std::vector<Pick> _pending;
    bool _open = false;
};

}  // namespace frontend
