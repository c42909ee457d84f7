#include "frontend/world_renderer.h"

#include <cstddef>

#include "engine/quaternion.h"
#include "frontend/primitive_mesh.h"
#include "frontend/texture_cache.h"
#include "frontend/world_scene.h"

namespace frontend {
namespace {

const char* shapeVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 iPosition;
layout(location = 4) in vec4 iRotation;
layout(location = 5) in vec3 iScale;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iEmission;
uniform vec3 uCameraPosition;
uniform vec4 uCameraInverse;
uniform mat4 uProjection;
uniform vec2 uUvScale;
uniform vec2 uUvOffset;
out vec3 vNormal;
out vec4 vColor;
out vec4 vEmission;
out vec2 vUv;
vec3 rotate(vec4 q, vec3 v) {
    vec3 t = 2.0 * cross(q.xyz, v);
    return v + q.w * t + cross(q.xyz, t);
}
void main() {
    vec3 world = iPosition + rotate(iRotation, aPosition * iScale);
    gl_Position = uProjection * vec4(rotate(uCameraInverse, world - uCameraPosition), 1.0);
    vec3 s = vec3(iScale.x == 0.0 ? 1.0 : iScale.x, iScale.y == 0.0 ? 1.0 : iScale.y, iScale.z == 0.0 ? 1.0 : iScale.z);
    vNormal = rotate(iRotation, aNormal / s);
    vColor = iColor;
    vEmission = iEmission;
    vUv = aUv * uUvScale + uUvOffset;
}
)";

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

const char* particleVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColor;
uniform vec3 uCameraPosition;
uniform vec4 uCameraInverse;
uniform mat4 uProjection;
out vec4 vColor;
out vec2 vCorner;
vec3 rotate(vec4 q, vec3 v) {
    vec3 t = 2.0 * cross(q.xyz, v);
    return v + q.w * t + cross(q.xyz, t);
}
void main() {
    vec3 view = rotate(uCameraInverse, iPositionSize.xyz - uCameraPosition) + vec3(aCorner * iPositionSize.w, 0.0);
    gl_Position = uProjection * vec4(view, 1.0);
    vColor = iColor;
    vCorner = aCorner;
}
)";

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

engine::Quaternion inverse(engine::Quaternion q) { return engine::Quaternion::inverse(q); }

void fill(float* out, engine::Vector3 v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
void fill(float* out, engine::Quaternion q) {
    out[0] = q.x;
    out[1] = q.y;
    out[2] = q.z;
    out[3] = q.w;
}
void fill(float* out, engine::Color c) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

}  // namespace

WorldRenderer::WorldRenderer()
    : _shapeProgram("shape", shapeVertex, shapeFragment),
      _skyProgram("sky", skyVertex, skyFragment),
      _particleProgram("particle", particleVertex, particleFragment) {
    glGenBuffers(1, &_instanceBuffer);
    for (int s = 0; s < shapeCount; ++s) {
        const PrimitiveMesh mesh = PrimitiveMesh::make(static_cast<engine::PrimitiveShape>(s));
        Mesh& m = _meshes[static_cast<std::size_t>(s)];
        glGenVertexArrays(1, &m.vao);
        glBindVertexArray(m.vao);
        glGenBuffers(1, &m.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(PrimitiveMesh::Vertex)),
                     mesh.vertices().data(), GL_STATIC_DRAW);
        const GLsizei stride = sizeof(PrimitiveMesh::Vertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PrimitiveMesh::Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PrimitiveMesh::Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PrimitiveMesh::Vertex, uv)));
        glGenBuffers(1, &m.indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint16_t)),
                     mesh.indices().data(), GL_STATIC_DRAW);
        m.indexCount = static_cast<GLsizei>(mesh.indices().size());
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        for (GLuint a = 3; a <= 7; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    }

    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &_skyVao);
    glBindVertexArray(_skyVao);
    glGenBuffers(1, &_skyBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _skyBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

    float halves[12];
    for (int i = 0; i < 12; ++i) halves[i] = corners[i] * 0.5f;
    glGenVertexArrays(1, &_particleVao);
    glBindVertexArray(_particleVao);
    glGenBuffers(1, &_particleCorners);
    glBindBuffer(GL_ARRAY_BUFFER, _particleCorners);
    glBufferData(GL_ARRAY_BUFFER, sizeof halves, halves, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &_particleBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _particleBuffer);
    for (GLuint a = 1; a <= 2; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
        glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>((a - 1) * 4 * sizeof(float)));
    }
    glBindVertexArray(0);
}

