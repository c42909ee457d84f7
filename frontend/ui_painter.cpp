/*
 * Turns canvas graphics and world labels into ImGui draw commands. Each canvas graphic passes
 * through paint, which drops what is transparent or clipped away, maps its corners to a window
 * quad and hands it to the painter for its kind. Images and raw images mostly end in part, which
 * draws a piece of the quad given in unit coordinates, so rotation and scale are dealt with once,
 * in the quad. Canvas text goes through the layout cache, which is swept after the last canvas,
 * while world labels are laid out on every call. Both kinds of text are drawn by paintPieces.
 */
#include "frontend/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/cutout_panel.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_material.h"
#include "frontend/fill_geometry.h"
#include "frontend/font_set.h"
#include "frontend/text_layout.h"

namespace frontend {
namespace {

// Tiles beyond this many per side are not drawn; such an image is a mistake, not a pattern.
constexpr int maxTiles = 64;

// A dissolving image falls apart in cells about this many canvas units across, each at its own
// point of the dissolve, fading out over the last stretch before it.
constexpr float dissolveCell = 30.0f;
// Most cells per side, which bounds one image at 96 * 96 = 9216 quads. A side longer than 96 * 30
// = 2880 units gets larger cells instead of more.
constexpr int mostDissolveCells = 96;
constexpr float dissolveEdge = 0.08f;

// The point, 0 to 1, at which a cell of a dissolve goes; the same cell always goes at the same point.
float dissolvePoint(int i, int j) {
    // The arithmetic is unsigned so that overflow wraps, which is well defined. The low 16 bits
    // over 65536 give a value from 0 up to but not including 1.
    std::uint32_t h = static_cast<std::uint32_t>(i) * 73856093u ^ static_cast<std::uint32_t>(j) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFu) / 65536.0f;
}

// How far a dissolve material has gone, 0 (whole) to 1 (gone); none for another material.
std::optional<float> dissolveOf(const engine::Image& image) {
    // The shader is recognised by part of its name. The clamp keeps the result in the range the
    // cell fading is worked out for.
    const engine::UiMaterial* material = image.material();
    if (!material || material->shader().find("Dissolve") == std::string::npos) return std::nullopt;
    return std::clamp(material->getFloat("_Value"), 0.0f, 1.0f);
}

ImVec2 toIm(engine::Vector2 v) { return {v.x, v.y}; }
engine::Vector2 xy(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

// Walks from the bottom-left corner along the bottom and left edges, so it is exact for a
// parallelogram, whose fourth corner follows from the other three. A rotated rectangle therefore
// needs no special case.
ImVec2 UiPainter::Quad::at(float u, float v) const {
    return {bottomLeft.x + (bottomRight.x - bottomLeft.x) * u + (topLeft.x - bottomLeft.x) * v,
            bottomLeft.y + (bottomRight.y - bottomLeft.y) * u + (topLeft.y - bottomLeft.y) * v};
}

UiPainter::UiPainter(const FontSet& fonts, SpriteLookup sprites) : _fonts(fonts), _sprites(std::move(sprites)), _texts(fonts) {}

ImU32 UiPainter::toColor(engine::Color c, float alpha) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f)));
}

int UiPainter::paintCanvases(ImDrawList& list, const Letterbox& letterbox) {
    int painted = 0;
    for (engine::Canvas* canvas : engine::Canvas::drawOrder()) {
        for (const engine::Canvas::DrawnGraphic& drawn : canvas->graphicsInDrawOrder()) {
            if (paint(list, letterbox, drawn)) ++painted;
        }
    }
    // Must follow the last canvas, or labels not yet reached would be dropped. A label that paint
    // turns away as transparent or clipped out does not ask for its layout, so its entry goes here
    // and is made again when it shows.
    _texts.sweep();
    return painted;
}

