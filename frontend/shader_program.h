#pragma once

#include <string>

#include "frontend/gl.h"

namespace frontend {

// A linked vertex and fragment shader pair. One that fails to build logs its compiler's words and
// stays invalid; drawing with it draws nothing.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;

    bool valid() const { return _program != 0; }
    GLuint id() const { return _program; }
    // -1 for a name the program does not use.
    GLint uniform(const char* name) const { return _program ? glGetUniformLocation(_program, name) : -1; }
    void use() const { glUseProgram(_program); }

private:
    GLuint _program = 0;
};

}  // namespace frontend
