/*
 * Simulates short-lived particles and the fading points of a trail. Both age what they hold, drop
 * what has reached its lifetime and only then add new entries, which therefore start at age 0.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Engine {

// Xorshift never leaves zero, so a seed of 0 becomes 1. A negative maximum is raised to 0 before
// the cast, which would turn it into a huge size.
ParticleSystem::ParticleSystem(const ParticleSettings& settings, std::uint32_t seed)
    : settings(settings), state(seed ? seed : 1u) {
    particles.reserve(static_cast<std::size_t>(std::max(settings.maxParticles, 0)));
}

float ParticleSystem::Random() {
    // xorshift32: enough for sparks and smoke
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the state to about -1 to 1; 2147483648 gives 0.
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles.size()) < settings.maxParticles; ++i) {
        const glm::vec3 jitter(Random(), Random(), Random());
        particles.push_back({position, settings.velocity + jitter * settings.spread, 0.0f, settings.startSize,
                             settings.startColour});
    }
}

void ParticleSystem::Update(float seconds) {
    for (Particle& p : particles) {
        p.age += seconds;
        p.velocity += settings.gravity * seconds;
        p.position += p.velocity * seconds;
        const float t = std::clamp(p.age / settings.lifetime, 0.0f, 1.0f);
        p.size = glm::mix(settings.startSize, settings.endSize, t);
        p.colour = glm::mix(settings.startColour, settings.endColour, t);
    }
    std::erase_if(particles, [&](const Particle& p) { return p.age >= settings.lifetime; });
    if (!emitting)
        return;
    // The fraction carries over between updates: at 30 a second and steps of 0.016 s, `owed` runs
    // 0.48, 0.96, 1.44, and the third step emits one and keeps 0.44. Particles refused at the
    // maximum are not owed later.
    owed += settings.rate * seconds;
    const int count = static_cast<int>(std::floor(owed));
    owed -= static_cast<float>(count);
    Emit(count);
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Particle& p : particles) {
        bounds.Include(p.position - glm::vec3(p.size));
        bounds.Include(p.position + glm::vec3(p.size));
    }
    return bounds;
}

Trail::Trail(float lifetime, float width, glm::vec4 colour, float spacing)
    : lifetime(lifetime), width(width), spacing(spacing), colour(colour) {}

void Trail::Update(float seconds, glm::vec3 head) {
    for (TrailPoint& point : points)
        point.age += seconds;
    // Points are newest first, so the expired ones are together at the back.
    while (!points.empty() && points.back().age >= lifetime)
        points.pop_back();
    // A slow head adds no point until it is `spacing` away from the newest one, or until all have
    // expired.
    if (points.empty() || glm::distance(points.front().position, head) >= spacing)
        points.push_front({head, 0.0f});
}

Bounds Trail::WorldBounds() const {
    Bounds bounds;
    for (const TrailPoint& point : points) {
        bounds.Include(point.position - glm::vec3(width));
        bounds.Include(point.position + glm::vec3(width));
    }
    return bounds;
}

} // namespace Engine