WorldRenderer::~WorldRenderer() {
    for (Mesh& m : _meshes) {
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
        glDeleteVertexArrays(1, &m.vao);
    }
    const GLuint buffers[] = {_instanceBuffer, _skyBuffer, _particleCorners, _particleBuffer};
    glDeleteBuffers(4, buffers);
    const GLuint arrays[] = {_skyVao, _particleVao};
    glDeleteVertexArrays(2, arrays);
}

void WorldRenderer::draw(const WorldScene& scene, std::array<int, 4> viewport, TextureCache& textures) {
    _drawCalls = 0;
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glScissor(viewport[0], viewport[1], viewport[2], viewport[3]);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    drawSky(scene);
    if (scene.camera() && valid()) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        drawShapes(scene);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        drawBlended(scene, textures);
        drawParticles(scene);
        glDepthMask(GL_TRUE);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
    }
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_SCISSOR_TEST);
}

void WorldRenderer::drawSky(const WorldScene& scene) {
    glDisable(GL_DEPTH_TEST);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    const engine::Color top = scene.camera() ? scene.camera()->skyTop : engine::Color::black();
    const engine::Color bottom = scene.camera() ? scene.camera()->skyBottom : engine::Color::black();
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

void WorldRenderer::setCamera(const ShaderProgram& program, const WorldScene& scene) const {
    const CameraView& view = *scene.camera();
    program.use();
    glUniform3f(program.uniform("uCameraPosition"), view.position.x, view.position.y, view.position.z);
    const engine::Quaternion inv = inverse(view.rotation);
    glUniform4f(program.uniform("uCameraInverse"), inv.x, inv.y, inv.z, inv.w);
    const auto projection = view.projection();
    glUniformMatrix4fv(program.uniform("uProjection"), 1, GL_FALSE, projection.data());
}

void WorldRenderer::bindInstanceAttributes(std::size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const GLsizei stride = sizeof(Instance);
    const std::size_t base = first * sizeof(Instance);
    auto at = [&](std::size_t offset) { return reinterpret_cast<void*>(base + offset); };
    glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, position)));
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, rotation)));
    glVertexAttribPointer(5, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, scale)));
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, color)));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, emission)));
}

void WorldRenderer::drawInstances(int shape, std::size_t first, std::size_t count, bool mirrored) {
    if (count == 0) return;
    const Mesh& m = _meshes[static_cast<std::size_t>(shape)];
    glBindVertexArray(m.vao);
    bindInstanceAttributes(first);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
    ++_drawCalls;
}

void WorldRenderer::drawShapes(const WorldScene& scene) {
    // Every instance of the frame goes up in one buffer: the solid ones grouped by shape and
    // facing, then the blended ones in their drawing order.
    const auto& shapes = scene.shapes();
    std::array<std::size_t, shapeCount * 2 + 1> starts{};
    for (std::size_t i : scene.opaque()) {
        ++starts[static_cast<std::size_t>(shapes[i].shape) * 2 + (shapes[i].mirrored ? 1 : 0) + 1];
    }
    for (std::size_t k = 1; k < starts.size(); ++k) starts[k] += starts[k - 1];
    const std::size_t opaqueCount = starts.back();
    _instances.resize(opaqueCount + scene.blended().size());
    auto put = [&](std::size_t slot, engine::Vector3 p, engine::Quaternion q, engine::Vector3 s, engine::Color c,
                   engine::Color emission, bool lit) {
        Instance& in = _instances[slot];
        fill(in.position, p);
        fill(in.rotation, q);
        fill(in.scale, s);
        fill(in.color, c);
        fill(in.emission, engine::Color{emission.r, emission.g, emission.b, lit ? 1.0f : 0.0f});
    };
    std::array<std::size_t, shapeCount * 2> next{};
    for (std::size_t k = 0; k < next.size(); ++k) next[k] = starts[k];
    for (std::size_t i : scene.opaque()) {
        const auto& s = shapes[i];
        put(next[static_cast<std::size_t>(s.shape) * 2 + (s.mirrored ? 1 : 0)]++, s.position, s.rotation, s.scale, s.color,
            s.emission, s.lit);
    }
    std::size_t slot = opaqueCount;
    for (const auto& b : scene.blended()) {
        if (b.isSprite) {
            const auto& sp = scene.sprites()[b.index];
            put(slot++, sp.position, sp.rotation, sp.scale, sp.color, engine::Color::clear(), false);
        } else {
            const auto& s = shapes[b.index];
            put(slot++, s.position, s.rotation, s.scale, s.color, s.emission, s.lit);
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(Instance)), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(_instances.size() * sizeof(Instance)), _instances.data());

    setCamera(_shapeProgram, scene);
    const engine::Vector3 towardLight = -(engine::Quaternion::euler(50.0f, -30.0f, 0.0f) * engine::Vector3::forward());
    glUniform3f(_shapeProgram.uniform("uLight"), towardLight.x, towardLight.y, towardLight.z);
    glUniform1i(_shapeProgram.uniform("uTextured"), 0);
    glUniform1i(_shapeProgram.uniform("uTexture"), 0);
    glUniform2f(_shapeProgram.uniform("uUvScale"), 1.0f, 1.0f);
    glUniform2f(_shapeProgram.uniform("uUvOffset"), 0.0f, 0.0f);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (int shape = 0; shape < shapeCount; ++shape) {
        for (int mirrored = 0; mirrored < 2; ++mirrored) {
            const std::size_t k = static_cast<std::size_t>(shape * 2 + mirrored);
            drawInstances(shape, starts[k], starts[k + 1] - starts[k], mirrored != 0);
        }
    }
}

