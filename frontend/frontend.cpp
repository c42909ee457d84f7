/*
 * Ties the window, the drawing, the sound and the input to one engine. open builds the parts in
 * order of need and registers draw with the engine's Draw phase, so the engine's own step draws
 * each frame; the caller runs pollEvents before the step and present after it. The destructor
 * unhooks from the engine first and then takes the parts down, with the window and its GL context
 * last.
 */
#include "frontend/frontend.h"

#include <cmath>

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/screen.h"
#include "frontend/font_set.h"
#include "frontend/gl.h"
#include "frontend/mixer.h"
#include "frontend/mixer_audio_backend.h"
#include "frontend/texture_cache.h"
#include "frontend/ui_painter.h"
#include "frontend/world_renderer.h"

namespace frontend {

Frontend::Frontend(engine::Engine& engine, std::unique_ptr<Display> display)
    : _engine(engine), _display(std::move(display)), _input(engine) {}

std::unique_ptr<Frontend> Frontend::open(engine::Engine& engine, const Settings& settings, std::string& error) {
    auto display = Display::open(settings.display, error);
    if (!display) return nullptr;
    // From here on an early return runs the destructor on a half-built object, so each member must
    // tell whether its part was started.
    std::unique_ptr<Frontend> f(new Frontend(engine, std::move(display)));
    f->_keepFrames = settings.keepFrames;

    IMGUI_CHECKVERSION();
    f->_imgui = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Stops ImGui from saving window positions to a settings file.
    io.IniFilename = nullptr;
    f->_fonts = std::make_unique<FontSet>(*io.Fonts);
    f->_imguiSdl = ImGui_ImplSDL2_InitForOpenGL(f->_display->window(), f->_display->glContext());
    f->_imguiGl = ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!f->_imguiSdl || !f->_imguiGl) {
        error = "Dear ImGui cannot draw in this window";
        return nullptr;
    }
    f->_renderer = std::make_unique<WorldRenderer>();
    if (!f->_renderer->valid()) {
        error = "the world's shaders do not build on this OpenGL";
        return nullptr;
    }
    f->_textures = std::make_unique<TextureCache>(engine.resources().root());
    // The painter's lookup holds a bare pointer to the cache, so the painter must be gone before
    // the cache is.
    TextureCache* textures = f->_textures.get();
    f->_painter = std::make_unique<UiPainter>(*f->_fonts, [textures](std::string_view name) -> std::optional<UiPainter::SpriteTexture> {
        const TextureCache::Texture* t = textures->get(name);
        if (!t) return std::nullopt;
        // ImGui's texture handle is pointer-sized, so the GL texture number is widened before the
        // cast.
        return UiPainter::SpriteTexture{reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(t->id)),
                                        static_cast<float>(t->width), static_cast<float>(t->height), t->border};
    });

    // Missing sound is not an error: the failure is logged, _mixer stays null and the game goes
    // on.
    if (settings.sound) {
        std::string audioError;
        f->_mixer = Mixer::open(audioError);
        if (f->_mixer) engine.audio().setBackend(std::make_unique<MixerAudioBackend>(f->_mixer));
        else engine::Log::warning("The game runs without sound: " + audioError);
    }
    engine.setBatchMode(false);
    // The handler keeps a bare pointer to this object, which stays valid because the object lives
    // on the heap and the destructor removes the handler.
    Frontend* self = f.get();
    f->_drawHandler = engine.addPhaseHandler(engine::FramePhase::Draw, [self] { self->draw(); });
    return f;
}

Frontend::~Frontend() {
    // The order matters: the engine must stop calling into this object before its parts go, and
    // the parts that use OpenGL go while the display still holds the context. A handler number of
    // 0 means none was registered.
    if (_drawHandler) _engine.removePhaseHandler(_drawHandler);
    if (_mixer) _engine.audio().setBackend(nullptr);
    _painter.reset();
    _textures.reset();
    _renderer.reset();
    if (_imguiGl) ImGui_ImplOpenGL3_Shutdown();
    if (_imguiSdl) ImGui_ImplSDL2_Shutdown();
    if (_imgui) ImGui::DestroyContext(_imgui);
    _fonts.reset();
    _mixer.reset();
    _display.reset();
}

