#pragma once

#include "engine/render/Bounds.h"

#include <cstdint>
#include <deque>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <vector>

namespace Engine {

struct ParticleSettings {
    float rate = 10.0f;                   // particles a second while emitting
    float lifetime = 1.0f;                // seconds
    glm::vec3 velocity{0.0f, 1.0f, 0.0f}; // metres a second at birth
    float spread = 0.5f;                  // random speed added in any direction, metres a second
    glm::vec3 gravity{0.0f};
    float startSize = 0.3f; // metres across
    float endSize = 0.1f;
    glm::vec4 startColour{1.0f};
    glm::vec4 endColour{1.0f, 1.0f, 1.0f, 0.0f};
    int maxParticles = 256;
};

struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age = 0.0f; // seconds
    float size = 0.0f;
    glm::vec4 colour{1.0f};
};

/// Soft round particles moved on the CPU and drawn as camera-facing quads in one draw call.
/// Its random numbers come from its own seed, so that a run repeats.
class ParticleSystem {
public:
    ParticleSystem(const ParticleSettings& settings, std::uint32_t seed);

    void SetPosition(glm::vec3 value) { position = value; }
    void SetEmitting(bool value) { emitting = value; }
    void Emit(int count);
    /// Ages, moves and emits; `seconds` of game time.
    void Update(float seconds);

    [[nodiscard]] std::span<const Particle> Particles() const { return particles; }
    [[nodiscard]] Bounds WorldBounds() const;
    [[nodiscard]] const ParticleSettings& Settings() const { return settings; }

private:
    float Random(); // from -1 to 1

    ParticleSettings settings;
    std::vector<Particle> particles;
    glm::vec3 position{0.0f};
    bool emitting = true;
    float owed = 0.0f; // fractional particles carried to the next update
    std::uint32_t state;
};

struct TrailPoint {
    glm::vec3 position;
    float age = 0.0f; // seconds
};

/// A ribbon behind a moving point that fades over its lifetime; drawn facing the camera in one call.
class Trail {
public:
    Trail(float lifetime, float width, glm::vec4 colour, float spacing = 0.1f);

    /// Ages the points and adds the head's new position once it has moved `spacing` metres.
    void Update(float seconds, glm::vec3 head);
    void Clear() { points.clear(); }

    [[nodiscard]] const std::deque<TrailPoint>& Points() const { return points; }
    [[nodiscard]] float Lifetime() const { return lifetime; }
    [[nodiscard]] float Width() const { return width; }
    [[nodiscard]] glm::vec4 Colour() const { return colour; }
    [[nodiscard]] Bounds WorldBounds() const;

private:
    float lifetime, width, spacing;
    glm::vec4 colour;
    std::deque<TrailPoint> points; // newest first
};

} // namespace Engine
