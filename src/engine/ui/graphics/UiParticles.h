#pragma once

#include "engine/ui/graphics/Graphic.h"

#include <string>
#include <vector>

namespace Engine {

struct Sprite;

/// Simple particles drawn on a canvas, such as coins that burst from a button: squares (or a
/// sprite) thrown from the rectangle's centre in a spread of directions, pulled by gravity,
/// growing or shrinking and fading over their life. Time is the game's scaled time; chance is the
/// application's random source.
///
/// A play throws `burst` particles at once, then `rate` a second while `looping`. It plays from
/// the start when `playOnStart` is set. A stop ends the stream; the particles thrown live on.
class UiParticles : public Graphic {
    VANTREL_TYPE(UiParticles, Graphic)
public:
    /// Particles made each second while emitting.
    float rate = 0;
    /// Seconds.
    float lifetime = 1;
    /// Layout units per second.
    float minSpeed = 200;
    float maxSpeed = 400;
    /// Degrees from straight up, and the spread around it.
    float direction = 0;
    float spread = 360;
    /// Layout units per second per second, y up.
    glm::vec2 gravity{0, -800};
    float startSize = 40;
    float endSize = 0;
    Colour endColour{1, 1, 1, 0};
    /// Particles thrown at each play.
    int burst = 0;
    /// Whether a play goes on making `rate` a second until stopped.
    bool looping = true;
    bool playOnStart = true;

    /// Starts again: the burst, then the stream when looping.
    void Play();
    /// Ends the stream; living particles play out.
    void Stop() { emitting = false; }
    [[nodiscard]] bool IsEmitting() const { return emitting; }
    /// True while emitting or while any particle lives.
    [[nodiscard]] bool IsAlive() const { return emitting || !particles.empty(); }

    /// Makes `count` particles at once.
    void Burst(int count);
    void SetSprite(std::string_view name);
    [[nodiscard]] int AliveCount() const { return static_cast<int>(particles.size()); }
    [[nodiscard]] UiTextureSlot MainTexture() const override;

    void Update() override;
    void OnStarted() override;

protected:
    void OnPopulateMesh(UiMesh& target) override;

private:
    struct Particle {
        glm::vec2 position;
        glm::vec2 velocity;
        float age;
    };
    static void Describe(TypeBuilder<UiParticles>& type);
    void Emit();

    std::string spriteName;
    mutable const Sprite* sprite = nullptr;
    std::vector<Particle> particles;
    float owed = 0; // particles due but not yet made
    bool emitting = false;
};

} // namespace Engine
