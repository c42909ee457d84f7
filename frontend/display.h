#pragma once

#include <memory>
#include <string>

#include "engine/math/vector2.h"

struct SDL_Window;

namespace frontend {

// The desktop window: SDL's video, a resizable window with an OpenGL 3.3 core context, vsync when
// the driver allows it.
class Display {
public:
    struct Settings {
        int width = 540;
        int height = 960;
        bool vsync = true;
        std::string title = "Hexring";
    };

    // Whether a desktop is there to open a window on (DISPLAY or WAYLAND_DISPLAY is set).
    static bool desktopAvailable();
    // None, with the reason in `error`, when no window opens.
    static std::unique_ptr<Display> open(const Settings& settings, std::string& error);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    SDL_Window* window() const { return _window; }
    void* glContext() const { return _context; }
    // In points, as pointer events give them.
    engine::Vector2 windowSize() const;
    // In pixels, as OpenGL draws them.
    engine::Vector2 drawableSize() const;
    bool hasVsync() const { return _vsync; }
    void swap();

private:
    Display() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _vsync = false;
};

}  // namespace frontend