bool UiPainter::paint(ImDrawList& list, const Letterbox& letterbox, const engine::Canvas::DrawnGraphic& drawn) {
    const engine::Graphic& g = *drawn.graphic;
    if (!g.hasGameObject()) return false;
    const engine::GameObject& object = g.gameObject();
    const float groupAlpha = drawn.groupAlpha;
    const float alpha = g.color().a * groupAlpha;
    if (alpha <= 0.0f) return false;
    const engine::RectTransform& rt = g.rectTransform();
    const auto corners = rt.worldCorners();
    // The corners are taken in the order bottom left, top left, top right, bottom right, which is
    // the order of Quad's fields.
    const Quad quad{toIm(letterbox.toWindow(xy(corners[0]))), toIm(letterbox.toWindow(xy(corners[1]))),
                    toIm(letterbox.toWindow(xy(corners[2]))), toIm(letterbox.toWindow(xy(corners[3])))};

    if (drawn.clipped) {
        // Window y runs down, so the clip's top edge in the window is its upper one on the screen.
        const engine::Vector2 a = letterbox.toWindow({drawn.clipMin.x, drawn.clipMax.y});
        const engine::Vector2 b = letterbox.toWindow({drawn.clipMax.x, drawn.clipMin.y});
        // Bounds without limit are brought to a finite range for ImGui. The constant stands first
        // in each min and max so that a NaN loses the comparison and the limit is used.
        const ImVec2 clipMin{std::max(-1e9f, a.x), std::max(-1e9f, a.y)}, clipMax{std::min(1e9f, b.x), std::min(1e9f, b.y)};
        // Leaves before the push, so the push and the pop further down stay paired.
        if (clipMin.x >= clipMax.x || clipMin.y >= clipMax.y) return false;
        list.PushClipRect(clipMin, clipMax, true);
    }

    const ImU32 color = toColor(g.color(), groupAlpha);
    const engine::Rect local = rt.rect();
    if (auto* image = dynamic_cast<const engine::Image*>(&g)) {
        paintImage(list, quad, *image, local.size(), color);
    } else if (auto* cutout = dynamic_cast<const engine::CutoutPanel*>(&g)) {
        paintCutout(list, letterbox, *cutout, color);
    } else if (auto* raw = dynamic_cast<const engine::RawImage*>(&g)) {
        paintRawImage(list, quad, *raw, color);
    } else if (auto* text = dynamic_cast<const engine::Text*>(&g)) {
        // Pieces are in the label's own units, so the letterbox scale and the object's scale are
        // combined per axis into window pixels per unit. The sign is dropped because a mirrored
        // object would otherwise give negative sizes. Pieces bring their own colours, so only the
        // group's alpha goes along.
        const engine::Vector3 scale = object.transform().lossyScale();
        const engine::Vector2 perUnit{letterbox.scale() * std::fabs(scale.x), letterbox.scale() * std::fabs(scale.y)};
        paintPieces(list, quad.topLeft, perUnit, _texts.layout(*text, local.size()), groupAlpha);
    } else {
        // A graphic of any other kind is a flat rectangle in its colour.
        part(list, quad, nullptr, {0, 0, 1, 1}, {0, 0, 1, 1}, color);
    }
    if (drawn.clipped) list.PopClipRect();
    return true;
}

void UiPainter::part(ImDrawList& list, const Quad& quad, const SpriteTexture* texture, ImVec4 area, ImVec4 uv, ImU32 color) {
    // In area, x and y are the lower corner and z and w the upper one. The points go top left, top
    // right, bottom right, bottom left, and the texture coordinates below must keep that order.
    const ImVec2 a = quad.at(area.x, area.w), b = quad.at(area.z, area.w), c = quad.at(area.z, area.y),
                 d = quad.at(area.x, area.y);
    if (!texture) {
        list.AddQuadFilled(a, b, c, d, color);
        return;
    }
    // Texture rows are stored top first, so v up becomes 1 - v.
    list.AddImageQuad(texture->id, a, b, c, d, {uv.x, 1.0f - uv.w}, {uv.z, 1.0f - uv.w}, {uv.z, 1.0f - uv.y},
                      {uv.x, 1.0f - uv.y}, color);
}

