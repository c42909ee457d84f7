/*
 * Works out one uniform scale and a centred viewport in the constructor; the conversions read
 * both, and toScreen and toWindow undo each other, each turning y over.
 */
#include "frontend/letterbox.h"

#include <algorithm>

namespace frontend {

Letterbox::Letterbox(engine::Vector2 window, engine::Vector2 screen) : _screen(screen) {
    // The scale stays 0, so toScreen returns early instead of dividing by zero.
    if (window.x <= 0.0f || window.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return;
    // The smaller ratio lets both sides fit: an 800 x 600 window and a 400 x 200 screen give
    // min(2, 3) = 2 and an 800 x 400 viewport starting at (0, 100).
    _scale = std::min(window.x / screen.x, window.y / screen.y);
    const float width = screen.x * _scale;
    const float height = screen.y * _scale;
    _viewport = {(window.x - width) * 0.5f, (window.y - height) * 0.5f, width, height};
}

engine::Vector2 Letterbox::toScreen(engine::Vector2 p) const {
    if (_scale <= 0.0f) return {};
    return {(p.x - _viewport.x) / _scale, _screen.y - (p.y - _viewport.y) / _scale};
}

engine::Vector2 Letterbox::toWindow(engine::Vector2 p) const {
    return {_viewport.x + p.x * _scale, _viewport.y + (_screen.y - p.y) * _scale};
}

bool Letterbox::contains(engine::Vector2 p) const { return _scale > 0.0f && _viewport.contains(p); }

engine::Vector2 Letterbox::clampToScreen(engine::Vector2 p) const {
    return {std::clamp(p.x, 0.0f, _screen.x), std::clamp(p.y, 0.0f, _screen.y)};
}

}  // namespace frontend
