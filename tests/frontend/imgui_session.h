#pragma once

#include <memory>

#include <imgui.h>

#include "frontend/font_set.h"

namespace frontend_testing {

// An ImGui context with the game's fonts and one frame open, without a window: draw lists are
// built on the CPU, which is all the UI painter needs.
class ImGuiSession {
public:
    explicit ImGuiSession(ImVec2 display = {1000, 960}) {
        _context = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = display;
        fonts = std::make_unique<frontend::FontSet>(*io.Fonts);
        ImGui::NewFrame();
    }
    ~ImGuiSession() {
        ImGui::EndFrame();
        fonts.reset();
        ImGui::DestroyContext(_context);
    }
    ImGuiSession(const ImGuiSession&) = delete;
    ImGuiSession& operator=(const ImGuiSession&) = delete;

    ImDrawList& list() { return *ImGui::GetBackgroundDrawList(); }

    std::unique_ptr<frontend::FontSet> fonts;

private:
    ImGuiContext* _context = nullptr;
};

}  // namespace frontend_testing
