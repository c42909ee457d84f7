/*
 * Keeps one size and a change counter per engine, looked up through EngineLocal at each call.
 * Without an engine, reads fall back to the default size and version 0, while setSize logs an
 * error and changes nothing.
 */
#include "engine/ui/screen.h"

#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/ui/engine_local.h"

namespace engine {
namespace {

struct ScreenState {
    explicit ScreenState(Engine& e) : _engine(e) {}
    Engine& engine() const { return _engine; }
    void attach(const std::shared_ptr<ScreenState>& self) {
        // The handler does no work; its captured pointer shares ownership of the state for as long
        // as the handler is kept.
        _engine.addPhaseHandler(FramePhase::EndOfFrame, [self] {});
    }

    Engine& _engine;
    Vector2 size{Screen::defaultWidth, Screen::defaultHeight};
    int version = 0;
};

}  // namespace

float Screen::width() {
    auto* s = EngineLocal<ScreenState>::tryGet();
    return s ? s->size.x : defaultWidth;
}

float Screen::height() {
    auto* s = EngineLocal<ScreenState>::tryGet();
    return s ? s->size.y : defaultHeight;
}

void Screen::setSize(float width, float height) {
    if (!(std::isfinite(width) && std::isfinite(height) && width > 0.0f && height > 0.0f)) {
        Log::error("Screen size " + std::to_string(width) + " x " + std::to_string(height) + " refused");
        return;
    }
    auto* s = EngineLocal<ScreenState>::tryGet();
    if (!s) {
        Log::error("Screen size set without an engine");
        return;
    }
    // Setting the same size again leaves the version alone, so nobody re-fits for nothing.
    if (s->size == Vector2{width, height}) return;
    s->size = {width, height};
    ++s->version;
}

int Screen::version() {
    auto* s = EngineLocal<ScreenState>::tryGet();
    return s ? s->version : 0;
}

}  // namespace engine