void Frontend::pollEvents() {
    const engine::Vector2 window = _display->windowSize();
    const Letterbox letterbox(window, engine::Screen::size());
    // Taken once for the whole batch: ImGui's wish for the mouse dates from its last frame, and a
    // resize within the batch shows in the letterbox at the next call.
    const bool overPanel = _panel.isOpen() && ImGui::GetIO().WantCaptureMouse;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        _input.handle(event, letterbox, window, overPanel);
    }
    if (_input.takePanelToggle()) _panel.toggle(_engine.debugOptions());
    // Picks made while the last frame was drawn take effect here, ahead of the coming step.
    _panel.applyPending(_engine.debugOptions());
    if (_mixer) _mixer->setMasterVolume(_engine.listenerVolume());
}

// With no event to fill in, SDL leaves the one that arrived in the queue for the next pollEvents.
void Frontend::waitForEvents(int ms) { SDL_WaitEventTimeout(nullptr, ms); }

void Frontend::present() { _display->swap(); }

void Frontend::draw() {
    if (isMinimized()) return;
    const engine::Vector2 screen = engine::Screen::size();
    const engine::Vector2 pixels = _display->drawableSize();
    const engine::Vector2 points = _display->windowSize();
    // The world is drawn through OpenGL in pixels, the UI through ImGui in points, so each needs
    // its own letterbox of the same screen.
    const Letterbox inPixels(pixels, screen);
    const Letterbox inPoints(points, screen);
    const engine::Rect vp = inPixels.viewport();

    // glClear obeys the scissor box; with it off, the bars beside the picture are cleared to black
    // as well.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, static_cast<GLsizei>(pixels.x), static_cast<GLsizei>(pixels.y));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // A viewport without height falls back to an aspect of 1 instead of dividing by zero.
    _world.collect(_engine, vp.height > 0.0f ? vp.width / vp.height : 1.0f);
    const int x = static_cast<int>(std::lround(vp.x));
    const int w = static_cast<int>(std::lround(vp.width));
    const int h = static_cast<int>(std::lround(vp.height));
    // OpenGL counts rows from the bottom, the letterbox from the top. With 1001 rows, a top at
    // 20.5 (rounded to 21) and a height of 960, the viewport starts at 1001 - 21 - 960 = 20.
    const int y = static_cast<int>(pixels.y) - static_cast<int>(std::lround(vp.y)) - h;
    _renderer->draw(_world, {x, y, w, h}, *_textures);

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // The background list lies under ImGui's windows, so the debug panel stays on top of the
    // game's UI.
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    const engine::Rect area = inPoints.viewport();
    list.PushClipRect({area.x, area.y}, {area.x + area.width, area.y + area.height}, false);
    // Labels come first in the list, so canvases cover them.
    _painter->paintLabels(list, inPoints, _world);
    _stats.uiGraphics = _painter->paintCanvases(list, inPoints);
    list.PopClipRect();
    _panel.build(_engine.debugOptions());
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

    _stats.drawCalls = _renderer->drawCalls();
    _stats.triangles = _renderer->triangles();
    _stats.shapes = _world.shapes().size();
    _stats.culled = _world.culled();
    // Read after the UI is drawn, so that it is in the picture, and before present swaps, after
    // which the back buffer's contents are undefined.
    if (_keepFrames) Screenshot::readBack(static_cast<int>(pixels.x), static_cast<int>(pixels.y), _lastFrame);
}

bool Frontend::writeScreenshot(const std::filesystem::path& file) const { return Screenshot::of(_lastFrame).writePng(file); }

}  // namespace frontend