void UiPainter::paintImage(ImDrawList& list, const Quad& quad, const engine::Image& image, engine::Vector2 size, ImU32 color) {
    // Owns the looked-up texture for the whole call, since the pointer below points into it. No
    // sprite, or one not found, leaves the pointer null and the image is drawn in flat colour.
    std::optional<SpriteTexture> found;
    if (!image.sprite().empty()) found = _sprites(image.sprite());
    const SpriteTexture* texture = found ? &*found : nullptr;

    // Comes before the switch, so a dissolving image is stretched over its whole rectangle
    // whatever its type. At 0 it is still drawn by type.
    if (const auto dissolve = dissolveOf(image); dissolve && *dissolve > 0.0f) {
        paintDissolving(list, quad, texture, size, color, *dissolve);
        return;
    }

    switch (image.type()) {
        case engine::ImageType::Sliced:
            if (texture && !texture->border.isEmpty() && size.x > 0.0f && size.y > 0.0f) {
                auto& b = texture->border;
                // Borders keep their size in canvas units (a sprite pixel each) unless they would cross.
                const float fitX = std::min(1.0f, size.x / std::max(b.left + b.right, 1e-6f));
                const float fitY = std::min(1.0f, size.y / std::max(b.bottom + b.top, 1e-6f));
                // Cuts are shares of the rectangle here and of the texture below. Borders of 20 on
                // a side of 100 cut at 0.2 and 0.8. On a side of 20 the fit is 20 / 40 = 0.5, both
                // cuts fall at 0.5 and the middle is empty.
                const float xs[4] = {0, b.left * fitX / size.x, 1 - b.right * fitX / size.x, 1};
                const float ys[4] = {0, b.bottom * fitY / size.y, 1 - b.top * fitY / size.y, 1};
                const float us[4] = {0, b.left / texture->width, 1 - b.right / texture->width, 1};
                const float vs[4] = {0, b.bottom / texture->height, 1 - b.top / texture->height, 1};
                for (int j = 0; j < 3; ++j) {
                    for (int i = 0; i < 3; ++i) {
                        // Leaves out strips without extent, such as a border of 0 or a middle
                        // squeezed away.
                        if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                        part(list, quad, texture, {xs[i], ys[j], xs[i + 1], ys[j + 1]}, {us[i], vs[j], us[i + 1], vs[j + 1]}, color);
                    }
                }
                return;
            }
            break;
        case engine::ImageType::Tiled:
            if (texture && texture->width > 0 && texture->height > 0 && size.x > 0.0f && size.y > 0.0f) {
                // A step is one tile's share of the rectangle. A texture 64 wide on a side of 160
                // gives 0.4 and ceil(2.5) = 3 tiles; the last runs from 0.8 to 1 and shows u only
                // up to 0.5, so it is cut off and not squeezed. Tiles start at the bottom left.
                const float stepX = texture->width / size.x, stepY = texture->height / size.y;
                // Clamped while still a float: a huge rectangle must not overflow the count.
                const int nx = static_cast<int>(std::min(static_cast<float>(maxTiles), std::ceil(1.0f / stepX)));
                const int ny = static_cast<int>(std::min(static_cast<float>(maxTiles), std::ceil(1.0f / stepY)));
                for (int j = 0; j < ny; ++j) {
                    for (int i = 0; i < nx; ++i) {
                        const float x0 = i * stepX, y0 = j * stepY;
                        const float x1 = std::min(1.0f, x0 + stepX), y1 = std::min(1.0f, y0 + stepY);
                        part(list, quad, texture, {x0, y0, x1, y1}, {0, 0, (x1 - x0) / stepX, (y1 - y0) / stepY}, color);
                    }
                }
                return;
            }
            break;
        case engine::ImageType::Filled: {
            const auto triangles =
                FillGeometry::triangles(image.fillMethod(), image.fillOrigin(), image.fillClockwise(), image.fillAmount());
            // Returns instead of breaking, as the quad after the switch would show an empty fill
            // as a full one.
            if (triangles.empty()) return;
            // Vertices without a texture point at the white pixel of the font atlas, so that only
            // the vertex colour shows.
            const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
            if (texture) list.PushTextureID(texture->id);
            const int n = static_cast<int>(triangles.size());
            // Reserved after the texture is pushed, because the space belongs to the current draw
            // command. Each PrimVtx writes one vertex and one index, hence the same count for
            // both.
            list.PrimReserve(n, n);
            for (const engine::Vector2& p : triangles) list.PrimVtx(quad.at(p.x, p.y), texture ? ImVec2(p.x, 1.0f - p.y) : white, color);
            if (texture) list.PopTextureID();
            return;
        }
        case engine::ImageType::Simple:
            if (texture && image.preserveRatio() && texture->height > 0 && size.x > 0.0f && size.y > 0.0f) {
                // The sprite touches two opposite sides and is centred between the others. A 2:1
                // sprite in a square gets h = 1 / 2 = 0.5 and covers y from 0.25 to 0.75.
                const float spriteRatio = texture->width / texture->height;
                const float rectRatio = size.x / size.y;
                float w = 1.0f, h = 1.0f;
                if (spriteRatio > rectRatio) h = rectRatio / spriteRatio;
                else w = spriteRatio / rectRatio;
                part(list, quad, texture, {(1 - w) * 0.5f, (1 - h) * 0.5f, (1 + w) * 0.5f, (1 + h) * 0.5f}, {0, 0, 1, 1}, color);
                return;
            }
            break;
    }
    part(list, quad, texture, {0, 0, 1, 1}, {0, 0, 1, 1}, color);
}

