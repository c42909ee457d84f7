/*
 * Draws a world scene with OpenGL: sky, solid shapes, blended shapes and sprites, then particles.
 * For each frame with a camera, upload packs the instances into one buffer texture and works out
 * the batch ranges, and the draw steps after it only read those ranges. Meshes hold many copies of
 * their shape in one vertex buffer, so a single instance of a mesh places many objects, and the
 * vertex shaders find an object's data from the instance and copy numbers. The order within draw
 * matters, because the steps rely on depth, blend and uniform state set by the ones before.
 */
#include "frontend/world_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/log.h"
#include "engine/math/quaternion.h"
#include "frontend/primitive_mesh.h"
#include "frontend/texture_cache.h"
#include "frontend/world_scene.h"

namespace frontend {
namespace {

// What the vertex shaders share: the camera and turning a vector by a quaternion.
const std::string cameraUniforms = R"(uniform vec3 uCameraPosition;
uniform vec4 uCameraInverse;
uniform mat4 uProjection;
)";
// Rotates by cross products instead of building a matrix. It holds for unit quaternions only.
const std::string rotateByQuaternion = R"(vec3 rotate(vec4 q, vec3 v) {
    vec3 t = 2.0 * cross(q.xyz, v);
    return v + q.w * t + cross(q.xyz, t);
}
)";

// An object takes five texels: position, rotation, scale, colour and emission, in the order upload
// writes them, so the 5 must agree with shapeTexels. With uFirst 10 and 4 copies, copy 3 of
// instance 2 is object 10 + 2 * 4 + 3 = 21 and starts at texel 105. Normals are divided by the
// scale so they stay square to a stretched surface; an axis scaled to 0 counts as 1 there to avoid
// dividing by zero.
const std::string shapeVertex = std::string(R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in int aCopy;
uniform samplerBuffer uInstances;
uniform int uFirst;
uniform int uCopies;
)") + cameraUniforms + R"(uniform vec2 uUvScale;
uniform vec2 uUvOffset;
out vec3 vNormal;
out vec4 vColor;
out vec4 vEmission;
out vec2 vUv;
)" + rotateByQuaternion + R"(void main() {
    int at = (uFirst + gl_InstanceID * uCopies + aCopy) * 5;
    vec3 position = texelFetch(uInstances, at).xyz;
    vec4 rotation = texelFetch(uInstances, at + 1);
    vec3 scale = texelFetch(uInstances, at + 2).xyz;
    vec3 world = position + rotate(rotation, aPosition * scale);
    gl_Position = uProjection * vec4(rotate(uCameraInverse, world - uCameraPosition), 1.0);
    vec3 s = vec3(scale.x == 0.0 ? 1.0 : scale.x, scale.y == 0.0 ? 1.0 : scale.y, scale.z == 0.0 ? 1.0 : scale.z);
    vNormal = rotate(rotation, aNormal / s);
    vColor = texelFetch(uInstances, at + 3);
    vEmission = texelFetch(uInstances, at + 4);
    vUv = aUv * uUvScale + uUvOffset;
}
)";

// The fourth emission component is the lit switch. Lit shapes range from 0.45, facing away from
// the light, to 1, facing it; unlit ones keep their full colour. Emission is added after the
// light, so it does not darken on the far side. Nearly clear texels are discarded.
const char* shapeFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec4 vEmission;
in vec2 vUv;
uniform vec3 uLight;
uniform int uTextured;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 base = vColor;
    if (uTextured != 0) {
        base *= texture(uTexture, vUv);
        if (base.a < 0.004) discard;
    }
    float light = 1.0;
    if (vEmission.w > 0.5) light = 0.45 + 0.55 * max(dot(normalize(vNormal), uLight), 0.0);
    fragColor = vec4(base.rgb * light + vEmission.rgb, base.a);
}
)";

// Positions are already in clip space: y = -1 gives the bottom colour, y = 1 the top one, and the
// rest is blended between.
const char* skyVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 vColor;
void main() {
    vColor = mix(uBottom, uTop, aPosition.y * 0.5 + 0.5);
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

const char* skyFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor.rgb, 1.0); }
)";

