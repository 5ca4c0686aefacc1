#pragma once

#include <GLES3/gl3.h>

namespace Engine {

/// A program of the current context, linked from its vertex and fragment stages. Throws IoError
/// with the driver's log where a stage does not compile or the program does not link, and leaves
/// nothing on the device then.
[[nodiscard]] GLuint LinkShaderProgram(const char* vertex, const char* fragment);

} // namespace Engine
