#pragma once

#include <string>
#include <tuple>

#include "engine/rendering/primitive_shape.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/component_of.h"

namespace engine {

// A shape in the world: a unit primitive, or the mesh named by `mesh` when the shape is Mesh.
class MeshRenderer : public ComponentOf<MeshRenderer, Renderer> {
public:
    PrimitiveShape shape = PrimitiveShape::Box;
    std::string mesh;

    // Out of line, so that whatever uses the class also links its registration.
    ~MeshRenderer() override;

    static constexpr auto fields() {
        return fieldsOf(std::make_tuple(field("shape", &MeshRenderer::shape), field("mesh", &MeshRenderer::mesh)),
                        rendererFields());
    }
};

}  // namespace engine
