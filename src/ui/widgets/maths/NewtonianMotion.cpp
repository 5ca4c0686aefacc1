/*
 * Relates distance, velocity and time under constant acceleration. Initial velocities come from
 * the closed formula, final positions from fixed time steps, and the debug line joins the start to
 * that stepped end.
 */
#include "ui/widgets/maths/NewtonianMotion.h"

#include "engine/base/Errors.h"

namespace Torvane::Helper {

float NewtonianMotion::CalculateTime(float initialVelocity, float distance, float acceleration) {
    if (acceleration != 0.0f)
        throw Engine::NotSupportedError("Only motion without acceleration has a time");
    return distance / initialVelocity;
}

float NewtonianMotion::CalculateInitialVelocity(float distance, float acceleration, float time) {
    // Solves distance = v * time + acceleration * time² / 2 for v: distance 10, acceleration -10
    // and time 2 give 15. The time must not be zero.
    return distance / time - 0.5f * acceleration * time;
}

glm::vec3 NewtonianMotion::CalculateInitialVelocity(glm::vec3 distance, glm::vec3 acceleration, float time) {
    return distance / time - 0.5f * acceleration * time;
}

glm::vec3 NewtonianMotion::CalculateFinalPosition(glm::vec3 initialPosition, glm::vec3 initialVelocity,
                                                  glm::vec3 acceleration, float time) {
    // The first step uses the initial velocity unchanged; later ones accelerate before moving. A
    // time of 0.25 takes three steps, this one and two in the loop.
    glm::vec3 position = initialPosition + initialVelocity * StepSeconds;
    glm::vec3 velocity = initialVelocity;
    for (float remaining = time; remaining > StepSeconds; remaining -= StepSeconds) {
        velocity += acceleration * StepSeconds;
        position += velocity * StepSeconds;
    }
    return position;
}

void NewtonianMotion::DebugRender(Engine::RenderList& lines, glm::vec3 initialPosition,
                                  glm::vec3 initialVelocity, glm::vec3 acceleration, float time) {
    const glm::vec3 end = CalculateFinalPosition(initialPosition, initialVelocity, acceleration, time);
    lines.lines.push_back({initialPosition, end, Engine::Rgba8{255, 255, 255, 255}});
}

} // namespace Torvane::Helper
