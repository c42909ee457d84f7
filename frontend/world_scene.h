#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/rendering/primitive_shape.h"
#include "engine/ui/alignment.h"
#include "engine/ui/rich_text_run.h"
#include "frontend/camera_view.h"
#include "frontend/particle_model.h"

namespace engine {
class Engine;
class GameObject;
class Renderer;
}  // namespace engine

namespace frontend {

// One frame of the world as the window draws it, read from the loaded scenes: the camera, every
// enabled renderer of an active object that may show, the particles of playing emitters and the
// labels that stand in the world rather than on a canvas. Copies only, so nothing read here can
// outlive its object.
class WorldScene {
public:
    struct Shape {
        engine::PrimitiveShape shape = engine::PrimitiveShape::Box;
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale{1, 1, 1};
        engine::Color color;     // the renderer's colour times its "_Color"
        engine::Color emission;  // "_EmissionColor", added after lighting
        bool lit = true;         // false for shaders named "Unlit..."
        bool mirrored = false;   // an odd number of negative scale factors turns its faces inside out
        int sortingOrder = 0;
        float depth = 0.0f;      // distance in front of the camera
    };
    struct Sprite {
        std::string sprite;
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale{1, 1, 1};  // the transform's times the sprite's size
        engine::Color color;
        bool flipX = false;
        bool flipY = false;
        int sortingOrder = 0;
        float depth = 0.0f;
    };
    // A see-through shape or a sprite, drawn back to front after everything solid.
    struct Blended {
        bool isSprite = false;
        std::size_t index = 0;  // into shapes() or sprites()
    };
    struct Label {
        engine::Vector3 position;
        std::vector<engine::RichTextRun> runs;
        float fontSize = 0.0f;  // the label's own size, before `scale`
        float scale = 1.0f;     // the object's vertical scale
        engine::Color color;
        engine::Alignment alignment = engine::Alignment::MiddleCenter;
    };

    // Labels' font sizes are in hundredths of a world unit (a size of 100 is a line one unit tall).
    static constexpr float labelUnitsPerSize = 0.01f;

    // Reads the engine's scenes through the main camera (else the first enabled camera) over a
    // viewport of `aspect` width over height.
    void collect(engine::Engine& engine, float aspect);

    // None without a camera; then only the background shows.
    const std::optional<CameraView>& camera() const { return _camera; }
    const std::vector<Shape>& shapes() const { return _shapes; }
    // Solid shapes, in no particular order.
    const std::vector<std::size_t>& opaque() const { return _opaque; }
    // Lowest sorting order first, then farthest first.
    const std::vector<Blended>& blended() const { return _blended; }
    const std::vector<Sprite>& sprites() const { return _sprites; }
    const std::vector<ParticleModel::Particle>& particles() const { return _particles; }
    const std::vector<Label>& labels() const { return _labels; }
    // Renderers left out because they lay outside the view.
    std::size_t culled() const { return _culled; }

private:
    struct Pose {
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale{1, 1, 1};
    };

    void walk(const engine::GameObject& object, const Pose& parent, bool inCanvas);
    void addShape(const engine::Renderer& renderer, engine::PrimitiveShape shape, const Pose& pose);

    std::optional<CameraView> _camera;
    std::vector<Shape> _shapes;
    std::vector<std::size_t> _opaque;
    std::vector<Blended> _blended;
    std::vector<Sprite> _sprites;
    std::vector<ParticleModel::Particle> _particles;
    std::vector<Label> _labels;
    std::size_t _culled = 0;
};

}  // namespace frontend
