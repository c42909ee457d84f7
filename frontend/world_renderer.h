#pragma once

#include <array>
#include <vector>

#include "engine/rendering/primitive_shape.h"
#include "frontend/gl.h"
#include "frontend/shader_program.h"

namespace frontend {

class TextureCache;
class WorldScene;

// Draws a collected world with OpenGL 3.3: the background, every solid shape instanced by shape
// (one draw per shape and facing), then see-through shapes and sprites back to front, then the
// particles as camera-facing discs. Lit shapes take one directional light over an ambient floor.
class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    bool valid() const { return _shapeProgram.valid() && _skyProgram.valid() && _particleProgram.valid(); }
    // Into the current framebuffer's pixel rectangle (x, y from its bottom left).
    void draw(const WorldScene& scene, std::array<int, 4> viewport, TextureCache& textures);

    // Draw calls made by the last draw, for checks.
    int drawCalls() const { return _drawCalls; }

private:
    static constexpr int shapeCount = 5;  // box, sphere, cylinder, capsule, quad

    struct Mesh {
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };
    struct Instance {
        float position[3];
        float rotation[4];
        float scale[3];
        float color[4];
        float emission[4];  // w: 1 when lit
    };

    void drawSky(const WorldScene& scene);
    void drawShapes(const WorldScene& scene);
    void drawBlended(const WorldScene& scene, TextureCache& textures);
    void drawParticles(const WorldScene& scene);
    void setCamera(const ShaderProgram& program, const WorldScene& scene) const;
    // Uploads `instances` and draws them as `shape` from the given instance onward.
    void drawInstances(int shape, std::size_t first, std::size_t count, bool mirrored);
    void bindInstanceAttributes(std::size_t first);

    ShaderProgram _shapeProgram;
    ShaderProgram _skyProgram;
    ShaderProgram _particleProgram;
    std::array<Mesh, shapeCount> _meshes{};
    GLuint _instanceBuffer = 0;
    GLuint _skyVao = 0;
    GLuint _skyBuffer = 0;
    GLuint _particleVao = 0;
    GLuint _particleCorners = 0;
    GLuint _particleBuffer = 0;
    std::vector<Instance> _instances;
    std::vector<float> _particleData;
    int _drawCalls = 0;
};

}  // namespace frontend
