#pragma once

#include <array>
#include <vector>

#include "engine/rendering/primitive_shape.h"
#include "frontend/gl.h"
#include "frontend/primitive_mesh.h"
#include "frontend/shader_program.h"

namespace frontend {

class TextureCache;
class WorldScene;

// Draws a collected world with OpenGL 3.3: the background, every solid shape instanced by shape
// (one draw per shape, level of detail and facing), then see-through shapes and sprites back to
// front, then the particles as camera-facing discs. Lit shapes take one directional light over an
// ambient floor. Round shapes far off draw with fewer facets.
//
// Each frame's instances and particles go up in one buffer, read by the shaders as a buffer
// texture. Each mesh is stored as many copies side by side, so one instance of a draw places
// many objects: software renderers pay for every instance, not for every vertex.
class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    bool valid() const { return _shapeProgram.valid() && _skyProgram.valid() && _particleProgram.valid(); }
    // Into the current framebuffer's pixel rectangle (x, y from its bottom left).
    void draw(const WorldScene& scene, std::array<int, 4> viewport, TextureCache& textures);

    // Draw calls and triangles of the last draw, for checks.
    int drawCalls() const { return _drawCalls; }
    std::size_t triangles() const { return _triangles; }

    // Copies of a mesh of `vertexCount` vertices stored side by side.
    static int copiesFor(std::size_t vertexCount);

private:
    static constexpr int shapeCount = 5;  // box, sphere, cylinder, capsule, quad
    static constexpr int levels = PrimitiveMesh::detailLevels;
    // Instances share a draw when they share a batch: shape, level of detail and facing.
    static constexpr int batchCount = shapeCount * levels * 2;
    // Buffer texels per shape instance (position, rotation, scale, colour, emission with w 1 when
    // lit) and per particle (position and size, colour).
    static constexpr int shapeTexels = 5;
    static constexpr int particleTexels = 2;

    struct Mesh {
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;  // of one copy
        int copies = 1;
    };
    struct Uniforms {
        GLint cameraPosition = -1, cameraInverse = -1, projection = -1;
        GLint instances = -1, first = -1, copies = -1;
        GLint light = -1, textured = -1, texture = -1, uvScale = -1, uvOffset = -1;
    };

    void upload(const WorldScene& scene);
    void drawSky(const WorldScene& scene);
    void drawShapes(const WorldScene& scene);
    void drawBlended(const WorldScene& scene, TextureCache& textures);
    void drawParticles(const WorldScene& scene);
    void setCamera(const Uniforms& u, const WorldScene& scene) const;
    int batchOf(const WorldScene& scene, std::size_t shape) const;
    // Draws `count` uploaded items from `first` onward as copies of `mesh`.
    void drawCopies(const Mesh& mesh, const Uniforms& u, std::size_t first, std::size_t count);
    void drawBatch(int batch, std::size_t first, std::size_t count);
    static Mesh makeMesh(const PrimitiveMesh& mesh, bool textured);

    ShaderProgram _shapeProgram;
    ShaderProgram _skyProgram;
    ShaderProgram _particleProgram;
    Uniforms _shape;
    Uniforms _particle;
    std::array<Mesh, shapeCount * levels> _meshes{};
    Mesh _particleMesh;
    GLuint _instanceBuffer = 0;
    GLuint _instanceTexture = 0;
    GLint _maxTexels = 0;
    GLuint _skyVao = 0;
    GLuint _skyBuffer = 0;
    std::vector<float> _upload;
    std::vector<int> _batches;           // of each collected shape
    std::array<std::size_t, batchCount + 1> _starts{};  // of each solid batch in the upload
    std::size_t _blendedFirst = 0;
    std::size_t _shapesKept = 0;         // instances that fit in the upload
    std::size_t _particleTexel = 0;      // where the particles start in the upload
    std::size_t _particleCount = 0;
    bool _warnedFull = false;
    float _viewportHeight = 0.0f;
    int _drawCalls = 0;
    std::size_t _triangles = 0;
};

}  // namespace frontend
