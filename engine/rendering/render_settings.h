#pragma once

#include <memory>
#include <string>

#include "engine/rendering/material.h"

namespace engine {

// The engine's scene-wide drawing settings: the sky drawn behind cameras that clear to the
// skybox. It stays as set across scene loads; the scene's own code sets it.
class RenderSettings {
public:
    const std::shared_ptr<Material>& skybox() const { return _skybox; }
    // Null clears the sky.
    void setSkybox(std::shared_ptr<Material> material) { _skybox = std::move(material); }
    // The sky material's name; empty without one.
    std::string skyboxName() const { return _skybox ? _skybox->name() : std::string(); }

private:
    std::shared_ptr<Material> _skybox;
};

}  // namespace engine
