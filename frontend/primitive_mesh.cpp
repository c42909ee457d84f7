/*
 * Builds the vertex and index lists of the unit shapes. make() picks a builder and a level of
 * detail; the builder adds vertices with outward normals, then joins them by index through addQuad
 * and addTriangle. Since addTriangle settles the winding from those normals, vertices must be
 * added before the triangles that use them, and a wrong normal would turn a face round. Each
 * builder ends by setting the bounding radius by hand, so a change of a shape's size must be
 * carried over there.
 */
#include "frontend/primitive_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace frontend {
namespace {

using engine::Vector2;
using engine::Vector3;

// Around, and from pole to pole (even, so that the equator is a ring), finest first.
constexpr int segmentsAt[PrimitiveMesh::detailLevels] = {16, 12, 8, 4};  // fourths, so the extents stay exact
// The capsule repeats its equator, so its finest level has 12 rings of 17 vertices, 204 in all,
// far within the 16-bit indices.
constexpr int ringsAt[PrimitiveMesh::detailLevels] = {10, 6, 4, 2};
// Smallest width on screen, in pixels, that each level is drawn at.
constexpr float pixelsAt[PrimitiveMesh::detailLevels] = {64.0f, 24.0f, 8.0f, 0.0f};

bool isRound(engine::PrimitiveShape shape) {
    return shape == engine::PrimitiveShape::Sphere || shape == engine::PrimitiveShape::Capsule ||
           shape == engine::PrimitiveShape::Cylinder;
}

}  // namespace

std::uint16_t PrimitiveMesh::addVertex(Vector3 position, Vector3 normal, Vector2 uv) {
    _vertices.push_back({position, normal, uv});
    return static_cast<std::uint16_t>(_vertices.size() - 1);
}

// Orients each triangle by its vertices' normals, so the shapes below need not mind their order;
// triangles with no area (at a sphere's poles) are left out.
void PrimitiveMesh::addTriangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    const Vector3 pa = _vertices[a].position, pb = _vertices[b].position, pc = _vertices[c].position;
    const Vector3 face = Vector3::cross(pb - pa, pc - pa);
    // The cross product is twice the triangle's area in length, so this compares the square of
    // that.
    if (face.sqrMagnitude() < 1e-12f) return;
    const Vector3 normal = _vertices[a].normal + _vertices[b].normal + _vertices[c].normal;
    // Swapping two corners reverses the winding; the summed normals only need to lie on the outer
    // side, not match the face exactly.
    if (Vector3::dot(face, normal) < 0.0f) std::swap(b, c);
    _indices.insert(_indices.end(), {a, b, c});
}

// The corners must follow one another around the edge, as the quad is split along a-c; a crossed
// order would give overlapping triangles.
void PrimitiveMesh::addQuad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
    addTriangle(a, b, c);
    addTriangle(a, c, d);
}

int PrimitiveMesh::detailFor(engine::PrimitiveShape shape, float pixelsAcross) {
    if (!isRound(shape)) return 0;
    // Thresholds fall from level to level, so the first one met is the finest that applies: 30
    // pixels fails 64, passes 24 and gives level 1. The last level takes whatever is left.
    for (int level = 0; level < detailLevels - 1; ++level) {
        if (pixelsAcross >= pixelsAt[level]) return level;
    }
    return detailLevels - 1;
}

PrimitiveMesh PrimitiveMesh::make(engine::PrimitiveShape shape, int detail) {
    // Details outside the range fall to the nearest level, so the tables are never read past their
    // ends.
    const auto level = static_cast<std::size_t>(std::clamp(detail, 0, detailLevels - 1));
    switch (shape) {
        case engine::PrimitiveShape::Sphere: return sphere(0.0f, segmentsAt[level], ringsAt[level]);
        case engine::PrimitiveShape::Capsule: return sphere(0.5f, segmentsAt[level], ringsAt[level]);
        case engine::PrimitiveShape::Cylinder: return cylinder(segmentsAt[level]);
        case engine::PrimitiveShape::Quad: return quad();
        case engine::PrimitiveShape::Box:
        case engine::PrimitiveShape::Mesh: break;
    }
    return box();
}

PrimitiveMesh PrimitiveMesh::box() {
    PrimitiveMesh m;
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int axis = 0; axis < 3; ++axis) {
        // Corners are not shared between faces, because each face needs its own normal: 6 faces of
        // 4 vertices make 24.
        for (float sign : {-1.0f, 1.0f}) {
            const Vector3 n = axes[axis] * sign;
            // The next two axes in turn span the face. For x with sign 1 the centre is (0.5, 0,
            // 0), u is (0, 0.5, 0) and v is (0, 0, 0.5), so the first corner is (0.5, -0.5, -0.5).
            const Vector3 u = axes[(axis + 1) % 3] * 0.5f;
            const Vector3 v = axes[(axis + 2) % 3] * 0.5f;
            const Vector3 c = n * 0.5f;
            const auto a = m.addVertex(c - u - v, n, {0, 0});
            const auto b = m.addVertex(c + u - v, n, {1, 0});
            const auto d = m.addVertex(c + u + v, n, {1, 1});
            const auto e = m.addVertex(c - u + v, n, {0, 1});
            m.addQuad(a, b, d, e);
        }
    }
    // The distance to a corner: three halves squared add up to 0.75.
    m._radius = std::sqrt(0.75f);
    return m;
}

