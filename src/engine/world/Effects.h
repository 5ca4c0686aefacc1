#pragma once

#include "engine/base/Colour.h"
#include "engine/object/Component.h"
#include "engine/render/Particles.h"

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace Engine {

struct RenderList;

/// A puff, a spray or a steady stream of soft particles at its object. It plays from the start when
/// `playOnStart` is set: a burst of `burst` particles, then `rate` a second while `looping`.
/// Particles move in world space and age in game time; they go on fading after Stop.
class ParticleEmitter : public Component {
    VANTREL_TYPE(ParticleEmitter, Component)
public:
    /// Starts again: the burst, then the stream when looping.
    void Play();
    /// Ends the stream; living particles play out.
    void Stop();
    void Emit(int count);
    /// True while emitting or while any particle lives.
    [[nodiscard]] bool IsAlive() const;
    /// The longest a particle lives, in seconds.
    [[nodiscard]] float Lifetime() const { return lifetime; }

    void AppendItems(RenderList& list) const;
    void Advance(float seconds);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

private:
    static void Describe(TypeBuilder<ParticleEmitter>& type);
    [[nodiscard]] ParticleSettings Settings() const;
    ParticleSystem& System();

    float rate = 0; // particles a second while looping
    int burst = 12; // particles at each Play
    bool looping = false;
    bool playOnStart = true;
    float lifetime = 0.8f; // seconds
    glm::vec3 velocity{0, 2, 0};
    float spread = 1.5f; // random speed added in any direction, metres a second
    glm::vec3 gravity{0, -2, 0};
    float startSize = 0.5f;
    float endSize = 0.15f;
    Colour startColour;
    Colour endColour{1, 1, 1, 0};
    int maxParticles = 128;
    int seed = 1;
    std::unique_ptr<ParticleSystem> system;
};

/// A fading ribbon behind its object, as behind a drone or a thrown charge.
class TrailRenderer : public Component {
    VANTREL_TYPE(TrailRenderer, Component)
public:
    void Clear();
    void AppendItems(RenderList& list) const;
    void Advance(float seconds);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    static void Describe(TypeBuilder<TrailRenderer>& type);
    Trail& Ribbon();

    float lifetime = 0.6f; // seconds a point lives
    float width = 0.2f;    // metres
    Colour colour{1, 1, 1, 0.8f};
    float spacing = 0.1f; // metres between points
    std::unique_ptr<Trail> trail;
};

/// The effects that are live, for the drawing and the frame's stepping.
struct WorldEffects {
    std::vector<ParticleEmitter*> emitters;
    std::vector<TrailRenderer*> trails;
    SubscriptionId stepping = 0;
};

} // namespace Engine
