/*
 * Compiles and links a pair of shaders and owns the resulting program. The constructor leaves the
 * id at 0 whenever a step fails, and the destructor and the moves read 0 as nothing to delete.
 * Building and deleting call OpenGL, so the context must be current at both times.
 */
#include "frontend/shader_program.h"

#include <utility>

#include "engine/log.h"

namespace frontend {
namespace {

// Returns 0 on failure, which is never the name of a real shader; on success the caller must
// delete the shader.
GLuint compile(const char* name, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    engine::Log::error(std::string("The ") + name + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                       " shader does not compile: " + log);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    // Compiled even if the vertex shader failed, so one run logs the errors of both.
    GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        _program = glCreateProgram();
        glAttachShader(_program, vs);
        glAttachShader(_program, fs);
        glLinkProgram(_program);
        GLint ok = GL_FALSE;
        glGetProgramiv(_program, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            char log[1024] = {};
            glGetProgramInfoLog(_program, sizeof log, nullptr, log);
            engine::Log::error(std::string("The ") + name + " shaders do not link: " + log);
            glDeleteProgram(_program);
            _program = 0;
        }
    }
    // The program no longer needs the shader objects once linking is done; one still attached is
    // only marked and goes when the program does.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

ShaderProgram::~ShaderProgram() {
    if (_program) glDeleteProgram(_program);
}

// Leaves 0 behind, so the moved-from object's destructor does not delete the program.
ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept : _program(std::exchange(other._program, 0)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    // Without this check a self-move would delete the program it is about to keep.
    if (this != &other) {
        if (_program) glDeleteProgram(_program);
        _program = std::exchange(other._program, 0);
    }
    return *this;
}

}  // namespace frontend
