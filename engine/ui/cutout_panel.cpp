/*
 * Answers two questions about a panel with elliptical and rectangular holes: whether a point lies
 * in a hole, and which stretches of a row stay dark. The point test works in each hole's local
 * space, while the row test intersects world corners with the row and sweeps over the resulting
 * spans.
 */
#include "engine/ui/cutout_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

const ComponentType<CutoutPanel> componentType("CutoutPanel");

using Corners = std::array<Vector3, 4>;  // bottom left, top left, top right, bottom right

Vector2 xy(Vector3 v) { return {v.x, v.y}; }

// A hole counts while its object shows and its rectangle has an area.
const RectTransform* shown(const Ref<RectTransform>& hole) {
    const RectTransform* rt = hole.get();
    if (!rt || !rt->gameObject().activeInHierarchy()) return nullptr;
    const Rect r = rt->rect();
    // The positive size also protects isCutOut, which divides by half the width and height.
    return r.width > 0.0f && r.height > 0.0f ? rt : nullptr;
}

// Where the row at `y` crosses a convex quad.
std::optional<CutoutPanel::Span> rowOfQuad(const Corners& c, float y) {
    float from = INFINITY, to = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = xy(c[i]), q = xy(c[(i + 1) % 4]);
        // A positive product means both ends lie strictly on one side of the row; an end touching
        // it gives zero and goes on.
        if ((p.y - y) * (q.y - y) > 0.0f) continue;
        if (p.y == q.y) {
            if (p.y != y) continue;
            // An edge lying along the row would divide by zero below, so both its ends count
            // instead.
            from = std::min({from, p.x, q.x});
            to = std::max({to, p.x, q.x});
            continue;
        }
        const float x = p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
        from = std::min(from, x);
        to = std::max(to, x);
    }
    // With no crossing the bounds are still infinite and inverted.
    if (!(from <= to)) return std::nullopt;
    return CutoutPanel::Span{from, to};
}

// Where the row at `y` crosses the ellipse inscribed in a quad: the chord of the unit disc that
// the quad's mapping sends onto the row.
std::optional<CutoutPanel::Span> rowOfEllipse(const Corners& c, float y) {
    const Vector2 centre = (xy(c[0]) + xy(c[2])) * 0.5f;
    const Vector2 a = (xy(c[3]) - xy(c[0])) * 0.5f;  // half of the local x axis
    const Vector2 b = (xy(c[1]) - xy(c[0])) * 0.5f;  // half of the local y axis
    // A disc point (u, v) lands at height centre.y + u * a.y + v * b.y, so the row is a line in
    // the disc with this normal.
    const Vector2 n{a.y, b.y};
    const float n2 = n.x * n.x + n.y * n.y;
    const float d = y - centre.y;
    // Fails for a quad flat in y, or when the line passes outside the unit disc.
    if (!(n2 > 1e-12f) || d * d > n2) return std::nullopt;
    const Vector2 mid = n * (d / n2);
    const float half = std::sqrt(std::max(0.0f, 1.0f - d * d / n2));
    const Vector2 along = Vector2{-n.y, n.x} / std::sqrt(n2);
    const float x = centre.x + a.x * mid.x + b.x * mid.y;
    // For a circle of radius 5 and a row 3 above its centre, half is 0.8 and the reach is 4 to
    // each side.
    const float reach = half * std::fabs(a.x * along.x + b.x * along.y);
    return CutoutPanel::Span{x - reach, x + reach};
}

}  // namespace

CutoutPanel::CutoutPanel() = default;

bool CutoutPanel::isCutOut(Vector2 point) const {
    for (const auto& hole : circles) {
        const RectTransform* rt = shown(hole);
        Vector2 local;
        if (!rt || !rt->screenPointToLocal(point, local)) continue;
        const Rect r = rt->rect();
        const float dx = (local.x - r.center().x) / (r.width * 0.5f);
        const float dy = (local.y - r.center().y) / (r.height * 0.5f);
        // Offsets are in units of the half sizes, so the ellipse becomes the unit circle, edge
        // included.
        if (dx * dx + dy * dy <= 1.0f) return true;
    }
    for (const auto& hole : lines) {
        const RectTransform* rt = shown(hole);
        Vector2 local;
        if (rt && rt->screenPointToLocal(point, local) && rt->rect().contains(local)) return true;
    }
    return false;
}

std::vector<CutoutPanel::Span> CutoutPanel::darkSpans(float y) const {
    const std::optional<Span> whole = rowOfQuad(rectTransform().worldCorners(), y);
    if (!whole) return {};
    std::vector<Span> holes;
    for (const auto& hole : circles) {
        if (const RectTransform* rt = shown(hole)) {
            if (auto s = rowOfEllipse(rt->worldCorners(), y)) holes.push_back(*s);
        }
    }
    for (const auto& hole : lines) {
        if (const RectTransform* rt = shown(hole)) {
            if (auto s = rowOfQuad(rt->worldCorners(), y)) holes.push_back(*s);
        }
    }
    std::sort(holes.begin(), holes.end(), [](const Span& l, const Span& r) { return l.from < r.from; });

    std::vector<Span> dark;
    // Everything left of this position is settled. A row from 0 to 100 with holes 10 to 30, 20 to
    // 50 and 90 to 120 leaves 0 to 10 and 50 to 90.
    float at = whole->from;
    for (const Span& hole : holes) {
        // Skips holes that are covered already, end before the panel or have no width on this row.
        if (hole.to <= at || hole.to <= hole.from) continue;
        // Holes are sorted by their start, so the rest begin past the panel too.
        if (hole.from >= whole->to) break;
        if (hole.from > at) dark.push_back({at, hole.from});
        at = hole.to;
    }
    if (at < whole->to) dark.push_back({at, whole->to});
    return dark;
}

}  // namespace engine
