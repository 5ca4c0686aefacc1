#include "engine/space/ThrownBody.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ThrownBody::ThrownBody(const glm::vec3& start, const glm::vec3& speed, float size, float ground,
                       const glm::vec3& pull)
    : position(start), velocity(speed), gravity(pull), radius(size), groundHeight(ground) {
    if (position.y - radius <= groundHeight && velocity.y <= 0.0f) {
        position.y = groundHeight + radius;
        velocity = glm::vec3(0.0f);
        landed = true;
    }
}

void ThrownBody::Step(float seconds) {
    if (landed || seconds <= 0.0f) {
        return;
    }
    // Height above the resting height after t seconds: h + v t + g t^2 / 2. Find the first t > 0 where
    // it reaches 0 within this step.
    float h = position.y - radius - groundHeight, v = velocity.y, g = gravity.y;
    float t = seconds;
    float end = h + v * t + 0.5f * g * t * t;
    if (end <= 0.0f) {
        if (std::abs(g) < 1e-9f) {
            t = v < 0.0f ? -h / v : seconds;
        } else {
            float disc = std::max(v * v - 2.0f * g * h, 0.0f);
            // The later root of the downward parabola is the landing.
            t = (-v - std::sqrt(disc)) / g;
            if (t < 0.0f || t > seconds) {
                t = (-v + std::sqrt(disc)) / g;
            }
            t = std::clamp(t, 0.0f, seconds);
        }
    }
    position += velocity * t + 0.5f * gravity * t * t;
    velocity += gravity * t;
    if (end <= 0.0f) {
        position.y = groundHeight + radius;
        velocity = glm::vec3(0.0f);
        landed = true;
    }
}

} // namespace Engine
