#pragma once

#include <glm/vec3.hpp>

namespace Engine {

/// A ball in flight under gravity that comes to rest where it meets a flat ground (metres, seconds).
class ThrownBody {
public:
    ThrownBody(const glm::vec3& position, const glm::vec3& velocity, float radius = 0.0f,
               float groundHeight = 0.0f, const glm::vec3& gravity = {0.0f, -9.81f, 0.0f});

    /// Moves along the exact parabola; on touching the ground the body stops there.
    void Step(float seconds);

    const glm::vec3& Position() const { return position; }
    const glm::vec3& Velocity() const { return velocity; }
    bool Landed() const { return landed; }

private:
    glm::vec3 position;
    glm::vec3 velocity;
    glm::vec3 gravity;
    float radius;
    float groundHeight;
    bool landed = false;
};

} // namespace Engine
