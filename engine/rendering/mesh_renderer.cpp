/*
 * Registers MeshRenderer under its component name and defines its destructor.
 */
#include "engine/rendering/mesh_renderer.h"

#include "engine/scene/component_types.h"

namespace engine {
namespace {

const ComponentType<MeshRenderer> componentType("MeshRenderer");

}  // namespace

MeshRenderer::~MeshRenderer() = default;

}  // namespace engine
