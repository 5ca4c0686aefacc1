/*
 * Moves a set of particles frame by frame and draws each as one tinted quad. A play goes through
 * Burst to Emit; Update then ages, moves and removes the living, adds what `rate` has built up and
 * marks the vertices dirty, and OnPopulateMesh makes the quads from the list. Positions are kept
 * as offsets from the rectangle's centre, which is added only when drawing.
 */
#include "engine/ui/graphics/UiParticles.h"

#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/types/Register.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/graphics/UiImage.h"

#include <cmath>

VANTREL_REGISTER(Engine::UiParticles)

namespace Engine {

void UiParticles::Describe(TypeBuilder<UiParticles>& type) {
    type.Field("rate", &UiParticles::rate)
        .Field("lifetime", &UiParticles::lifetime)
        .Field("minSpeed", &UiParticles::minSpeed)
        .Field("maxSpeed", &UiParticles::maxSpeed)
        .Field("direction", &UiParticles::direction)
        .Field("spread", &UiParticles::spread)
        .Field("gravity", &UiParticles::gravity)
        .Field("startSize", &UiParticles::startSize)
        .Field("endSize", &UiParticles::endSize)
        .Field("endColour", &UiParticles::endColour)
        .Field("burst", &UiParticles::burst)
        .Field("looping", &UiParticles::looping)
        .Field("playOnStart", &UiParticles::playOnStart)
        .Field("sprite", &UiParticles::spriteName);
}

void UiParticles::SetSprite(std::string_view name) {
    spriteName = name;
    sprite = nullptr;
    SetAllDirty();
}

UiTextureSlot UiParticles::MainTexture() const {
    // Looked up on first need and kept. SetSprite clears the pointer so that a new name is
    // searched for, and a search that found nothing is repeated at the next call.
    if (!sprite && !spriteName.empty())
        sprite = UiSystem::Of(App()).FindSprite(spriteName);
    return sprite ? UiTextureSlot{sprite->page, nullptr, -1} : Graphic::MainTexture();
}

void UiParticles::Emit() {
    Random& random = App().GetRandom();
    const float angle = (direction + random.Range(-spread / 2, spread / 2)) * Mathf::Deg2Rad;
    const float speed = random.Range(minSpeed, maxSpeed);
    // Zero degrees is straight up, so the sine gives x and the cosine y: 90 degrees throws to the
    // right.
    particles.push_back({glm::vec2(0), glm::vec2(std::sin(angle), std::cos(angle)) * speed, 0});
}

void UiParticles::Burst(int count) {
    for (int i = 0; i < count; ++i)
        Emit();
    SetVerticesDirty();
}

void UiParticles::OnStarted() {
    Graphic::OnStarted();
    if (playOnStart)
        Play();
}

void UiParticles::Play() {
    owed = 0;
    Burst(burst);
    emitting = looping;
}

void UiParticles::Update() {
    const float dt = static_cast<float>(App().GetTime().deltaTime);
    const bool streaming = emitting && rate > 0;
    // Tested before the dead are removed, so the frame that loses the last particle still marks
    // the vertices dirty and its quad can go.
    if (particles.empty() && !streaming)
        return;
    for (Particle& particle : particles) {
        particle.age += dt;
        particle.velocity += gravity * dt;
        particle.position += particle.velocity * dt;
    }
    std::erase_if(particles, [this](const Particle& particle) { return particle.age >= lifetime; });
    // The fraction carries over: at 30 a second and 0.05 seconds a frame, 1.5 are owed, one is
    // made and 0.5 waits, so the next frame makes two. Coming after the ageing loop, new particles
    // start at age 0.
    if (streaming)
        for (owed += rate * dt; owed >= 1; owed -= 1)
            Emit();
    SetVerticesDirty();
}

void UiParticles::OnPopulateMesh(UiMesh& target) {
    // Without a sprite all four corners sample one point in the middle of the white sprite, away
    // from its edges.
    const Rect uv = sprite ? UiImage::OuterUv(*sprite) : [this] {
        const Sprite& white = UiSystem::Of(App()).WhiteSprite();
        return Rect{white.uv.x + white.uv.width / 2, white.uv.y + white.uv.height / 2, 0, 0};
    }();
    const glm::vec2 origin = GetPixelAdjustedRect().Centre();
    for (const Particle& particle : particles) {
        const float t = lifetime > 0 ? particle.age / lifetime : 1;
        const float size = Mathf::Lerp(startSize, endSize, t);
        const Colour start = GetColour();
        const Colour tone{Mathf::Lerp(start.r, endColour.r, t), Mathf::Lerp(start.g, endColour.g, t),
                          Mathf::Lerp(start.b, endColour.b, t), Mathf::Lerp(start.a, endColour.a, t)};
        const glm::vec2 centre = origin + particle.position;
        target.AddRect(Rect{centre.x - size / 2, centre.y - size / 2, size, size}, uv, tone.ToRgba8());
    }
}

} // namespace Engine