void UiPainter::paintDissolving(ImDrawList& list, const Quad& quad, const SpriteTexture* texture, engine::Vector2 size, ImU32 color,
                                float dissolve) {
    if (dissolve >= 1.0f) return;
    // Counted as floats first: a huge or broken rectangle must not overflow the cast.
    const auto cells = [](float side) {
        // A side of 95 units gives ceil(3.17) = 4 cells. A side of 0 is raised to one cell, and
        // one that is not finite also counts as one.
        const float n = std::ceil(std::fabs(side) / dissolveCell);
        return std::isfinite(n) ? static_cast<int>(std::clamp(n, 1.0f, static_cast<float>(mostDissolveCells))) : 1;
    };
    const int nx = cells(size.x);
    const int ny = cells(size.y);
    const float alpha = static_cast<float>((color >> IM_COL32_A_SHIFT) & 0xFF);
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            // Each cell fades over its own stretch of the dissolve; the last ones end with it.
            const float start = dissolvePoint(i, j) * (1.0f - dissolveEdge);
            // The share of the cell still left. A cell whose point is 0.5 starts at 0.5 * 0.92 =
            // 0.46, so it is whole until then, half faded at 0.5 and gone at 0.54. Scaling by 0.92
            // lets even the latest cell finish by 1.
            const float left = (start + dissolveEdge - dissolve) / dissolveEdge;
            if (left <= 0.0f) continue;
            const auto a = static_cast<ImU32>(std::lround(alpha * std::min(left, 1.0f)));
            const ImU32 cellColor = (color & ~IM_COL32_A_MASK) | (a << IM_COL32_A_SHIFT);
            const ImVec4 area{static_cast<float>(i) / nx, static_cast<float>(j) / ny, static_cast<float>(i + 1) / nx,
                              static_cast<float>(j + 1) / ny};
            // The same rectangle serves as area and UV, so each cell shows the part of the picture
            // that belongs there.
            part(list, quad, texture, area, area, cellColor);
        }
    }
}

