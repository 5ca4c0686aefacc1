#pragma once

#include "engine/render/RenderItem.h"

#include <glm/vec3.hpp>

namespace Torvane::Helper {

/// Motion under constant acceleration; seconds, metres and metres per second.
class NewtonianMotion {
public:
    /// Only uniform motion is supported: any acceleration but 0 is a NotSupportedError.
    [[nodiscard]] static float CalculateTime(float initialVelocity, float distance, float acceleration);
    [[nodiscard]] static float CalculateInitialVelocity(float distance, float acceleration, float time);
    [[nodiscard]] static glm::vec3 CalculateInitialVelocity(glm::vec3 distance, glm::vec3 acceleration,
                                                            float time);
    /// Integrated in steps of 0.1 s; at least one step is taken and a partial step counts whole.
    [[nodiscard]] static glm::vec3 CalculateFinalPosition(glm::vec3 initialPosition,
                                                          glm::vec3 initialVelocity, glm::vec3 acceleration,
                                                          float time);
    /// Adds one line from the start to the final position to `lines`, in the default debug colour.
    static void DebugRender(Engine::RenderList& lines, glm::vec3 initialPosition, glm::vec3 initialVelocity,
                            glm::vec3 acceleration, float time);

    static constexpr float StepSeconds = 0.1f;
};

} // namespace Torvane::Helper
