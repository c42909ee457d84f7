#pragma once

#include <cstdint>
#include <vector>

#include "engine/rendering/primitive_shape.h"
#include "engine/vector2.h"
#include "engine/vector3.h"

namespace frontend {

// The unit shapes renderers name, as triangles: a box 1 across, a sphere 1 across, a cylinder and
// a capsule 1 across and 2 tall along y, a quad 1 across in the x-y plane facing -z. Front faces
// wind so that cross(b - a, c - a) points outward, as the engine's left-handed world sees them.
class PrimitiveMesh {
public:
    struct Vertex {
        engine::Vector3 position;
        engine::Vector3 normal;
        engine::Vector2 uv;
    };

    // Meshes by name are not loaded yet: Mesh gives the box as a stand-in.
    static PrimitiveMesh make(engine::PrimitiveShape shape);

    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<std::uint16_t>& indices() const { return _indices; }
    // Of a sphere around the origin that holds the whole shape.
    float boundingRadius() const { return _radius; }

private:
    void addTriangle(std::uint16_t a, std::uint16_t b, std::uint16_t c);
    std::uint16_t addVertex(engine::Vector3 position, engine::Vector3 normal, engine::Vector2 uv);
    void addQuad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d);

    static PrimitiveMesh box();
    static PrimitiveMesh sphere(float halfBody);
    static PrimitiveMesh cylinder();
    static PrimitiveMesh quad();

    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
    float _radius = 0.0f;
};

}  // namespace frontend