void UiPainter::paintCutout(ImDrawList& list, const Letterbox& letterbox, const engine::CutoutPanel& panel, ImU32 color) {
    // Only the panel's vertical extent is taken from its corners; how far the dark runs sideways
    // comes from its spans.
    float top = INFINITY, bottom = -INFINITY;
    for (const engine::Vector3& corner : panel.rectTransform().worldCorners()) {
        const float y = letterbox.toWindow(xy(corner)).y;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    const engine::Rect vp = letterbox.viewport();
    // Clamping to the viewport also bounds how many rows are walked below.
    top = std::max(top, vp.y);
    bottom = std::min(bottom, vp.y + vp.height);
    if (!std::isfinite(top) || !std::isfinite(bottom) || top >= bottom) return;

    // A window row at a time; rows the holes leave alike are drawn as one band.
    std::vector<engine::CutoutPanel::Span> band;
    float bandTop = top;
    // Draws the gathered band from bandTop down to the given edge. Spans are in screen coordinates
    // and only their x matters, so y is passed as 0.
    const auto flush = [&](float bandBottom) {
        for (const auto& span : band) {
            const float x0 = letterbox.toWindow({span.from, 0.0f}).x, x1 = letterbox.toWindow({span.to, 0.0f}).x;
            list.AddRectFilled({x0, bandTop}, {x1, bandBottom}, color);
        }
    };
    for (float row = std::floor(top); row < bottom; row += 1.0f) {
        const float rowTop = std::max(row, top);
        // Sampled at the middle of the row, so one test stands for the whole pixel row.
        auto spans = panel.darkSpans(letterbox.toScreen({0.0f, row + 0.5f}).y);
        // The first row is always taken, even if its spans equal the still empty band. A later row
        // that differs closes the band above it and begins its own.
        if (rowTop > top && spans == band) continue;
        flush(rowTop);
        band = std::move(spans);
        bandTop = rowTop;
    }
    // The loop closes a band only when a different row follows, so the last one is closed here.
    flush(bottom);
}

void UiPainter::paintRawImage(ImDrawList& list, const Quad& quad, const engine::RawImage& image, ImU32 color) {
    // Render targets arrive with the render textures; until then such an image shows nothing.
    if (!image.renderTarget().empty()) return;
    // Stays empty when no texture is named or found, and the rectangle is then filled with the
    // flat colour.
    std::optional<SpriteTexture> texture;
    if (!image.texture().empty()) texture = _sprites(image.texture());
    const engine::Rect uv = image.uvRect();
    part(list, quad, texture ? &*texture : nullptr, {0, 0, 1, 1}, {uv.x, uv.y, uv.x + uv.width, uv.y + uv.height}, color);
}

void UiPainter::paintPieces(ImDrawList& list, ImVec2 topLeft, engine::Vector2 perUnit, const std::vector<TextLayout::Piece>& pieces,
                            float alpha) {
    for (const auto& p : pieces) {
        const ImVec2 at{topLeft.x + p.x * perUnit.x, topLeft.y + p.y * perUnit.y};
        const float pixels = p.size * perUnit.y;
        // Pieces under half a pixel high, which includes those of zero or negative size, are
        // skipped, as are sizes that are not finite.
        if (!std::isfinite(pixels) || pixels < 0.5f) continue;
        if (p.isSprite) {
            if (auto sprite = _sprites(p.spriteName)) {
                // A sprite within text keeps its own colours: the tint is white and only the alpha
                // comes from the piece.
                list.AddImage(sprite->id, at, {at.x + p.width * perUnit.x, at.y + pixels}, {0, 0}, {1, 1},
                              toColor(engine::Color::white(), p.color.a * alpha));
            }
            continue;
        }
        list.AddText(p.font, pixels, at, toColor(p.color, alpha), p.text.c_str(), p.text.c_str() + p.text.size());
    }
}

// Positions come from the scene's camera, so without one nothing is drawn. These labels bypass the
// cache, which is keyed by the instance ids of canvas texts.
void UiPainter::paintLabels(ImDrawList& list, const Letterbox& letterbox, const WorldScene& scene) {
    if (!scene.camera()) return;
    const CameraView& view = *scene.camera();
    const engine::Rect vp = letterbox.viewport();
    for (const auto& label : scene.labels()) {
        const auto at = view.toViewport(label.position);
        if (!at) continue;
        const float unitsHigh = view.unitsPerViewportHeight(at->z);
        // Written as a negation so that NaN is turned away too; the value is divided by next.
        if (!(unitsHigh > 0.0f)) continue;
        // Window pixels per label unit at the label's depth. If the camera sees 10 world units
        // over a viewport 720 high, a world unit is 72 pixels, which is then multiplied by the
        // units per size and the label's scale.
        const float perSize = vp.height / unitsHigh * WorldScene::labelUnitsPerSize * label.scale;
        // Viewport y runs up and window y down, so 0.25 lands three quarters of the way down.
        const ImVec2 anchor{vp.x + at->x * vp.width, vp.y + (1.0f - at->y) * vp.height};
        paintPieces(list, anchor, {perSize, perSize},
                    TextLayout::layout(label.runs, label.fontSize, label.alignment, {0, 0}, label.color, _fonts), 1.0f);
    }
}

}  // namespace frontend
