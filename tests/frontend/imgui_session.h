#pragma once

#include <memory>

#include <imgui.h>

#include "frontend/font_set.h"

namespace frontend_testing {

// An ImGui context with the game's fonts and one frame open, without a window: draw lists are
// built on the CPU, which is all the UI painter needs. Further frames go as the window's do, a
// 60th of a second apart whatever the clock says.
class ImGuiSession {
public:
    explicit ImGuiSession(ImVec2 display = {1000, 960}) {
        _context = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = display;
        io.DeltaTime = 1.0f / 60.0f;
        fonts = std::make_unique<frontend::FontSet>(*io.Fonts);
        ImGui::NewFrame();
    }
    ~ImGuiSession() {
        if (_open) ImGui::EndFrame();
        fonts.reset();
        ImGui::DestroyContext(_context);
    }
    ImGuiSession(const ImGuiSession&) = delete;
    ImGuiSession& operator=(const ImGuiSession&) = delete;

    ImDrawList& list() { return *ImGui::GetBackgroundDrawList(); }

    // Ends the open frame as the window does once it has drawn.
    void render() {
        if (_open) ImGui::Render();
        _open = false;
    }
    // Renders the open frame, if one is, and opens the next with the input set on the io since.
    void nextFrame() {
        render();
        ImGui::NewFrame();
        _open = true;
    }

    std::unique_ptr<frontend::FontSet> fonts;

private:
    ImGuiContext* _context = nullptr;
    bool _open = true;
};

}  // namespace frontend_testing
