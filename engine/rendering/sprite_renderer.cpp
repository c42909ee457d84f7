/*
 * Registers SpriteRenderer under its component name and defines its destructor.
 */
#include "engine/rendering/sprite_renderer.h"

#include "engine/scene/component_types.h"

namespace engine {
namespace {

const ComponentType<SpriteRenderer> componentType("SpriteRenderer");

}  // namespace

SpriteRenderer::~SpriteRenderer() = default;

}  // namespace engine
