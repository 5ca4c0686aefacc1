/*
 * Compiles a vertex and a fragment stage and links them into one GL program, turning a failed
 * status into an IoError that carries the driver's log. Each failing path deletes the objects that
 * exist at that point before it throws.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/base/Errors.h"

#include <fmt/format.h>

namespace Engine {

namespace {

GLuint CompileShader(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw IoError(fmt::format("a shader does not compile: {}", log));
    }
    return shader;
}

} // namespace

GLuint LinkShaderProgram(const char* vertex, const char* fragment) {
    const GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex);
    GLuint fs = 0;
    try {
        fs = CompileShader(GL_FRAGMENT_SHADER, fragment);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only marks an attached shader for deletion, so both stages live on until the program
    // goes. Deleting the program on a failed link below therefore frees them too.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw IoError(fmt::format("a shader program does not link: {}", log));
    }
    return program;
}

} // namespace Engine