// uFirst counts texels here: the particles follow the shapes in the frame's upload.
const std::string particleVertex = std::string(R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in int aCopy;
uniform samplerBuffer uInstances;
uniform int uFirst;
uniform int uCopies;
)") + cameraUniforms + R"(out vec4 vColor;
out vec2 vCorner;
)" + rotateByQuaternion + R"(void main() {
    int at = uFirst + (gl_InstanceID * uCopies + aCopy) * 2;
    vec4 positionSize = texelFetch(uInstances, at);
    vec3 view = rotate(uCameraInverse, positionSize.xyz - uCameraPosition) + vec3(aPosition.xy * positionSize.w, 0.0);
    gl_Position = uProjection * vec4(view, 1.0);
    vColor = texelFetch(uInstances, at + 1);
    vCorner = aPosition.xy;
}
)";

// Makes a round, soft dot from the square. The quad reaches 0.5 from its centre, so the dot is
// full up to 0.3, fades out by 0.5 and never shows the square's edges.
const char* particleFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vCorner;
out vec4 fragColor;
void main() {
    float edge = 1.0 - smoothstep(0.3, 0.5, length(vCorner));
    if (edge <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

// Vertices per mesh of copies: enough that an instance places many small objects, few enough
// that the copies of the finest sphere stay a small buffer.
constexpr std::size_t verticesPerCopies = 8192;
// Keeps very small meshes from being copied into the hundreds beyond this.
constexpr int mostCopies = 256;

// One vertex as the buffer holds it; makeMesh describes these fields to OpenGL by offset, at the
// locations the vertex shaders declare.
struct CopyVertex {
    float position[3];
    float normal[3];
    float uv[2];
    // Which copy in the mesh this vertex belongs to, from 0. The shaders add it to the instance's
    // first object.
    GLint copy;
};

engine::Quaternion inverse(engine::Quaternion q) { return engine::Quaternion::inverse(q); }

}  // namespace

// A mesh of 500 vertices gets 8192 / 500 = 16 copies, one of 4 would get 2048 and is held to 256,
// and one above 8192 still gets 1. An empty mesh is caught first, as it would divide by zero.
int WorldRenderer::copiesFor(std::size_t vertexCount) {
    if (vertexCount == 0) return 1;
    return static_cast<int>(std::clamp<std::size_t>(verticesPerCopies / vertexCount, 1, mostCopies));
}

// Reduces the vertices where it can, repeats the mesh in one pair of buffers and records the
// vertex layout in its array object. The caller owns the OpenGL objects in the result.
WorldRenderer::Mesh WorldRenderer::makeMesh(const PrimitiveMesh& mesh, bool textured) {
    Mesh m;
    std::vector<PrimitiveMesh::Vertex> vertices;
    std::vector<std::uint16_t> indices;
    if (textured) {
        vertices = mesh.vertices();
        indices = mesh.indices();
    } else {
        // Without a texture, the copies a seam or a pole keeps for its texture coordinates are one
        // vertex: fewer to shade.
        std::map<std::array<long, 6>, std::uint16_t> seen;
        auto q = [](float f) { return std::lround(f * 1e5f); };  // a pole's normals differ in rounding only
        for (std::uint16_t i : mesh.indices()) {
            const auto& v = mesh.vertices()[i];
            // The normal is part of the key, so corners on a hard edge keep a vertex for each
            // face. UVs are not: a merged vertex keeps those of the first one met.
            const std::array<long, 6> key{q(v.position.x), q(v.position.y), q(v.position.z), q(v.normal.x), q(v.normal.y), q(v.normal.z)};
            // The size before the push is the index a new vertex will get; for a key already seen
            // the stored index stays.
            auto [it, added] = seen.try_emplace(key, static_cast<std::uint16_t>(vertices.size()));
            if (added) vertices.push_back(v);
            indices.push_back(it->second);
        }
    }
    m.copies = copiesFor(vertices.size());
    m.indexCount = static_cast<GLsizei>(indices.size());
    std::vector<CopyVertex> copyVertices;
    std::vector<GLuint> copyIndices;
    copyVertices.reserve(vertices.size() * static_cast<std::size_t>(m.copies));
    copyIndices.reserve(indices.size() * static_cast<std::size_t>(m.copies));
    for (int c = 0; c < m.copies; ++c) {
        // Indices are moved past the copies before them: with 24 vertices, copy 2 starts at 48.
        // Copies lie one after another in the index buffer, so drawing its first part draws whole
        // copies, which drawCopies counts on.
        const auto offset = static_cast<GLuint>(copyVertices.size());
        for (const auto& v : vertices) {
            copyVertices.push_back({{v.position.x, v.position.y, v.position.z}, {v.normal.x, v.normal.y, v.normal.z}, {v.uv.x, v.uv.y}, c});
        }
        for (std::uint16_t i : indices) copyIndices.push_back(offset + i);
    }
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(copyVertices.size() * sizeof(CopyVertex)), copyVertices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = sizeof(CopyVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(CopyVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(CopyVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(CopyVertex, uv)));
    glEnableVertexAttribArray(3);
    // The integer form is needed because the shader declares an int; the plain call would hand it
    // over as a float.
    glVertexAttribIPointer(3, 1, GL_INT, stride, reinterpret_cast<void*>(offsetof(CopyVertex, copy)));
    glGenBuffers(1, &m.indices);
    // This binding is stored in the vertex array, so it is made while the array is bound and not
    // undone before the array is released.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(copyIndices.size() * sizeof(GLuint)), copyIndices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    return m;
}

WorldRenderer::WorldRenderer()
    : _shapeProgram("shape", shapeVertex.c_str(), shapeFragment),
      _skyProgram("sky", skyVertex, skyFragment),
      _particleProgram("particle", particleVertex.c_str(), particleFragment) {
    // Locations are fixed once a program is linked, so the draw steps can use these without asking
    // by name again.
    auto locate = [](const ShaderProgram& p, Uniforms& u) {
        u.cameraPosition = p.uniform("uCameraPosition");
        u.cameraInverse = p.uniform("uCameraInverse");
        u.projection = p.uniform("uProjection");
        u.instances = p.uniform("uInstances");
        u.first = p.uniform("uFirst");
        u.copies = p.uniform("uCopies");
        u.light = p.uniform("uLight");
        u.textured = p.uniform("uTextured");
        u.texture = p.uniform("uTexture");
        u.uvScale = p.uniform("uUvScale");
        u.uvOffset = p.uniform("uUvOffset");
    };
    locate(_shapeProgram, _shape);
    locate(_particleProgram, _particle);

    for (std::size_t k = 0; k < _meshes.size(); ++k) {
        // Meshes are numbered shape * levels + level. batchOf builds its batch numbers on the same
        // order, so the two must change together.
        const auto shape = static_cast<engine::PrimitiveShape>(k / levels);
        // Quads carry the sprites, the only textured shapes.
        _meshes[k] = makeMesh(PrimitiveMesh::make(shape, static_cast<int>(k % levels)), shape == engine::PrimitiveShape::Quad);
    }
    // A particle is a quad whose corners sit half its size out.
    _particleMesh = makeMesh(PrimitiveMesh::make(engine::PrimitiveShape::Quad), false);

    glGenBuffers(1, &_instanceBuffer);
    glBindBuffer(GL_TEXTURE_BUFFER, _instanceBuffer);
    // One texel of four floats to begin with; upload gives the buffer its real size each time.
    glBufferData(GL_TEXTURE_BUFFER, 16, nullptr, GL_STREAM_DRAW);
    glGenTextures(1, &_instanceTexture);
    glBindTexture(GL_TEXTURE_BUFFER, _instanceTexture);
    glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, _instanceBuffer);
    glBindTexture(GL_TEXTURE_BUFFER, 0);
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
    // The most texels a buffer texture may hold here, which upload uses as its limit.
    glGetIntegerv(GL_MAX_TEXTURE_BUFFER_SIZE, &_maxTexels);

    // Two triangles that cover the whole of clip space.
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &_skyVao);
    glBindVertexArray(_skyVao);
    glGenBuffers(1, &_skyBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _skyBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
}

// Needs the OpenGL context still current. Names that are 0 are ignored by the delete calls.
WorldRenderer::~WorldRenderer() {
    auto release = [](Mesh& m) {
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
        glDeleteVertexArrays(1, &m.vao);
    };
    for (Mesh& m : _meshes) release(m);
    release(_particleMesh);
    glDeleteTextures(1, &_instanceTexture);
    const GLuint buffers[] = {_instanceBuffer, _skyBuffer};
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &_skyVao);
}

