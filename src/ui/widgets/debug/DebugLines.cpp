/*
 * Holds debug lines with the time each has left and copies them into a render list on every emit.
 */
#include "ui/widgets/debug/DebugLines.h"

#include <algorithm>

namespace Torvane::Helper {

void DebugLines::Add(glm::vec3 from, glm::vec3 to, Engine::Colour colour, float durationSeconds,
                     bool depthTest) {
    lines.push_back({from, to, colour, std::max(0.0f, durationSeconds), depthTest});
}

void DebugLines::Emit(Engine::RenderList& target, float deltaSeconds) {
    for (Line& line : lines) {
        target.lines.push_back({line.from, line.to, line.colour.ToRgba8()});
        // Taken off after drawing: 0.05 seconds at 0.02 a frame is drawn three times.
        line.remainingSeconds -= deltaSeconds;
    }
    std::erase_if(lines, [](const Line& line) { return line.remainingSeconds <= 0; });
}

} // namespace Torvane::Helper
