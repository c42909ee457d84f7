#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "frontend/debug_panel.h"
#include "frontend/display.h"
#include "frontend/input_bridge.h"
#include "frontend/screenshot.h"
#include "frontend/world_scene.h"

struct ImGuiContext;

namespace engine {
class Engine;
}

namespace frontend {

class FontSet;
class Mixer;
class TextureCache;
class UiPainter;
class WorldRenderer;

// The game in a desktop window: it draws every frame in the engine's drawing phase (the world
// through the live camera, then the UI and the debug panel through Dear ImGui, letterboxed onto the
// window), feeds the window's input to the engine before each step, and plays the engine's sounds
// through SDL_mixer. One per engine, made after it and gone before it.
class Frontend {
public:
    struct Settings {
        Display::Settings display;
        bool sound = true;
        // Keep each drawn frame's pixels, for a screenshot on exit.
        bool keepFrames = false;
    };
    struct Stats {
        int drawCalls = 0;
        std::size_t triangles = 0;  // of the world
        int uiGraphics = 0;
        std::size_t shapes = 0;
        std::size_t culled = 0;
    };

    // None, with the reason in `error`, when no window opens.
    static std::unique_ptr<Frontend> open(engine::Engine& engine, const Settings& settings, std::string& error);
    ~Frontend();
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    // The window's events since the last call, handed to the engine; call before each step.
    void pollEvents();
    // While minimised nothing is drawn; this waits up to `ms` for the next event instead.
    bool isMinimized() const { return _input.isMinimized(); }
    void waitForEvents(int ms);
    // Shows the frame the last step drew.
    void present();

    // The last frame drawn (with `keepFrames`) as a PNG; false, logged, when it cannot be written.
    bool writeScreenshot(const std::filesystem::path& file) const;
    const Stats& stats() const { return _stats; }
    bool hasVsync() const { return _display->hasVsync(); }
    bool hasSound() const { return _mixer != nullptr; }

private:
    Frontend(engine::Engine& engine, std::unique_ptr<Display> display);
    void draw();

    engine::Engine& _engine;
    std::unique_ptr<Display> _display;
    ImGuiContext* _imgui = nullptr;
    bool _imguiSdl = false;
    bool _imguiGl = false;
    std::unique_ptr<FontSet> _fonts;
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<WorldRenderer> _renderer;
    std::unique_ptr<UiPainter> _painter;
    std::shared_ptr<Mixer> _mixer;
    WorldScene _world;
    InputBridge _input;
    DebugPanel _panel;
    Screenshot::ReadBack _lastFrame;
    Stats _stats;
    int _drawHandler = 0;
    bool _keepFrames = false;
};

}  // namespace frontend