// Needs a current context. Depth test, culling, blending and scissor are set here as the steps
// need them. Blending is left on after a world is drawn, so code that follows must set its own.
void WorldRenderer::draw(const WorldScene& scene, std::array<int, 4> viewport, TextureCache& textures) {
    _drawCalls = 0;
    _triangles = 0;
    _viewportHeight = static_cast<float>(viewport[3]);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    // glClear ignores the viewport but obeys the scissor, so without this the sky's clears would
    // reach beyond the viewport.
    glScissor(viewport[0], viewport[1], viewport[2], viewport[3]);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    drawSky(scene);
    if (scene.camera() && valid()) {
        // Must come before the draw steps, which read the batches, ranges and counts it works out.
        upload(scene);
        // Instances sit on unit 1 for the whole frame, leaving unit 0 free for sprite textures.
        // setCamera points the sampler at the same unit.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_BUFFER, _instanceTexture);
        glActiveTexture(GL_TEXTURE0);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        drawShapes(scene);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the target's coverage stays right: half-clear over
        // solid gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended things are still hidden by solid ones in front, but write no depth, so they do
        // not cut holes into each other.
        glDepthMask(GL_FALSE);
        drawBlended(scene, textures);
        drawParticles(scene);
        // Clearing depth obeys this mask, so leaving it off would keep the next frame's clear from
        // working.
        glDepthMask(GL_TRUE);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_BUFFER, 0);
        glActiveTexture(GL_TEXTURE0);
    }
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_SCISSOR_TEST);
}

