#pragma once

#include "engine/base/Colour.h"
#include "engine/render/RenderItem.h"

#include <glm/vec3.hpp>
#include <vector>

namespace Torvane::Helper {

/// Debug lines that last: each is handed to the renderer's debug lines every frame until its
/// duration has passed. The renderer draws debug lines over everything, so depth testing is kept
/// with each line but not applied.
class DebugLines {
public:
    struct Line {
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
        Engine::Colour colour;
        float remainingSeconds = 0; // 0: one frame
        bool depthTest = true;
    };

    static constexpr Engine::Colour DefaultColour{1, 1, 1, 1};
    static constexpr float DefaultDuration = 0;
    static constexpr bool DefaultDepthTest = true;

    void Add(glm::vec3 from, glm::vec3 to, Engine::Colour colour = DefaultColour,
             float durationSeconds = DefaultDuration, bool depthTest = DefaultDepthTest);
    /// Adds every held line to `target`, then ages them by `deltaSeconds` and drops the expired ones.
    void Emit(Engine::RenderList& target, float deltaSeconds);
    void Clear() { lines.clear(); }

    [[nodiscard]] const std::vector<Line>& Lines() const { return lines; }

private:
    std::vector<Line> lines;
};

} // namespace Torvane::Helper
