#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <imgui.h>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/canvas.h"
#include "frontend/letterbox.h"
#include "frontend/sprite_image.h"
#include "frontend/text_layout.h"
#include "frontend/text_layout_cache.h"
#include "frontend/world_scene.h"

namespace engine {
class CutoutPanel;
class Image;
class RawImage;
}  // namespace engine

namespace frontend {

class FontSet;

// Draws the UI into an ImGui draw list: every active canvas in drawing order, each graphic of it in
// order, faded by its canvas groups and clipped by the rect masks above it. Images are simple,
// sliced (by their sprite's border), tiled or filled, and fall apart in cells under a dissolve
// material (its "_Value" from 0, whole, to 1, gone); raw images show their texture's UV rectangle;
// labels draw their rich text with the real font; a cut-out panel darkens all but its holes. Also
// draws the world's labels where the camera sees them.
class UiPainter {
public:
    struct SpriteTexture {
        ImTextureID id = nullptr;
        float width = 0.0f;
        float height = 0.0f;
        SpriteImage::Border border;
    };
    // None for a sprite that cannot be had (the look-up logs why).
    using SpriteLookup = std::function<std::optional<SpriteTexture>(std::string_view name)>;

    UiPainter(const FontSet& fonts, SpriteLookup sprites);

    // Returns how many graphics were drawn.
    int paintCanvases(ImDrawList& list, const Letterbox& letterbox);
    // One graphic as its canvas draws it; false when it shows nothing (transparent, or empty).
    bool paint(ImDrawList& list, const Letterbox& letterbox, const engine::Canvas::DrawnGraphic& drawn);
    // The labels of the world through its camera, over the letterbox's viewport.
    void paintLabels(ImDrawList& list, const Letterbox& letterbox, const WorldScene& scene);
    // What the canvases' labels were laid out as, kept between frames.
    const TextLayoutCache& textLayouts() const { return _texts; }

    static ImU32 toColor(engine::Color color, float alpha = 1.0f);

private:
    struct Quad {
        ImVec2 bottomLeft, topLeft, topRight, bottomRight;
        ImVec2 at(float u, float v) const;
    };

    void paintImage(ImDrawList& list, const Quad& quad, const engine::Image& image, engine::Vector2 size, ImU32 color);
    // An image whose dissolve material has gone `dissolve` of the way, falling apart in cells.
    void paintDissolving(ImDrawList& list, const Quad& quad, const SpriteTexture* texture, engine::Vector2 size, ImU32 color,
                         float dissolve);
    // The panel's colour over what its holes leave, row by row of the window.
    void paintCutout(ImDrawList& list, const Letterbox& letterbox, const engine::CutoutPanel& panel, ImU32 color);
    void paintRawImage(ImDrawList& list, const Quad& quad, const engine::RawImage& image, ImU32 color);
    void paintPieces(ImDrawList& list, ImVec2 topLeft, engine::Vector2 pointsPerUnit, const std::vector<TextLayout::Piece>& pieces,
                     float alpha);
    // A part of the quad (unit square, y up) with its part of the texture (v up); null texture: flat colour.
    static void part(ImDrawList& list, const Quad& quad, const SpriteTexture* texture, ImVec4 area, ImVec4 uv, ImU32 color);

    const FontSet& _fonts;
    SpriteLookup _sprites;
    TextLayoutCache _texts;
};

}  // namespace frontend