// A sphere of radius 0.5 whose halves are pushed `halfBody` apart along y: a capsule when > 0.
PrimitiveMesh PrimitiveMesh::sphere(float halfBody, int segments, int rings) {
    PrimitiveMesh m;
    std::vector<std::pair<float, float>> ringAngles;  // latitude, y offset
    for (int i = 0; i <= rings; ++i) {
        const float phi = -engine::Mathf::pi * 0.5f + engine::Mathf::pi * static_cast<float>(i) / rings;
        // A capsule takes its equator twice, once for each half. With 4 rings and halfBody 0.5, i
        // = 2 adds latitude 0 at y -0.5 and again at 0.5, and the quads between the two form the
        // straight side.
        if (i == rings / 2 && halfBody > 0.0f) ringAngles.push_back({phi, -halfBody});
        ringAngles.push_back({phi, i < rings / 2 ? -halfBody : halfBody});
    }
    // The last column lies where the first does but carries u = 1; sharing the first would run the
    // texture backwards across the closing strip.
    const int columns = segments + 1;
    for (std::size_t r = 0; r < ringAngles.size(); ++r) {
        const auto [phi, offset] = ringAngles[r];
        for (int j = 0; j < columns; ++j) {
            const float theta = 2.0f * engine::Mathf::pi * static_cast<float>(j) / segments;
            const Vector3 n{std::cos(phi) * std::cos(theta), std::sin(phi), std::cos(phi) * std::sin(theta)};
            // The offset moves the position only; the normal stays that of the unpushed sphere,
            // which keeps the halves round.
            m.addVertex(n * 0.5f + Vector3{0, offset, 0}, n,
                        {static_cast<float>(j) / segments, static_cast<float>(r) / static_cast<float>(ringAngles.size() - 1)});
        }
    }
    for (std::size_t r = 0; r + 1 < ringAngles.size(); ++r) {
        for (int j = 0; j < segments; ++j) {
            // Vertices lie ring by ring, so a ring up is a step of columns and the next column a
            // step of 1. At a pole a whole ring falls on one point, and addTriangle drops the half
            // of each quad that collapses there.
            const auto a = static_cast<std::uint16_t>(r * columns + j);
            const auto b = static_cast<std::uint16_t>((r + 1) * columns + j);
            m.addQuad(a, b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(a + 1));
        }
    }
    m._radius = 0.5f + halfBody;
    return m;
}

PrimitiveMesh PrimitiveMesh::cylinder(int segments) {
    PrimitiveMesh m;
    // Bottom and top vertices alternate, with the first pair repeated at the end for the texture
    // seam.
    for (int j = 0; j <= segments; ++j) {
        const float theta = 2.0f * engine::Mathf::pi * static_cast<float>(j) / segments;
        const Vector3 n{std::cos(theta), 0, std::sin(theta)};
        const float u = static_cast<float>(j) / segments;
        m.addVertex(n * 0.5f + Vector3{0, -1, 0}, n, {u, 0});
        m.addVertex(n * 0.5f + Vector3{0, 1, 0}, n, {u, 1});
    }
    for (int j = 0; j < segments; ++j) {
        const auto a = static_cast<std::uint16_t>(j * 2);
        // Pairs start at even indices: bottom, top, next top, next bottom goes around the edge, as
        // addQuad needs.
        m.addQuad(a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(a + 3), static_cast<std::uint16_t>(a + 2));
    }
    // Each cap is a fan from its first rim point: two triangles fewer than one from the centre.
    for (float y : {-1.0f, 1.0f}) {
        const Vector3 n{0, y, 0};
        // Caps get rim vertices of their own, since the side's normals point outward and these
        // point along y. No seam column is needed, as the texture is laid flat over the disc.
        const auto first = static_cast<std::uint16_t>(m._vertices.size());
        for (int j = 0; j < segments; ++j) {
            const float theta = 2.0f * engine::Mathf::pi * static_cast<float>(j) / segments;
            const float c = std::cos(theta), s = std::sin(theta);
            m.addVertex({c * 0.5f, y, s * 0.5f}, n, {0.5f + c * 0.5f, 0.5f + s * 0.5f});
        }
        // Sixteen rim points give 14 triangles, each joining the first point to two neighbours.
        for (int j = 1; j + 1 < segments; ++j) {
            m.addTriangle(first, static_cast<std::uint16_t>(first + j), static_cast<std::uint16_t>(first + j + 1));
        }
    }
    // The rim is 0.5 from the axis and 1 from the middle: 0.25 + 1.
    m._radius = std::sqrt(1.25f);
    return m;
}

PrimitiveMesh PrimitiveMesh::quad() {
    PrimitiveMesh m;
    // This normal alone decides which side is the front.
    const Vector3 n = Vector3::back();
    const auto a = m.addVertex({-0.5f, -0.5f, 0}, n, {0, 0});
    const auto b = m.addVertex({0.5f, -0.5f, 0}, n, {1, 0});
    const auto c = m.addVertex({0.5f, 0.5f, 0}, n, {1, 1});
    const auto d = m.addVertex({-0.5f, 0.5f, 0}, n, {0, 1});
    m.addQuad(a, b, c, d);
    m._radius = std::sqrt(0.5f);
    return m;
}

}  // namespace frontend
