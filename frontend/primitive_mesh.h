#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/rendering/primitive_shape.h"

namespace frontend {

// The unit shapes renderers name, as triangles: a box 1 across, a sphere 1 across, a cylinder and
// a capsule 1 across and 2 tall along y, a quad 1 across in the x-y plane facing -z. Front faces
// wind so that cross(b - a, c - a) points outward, as the engine's left-handed world sees them.
// Round shapes come in coarser levels of detail for when they stand far off and show small.
class PrimitiveMesh {
public:
    struct Vertex {
        engine::Vector3 position;
        engine::Vector3 normal;
        engine::Vector2 uv;
    };

    static constexpr int detailLevels = 4;

    // Meshes by name are not loaded yet: Mesh gives the box as a stand-in. `detail` 0 is the
    // finest; flat-sided shapes have one level only and ignore it.
    static PrimitiveMesh make(engine::PrimitiveShape shape, int detail = 0);
    // The level to draw a shape at when its round part is `pixelsAcross` wide on screen: on a
    // shape a few pixels wide, more facets no longer show.
    static int detailFor(engine::PrimitiveShape shape, float pixelsAcross);

    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<std::uint16_t>& indices() const { return _indices; }
    // Of a sphere around the origin that holds the whole shape.
    float boundingRadius() const { return _radius; }

private:
    void addTriangle(std::uint16_t a, std::uint16_t b, std::uint16_t c);
    std::uint16_t addVertex(engine::Vector3 position, engine::Vector3 normal, engine::Vector2 uv);
    void addQuad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d);

    static PrimitiveMesh box();
    static PrimitiveMesh sphere(float halfBody, int segments, int rings);
    static PrimitiveMesh cylinder(int segments);
    static PrimitiveMesh quad();

    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
    float _radius = 0.0f;
};

}  // namespace frontend