void WorldRenderer::drawBlended(const WorldScene& scene, TextureCache& textures) {
    const auto& blended = scene.blended();
    const std::size_t base = _instances.size() - blended.size();
    const int quad = static_cast<int>(engine::PrimitiveShape::Quad);
    std::size_t i = 0;
    while (i < blended.size()) {
        if (blended[i].isSprite) {
            const auto& sp = scene.sprites()[blended[i].index];
            const TextureCache::Texture* texture = textures.get(sp.sprite);
            _shapeProgram.use();
            glUniform1i(_shapeProgram.uniform("uTextured"), texture ? 1 : 0);
            if (texture) {
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, texture->id);
            }
            // Images are stored top row first; the quad's v runs up.
            glUniform2f(_shapeProgram.uniform("uUvScale"), sp.flipX ? -1.0f : 1.0f, sp.flipY ? 1.0f : -1.0f);
            glUniform2f(_shapeProgram.uniform("uUvOffset"), sp.flipX ? 1.0f : 0.0f, sp.flipY ? 0.0f : 1.0f);
            glDisable(GL_CULL_FACE);
            drawInstances(quad, base + i, 1, false);
            glEnable(GL_CULL_FACE);
            glUniform1i(_shapeProgram.uniform("uTextured"), 0);
            glUniform2f(_shapeProgram.uniform("uUvScale"), 1.0f, 1.0f);
            glUniform2f(_shapeProgram.uniform("uUvOffset"), 0.0f, 0.0f);
            ++i;
            continue;
        }
        // A run of the same shape and facing goes in one draw; the order within it is kept.
        const auto& first = scene.shapes()[blended[i].index];
        std::size_t j = i + 1;
        while (j < blended.size() && !blended[j].isSprite && scene.shapes()[blended[j].index].shape == first.shape &&
               scene.shapes()[blended[j].index].mirrored == first.mirrored) {
            ++j;
        }
        drawInstances(static_cast<int>(first.shape), base + i, j - i, first.mirrored);
        i = j;
    }
}

void WorldRenderer::drawParticles(const WorldScene& scene) {
    const auto& particles = scene.particles();
    if (particles.empty()) return;
    _particleData.clear();
    _particleData.reserve(particles.size() * 8);
    for (const auto& p : particles) {
        _particleData.insert(_particleData.end(),
                             {p.position.x, p.position.y, p.position.z, p.size, p.color.r, p.color.g, p.color.b, p.color.a});
    }
    glBindBuffer(GL_ARRAY_BUFFER, _particleBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_particleData.size() * sizeof(float)), _particleData.data(),
                 GL_STREAM_DRAW);
    setCamera(_particleProgram, scene);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_particleVao);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(particles.size()));
    ++_drawCalls;
}

}  // namespace frontend