// Clears depth for the frame and covers the viewport, in black if there is no camera. The depth
// test is off, so the sky leaves the cleared depth as it is.
void WorldRenderer::drawSky(const WorldScene& scene) {
    glDisable(GL_DEPTH_TEST);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    const engine::Color top = scene.camera() ? scene.camera()->skyTop : engine::Color::black();
    const engine::Color bottom = scene.camera() ? scene.camera()->skyBottom : engine::Color::black();
    // One colour needs only a clear, which also serves, with the top colour, when the sky program
    // cannot be used.
    if (top == bottom || !_skyProgram.valid()) {
        glClearColor(top.r, top.g, top.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    _skyProgram.use();
    glUniform4f(_skyProgram.uniform("uTop"), top.r, top.g, top.b, top.a);
    glUniform4f(_skyProgram.uniform("uBottom"), bottom.r, bottom.g, bottom.b, bottom.a);
    glBindVertexArray(_skyVao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    ++_drawCalls;
}

// The program that u belongs to must be in use, since uniforms go to the current one, and the
// scene must have a camera.
void WorldRenderer::setCamera(const Uniforms& u, const WorldScene& scene) const {
    const CameraView& view = *scene.camera();
    glUniform3f(u.cameraPosition, view.position.x, view.position.y, view.position.z);
    // The inverse rotation takes an offset from the camera in world axes into the camera's own
    // axes.
    const engine::Quaternion inv = inverse(view.rotation);
    glUniform4f(u.cameraInverse, inv.x, inv.y, inv.z, inv.w);
    const auto projection = view.projection();
    glUniformMatrix4fv(u.projection, 1, GL_FALSE, projection.data());
    glUniform1i(u.instances, 1);
}

// Gives the batch a shape is drawn in, from its form, its detail at the present size on screen,
// and whether it is mirrored.
int WorldRenderer::batchOf(const WorldScene& scene, std::size_t index) const {
    const auto& s = scene.shapes()[index];
    const CameraView& view = *scene.camera();
    // Round shapes are one unit across before their scale.
    const float unit = std::max({std::fabs(s.scale.x), std::fabs(s.scale.y), std::fabs(s.scale.z)});
    // Estimated pixels across: a shape 2 units wide where 1080 pixels show 20 units is 2 / 20 *
    // 1080 = 108. Depth is held at the near plane or beyond, so a shape around or behind the
    // camera does not give a zero or negative size.
    const float across = unit / view.unitsPerViewportHeight(std::max(s.depth, view.nearClip)) * _viewportHeight;
    const int level = PrimitiveMesh::detailFor(s.shape, across);
    // The lowest bit is the mirroring and the rest the mesh number: mesh 7 mirrored is batch 15,
    // and drawBatch gets 7 and 1 back from it.
    return (static_cast<int>(s.shape) * levels + level) * 2 + (s.mirrored ? 1 : 0);
}

void WorldRenderer::upload(const WorldScene& scene) {
    // One buffer for the frame: the solid shapes grouped by batch, the blended ones in their
    // drawing order, then the particles.
    const auto& shapes = scene.shapes();
    // Every shape gets its batch, blended ones too, because drawBlended joins runs by it.
    _batches.resize(shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) _batches[i] = batchOf(scene, i);
    _starts.fill(0);
    // A counting sort. Counts go one place up so that the running sum turns them into starts:
    // counts 2, 0, 3 become 0, 2, 2, 5. Batch k then fills the slots from _starts[k] up to
    // _starts[k + 1], and the last entry is the number of solid shapes.
    for (std::size_t i : scene.opaque()) ++_starts[static_cast<std::size_t>(_batches[i]) + 1];
    for (std::size_t k = 1; k < _starts.size(); ++k) _starts[k] += _starts[k - 1];
    _blendedFirst = _starts.back();
    const std::size_t instanceCount = _blendedFirst + scene.blended().size();
    // Past what this driver's buffer textures hold, the particles are left out first, then the
    // last shapes.
    const std::size_t room = _maxTexels > 0 ? static_cast<std::size_t>(_maxTexels) : SIZE_MAX;
    // With room for 1002 texels and 300 shapes of 5, 200 shapes are kept and take 1000 texels, and
    // the 2 left over hold one particle.
    _shapesKept = std::min(instanceCount, room / shapeTexels);
    _particleTexel = _shapesKept * shapeTexels;
    _particleCount = std::min(scene.particles().size(), (room - _particleTexel) / particleTexels);
    // Warned once per renderer, not once per frame.
    if ((_shapesKept < instanceCount || _particleCount < scene.particles().size()) && !_warnedFull) {
        engine::Log::warning("The world has more to draw than this OpenGL takes in one frame; some of it is left out");
        _warnedFull = true;
    }
    const std::size_t texels = _particleTexel + _particleCount * particleTexels;
    // Each texel is four floats.
    _upload.assign(texels * 4, 0.0f);

    auto put = [this](std::size_t slot, engine::Vector3 p, engine::Quaternion q, engine::Vector3 s, engine::Color c,
                      engine::Color emission, bool lit) {
        // Slots past the limit are dropped. Blended things have the highest slots, so they go
        // before solid ones.
        if (slot >= _shapesKept) return;
        float* out = _upload.data() + slot * shapeTexels * 4;
        const float values[shapeTexels * 4] = {p.x, p.y, p.z, 0, q.x, q.y, q.z, q.w, s.x, s.y, s.z, 0, c.r, c.g, c.b, c.a,
                                               emission.r, emission.g, emission.b, lit ? 1.0f : 0.0f};
        std::copy(std::begin(values), std::end(values), out);
    };
    // A running copy of the starts, moved on as slots are filled. _starts itself must stay as it
    // is for drawShapes.
    std::array<std::size_t, batchCount> next{};
    std::copy_n(_starts.begin(), batchCount, next.begin());
    for (std::size_t i : scene.opaque()) {
        const auto& s = shapes[i];
        put(next[static_cast<std::size_t>(_batches[i])]++, s.position, s.rotation, s.scale, s.color, s.emission, s.lit);
    }
    // Blended things keep the scene's order, since sorting them by batch would change what is
    // drawn over what.
    std::size_t slot = _blendedFirst;
    for (const auto& b : scene.blended()) {
        if (b.isSprite) {
            const auto& sp = scene.sprites()[b.index];
            // Sprites use the shapes' layout with no emission and unlit, so one program draws
            // both.
            put(slot++, sp.position, sp.rotation, sp.scale, sp.color, engine::Color::clear(), false);
        } else {
            const auto& s = shapes[b.index];
            put(slot++, s.position, s.rotation, s.scale, s.color, s.emission, s.lit);
        }
    }
    // Particles begin right after the last kept shape, at the texel drawCopies starts from.
    float* out = _upload.data() + _particleTexel * 4;
    for (std::size_t i = 0; i < _particleCount; ++i) {
        const auto& p = scene.particles()[i];
        const float values[particleTexels * 4] = {p.position.x, p.position.y, p.position.z, p.size,
                                                  p.color.r,    p.color.g,    p.color.b,    p.color.a};
        out = std::copy(std::begin(values), std::end(values), out);
    }

    glBindBuffer(GL_TEXTURE_BUFFER, _instanceBuffer);
    // At least one texel, so that an empty world does not ask for a buffer of no size.
    const auto bytes = static_cast<GLsizeiptr>(std::max<std::size_t>(_upload.size(), 4) * sizeof(float));
    // Passing no data gives the buffer fresh storage, so the driver need not wait for draws still
    // reading the old contents. The buffer texture stays attached and sees the new storage.
    glBufferData(GL_TEXTURE_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    if (!_upload.empty()) glBufferSubData(GL_TEXTURE_BUFFER, 0, static_cast<GLsizeiptr>(_upload.size() * sizeof(float)), _upload.data());
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
}

// Draws count objects from first on. Each instance places as many objects as the mesh has copies,
// and what is left over takes a second draw with part of the mesh. For 1000 objects and 256 copies
// that is 3 instances for 768, then 232 copies starting at object 768.
void WorldRenderer::drawCopies(const Mesh& m, const Uniforms& u, std::size_t first, std::size_t count) {
    if (count == 0 || !m.vao) return;
    glBindVertexArray(m.vao);
    glUniform1i(u.copies, m.copies);
    const auto copies = static_cast<std::size_t>(m.copies);
    const std::size_t whole = count / copies;
    const std::size_t rest = count % copies;
    // uFirst counts instances for the shapes; for the particles it is the texel they start at.
    const bool inTexels = &u == &_particle;
    // Particles have two texels each and start at _particleTexel, so item 10 is 20 texels past it;
    // shapes are passed on by number, as their shader multiplies.
    auto firstAt = [&](std::size_t item) {
        return static_cast<GLint>(inTexels ? _particleTexel + item * particleTexels : item);
    };
    if (whole > 0) {
        glUniform1i(u.first, firstAt(first));
        glDrawElementsInstanced(GL_TRIANGLES, m.indexCount * m.copies, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(whole));
        ++_drawCalls;
        _triangles += whole * copies * static_cast<std::size_t>(m.indexCount / 3);
    }
    if (rest > 0) {
        glUniform1i(u.first, firstAt(first + whole * copies));
        // Without instancing gl_InstanceID is 0, so the copy number alone picks the object.
        glDrawElements(GL_TRIANGLES, m.indexCount * static_cast<GLsizei>(rest), GL_UNSIGNED_INT, nullptr);
        ++_drawCalls;
        _triangles += rest * static_cast<std::size_t>(m.indexCount / 3);
    }
}

void WorldRenderer::drawBatch(int batch, std::size_t first, std::size_t count) {
    // A mirrored scale reverses the winding of the triangles, so the front is switched with it;
    // otherwise culling would remove the near side.
    glFrontFace(batch % 2 ? GL_CCW : GL_CW);
    drawCopies(_meshes[static_cast<std::size_t>(batch / 2)], _shape, first, count);
}

void WorldRenderer::drawShapes(const WorldScene& scene) {
    _shapeProgram.use();
    setCamera(_shape, scene);
    // The shader compares normals with the way toward the light, which is the reverse of the way
    // it shines.
    const engine::Vector3 towardLight = -(engine::Quaternion::euler(50.0f, -30.0f, 0.0f) * engine::Vector3::forward());
    glUniform3f(_shape.light, towardLight.x, towardLight.y, towardLight.z);
    // Untextured with plain UVs is the state drawBlended counts on for its shapes and restores
    // after each sprite.
    glUniform1i(_shape.textured, 0);
    glUniform1i(_shape.texture, 0);
    glUniform2f(_shape.uvScale, 1.0f, 1.0f);
    glUniform2f(_shape.uvOffset, 0.0f, 0.0f);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (int k = 0; k < batchCount; ++k) {
        const auto at = static_cast<std::size_t>(k);
        // Both ends are held to what was uploaded, so a batch past the limit becomes an empty
        // range and draws nothing.
        const std::size_t first = std::min(_starts[at], _shapesKept), end = std::min(_starts[at + 1], _shapesKept);
        drawBatch(k, first, end - first);
    }
}

// Goes through the blended things in order. Camera and light are still set from drawShapes, as
// uniforms stay with their program.
void WorldRenderer::drawBlended(const WorldScene& scene, TextureCache& textures) {
    const auto& blended = scene.blended();
    // How many blended things were uploaded: starts of 100 with 130 kept leave 30. With only 80
    // kept the min makes it 0, where plain unsigned subtraction would wrap round.
    const std::size_t kept = _shapesKept - std::min(_blendedFirst, _shapesKept);
    const int quad = static_cast<int>(engine::PrimitiveShape::Quad);
    _shapeProgram.use();
    std::size_t i = 0;
    while (i < kept) {
        if (blended[i].isSprite) {
            const auto& sp = scene.sprites()[blended[i].index];
            const TextureCache::Texture* texture = textures.get(sp.sprite);
            _shapeProgram.use();
            // A sprite without a texture is drawn as a plain quad in its colour.
            glUniform1i(_shape.textured, texture ? 1 : 0);
            if (texture) {
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, texture->id);
            }
            // Images are stored top row first; the quad's v runs up.
            glUniform2f(_shape.uvScale, sp.flipX ? -1.0f : 1.0f, sp.flipY ? 1.0f : -1.0f);
            // Together with the scale, an unflipped sprite gets v' = 1 - v, and flipping x gives
            // u' = 1 - u, so coordinates stay within 0 to 1.
            glUniform2f(_shape.uvOffset, sp.flipX ? 1.0f : 0.0f, sp.flipY ? 0.0f : 1.0f);
            // Sprites are seen from both sides, so neither may be culled.
            glDisable(GL_CULL_FACE);
            // The quad's mesh at level 0, unmirrored, which was built with its texture coordinates
            // intact.
            drawBatch(quad * levels * 2, _blendedFirst + i, 1);
            glEnable(GL_CULL_FACE);
            glUniform1i(_shape.textured, 0);
            glUniform2f(_shape.uvScale, 1.0f, 1.0f);
            glUniform2f(_shape.uvOffset, 0.0f, 0.0f);
            ++i;
            continue;
        }
        // A run of one batch goes in one draw; the order within it is kept.
        const int batch = _batches[blended[i].index];
        std::size_t j = i + 1;
        while (j < kept && !blended[j].isSprite && _batches[blended[j].index] == batch) ++j;
        drawBatch(batch, _blendedFirst + i, j - i);
        i = j;
    }
}

void WorldRenderer::drawParticles(const WorldScene& scene) {
    if (_particleCount == 0) return;
    _particleProgram.use();
    setCamera(_particle, scene);
    // The last batch may have left either winding as the front, so culling could remove the
    // particles.
    glDisable(GL_CULL_FACE);
    // Starts at 0 because drawCopies adds the particles' place in the buffer itself.
    drawCopies(_particleMesh, _particle, 0, _particleCount);
}

}  // namespace frontend
