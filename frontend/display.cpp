/*
 * Opens the SDL window with its OpenGL context and closes both again. Creation goes through open,
 * which starts SDL's video, sets the context attributes, then makes the window, the context and
 * the vsync setting in that order, since each step needs the one before. Sizes come in points and
 * in pixels, which differ on high-density screens.
 */
#include "frontend/display.h"

#include <cstdlib>

#include <SDL.h>

namespace frontend {

bool Display::desktopAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no desktop.
    return (x && *x) || (wayland && *wayland);
}

std::unique_ptr<Display> Display::open(const Settings& settings, std::string& error) {
    // On an X desktop, go straight to X: probing for Wayland first only adds noise (and a leak in
    // its library) when there is none. SDL_VIDEODRIVER still wins.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(wayland && *wayland)) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL cannot start its video: ") + SDL_GetError();
        return nullptr;
    }
    // Made only once SDL has started, because the destructor quits the subsystems; from here on an
    // early return cleans up through it.
    std::unique_ptr<Display> d(new Display());
    // SDL reads these attributes when it creates the window and context, so they must come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    d->_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                  settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!d->_window) {
        error = std::string("SDL cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    d->_context = SDL_GL_CreateContext(d->_window);
    if (!d->_context) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(d->_window, d->_context);
    // The swap interval belongs to the current context, hence after MakeCurrent. A refused
    // request, or vsync not wanted, leaves _vsync false and the interval is set to 0.
    d->_vsync = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!d->_vsync) SDL_GL_SetSwapInterval(0);
    return d;
}

Display::~Display() {
    // The context goes before the window it was made for; either may be null after a failed open.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

engine::Vector2 Display::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

engine::Vector2 Display::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Display::swap() { SDL_GL_SwapWindow(_window); }

}  // namespace frontend
