/*
 * Runs the particle emitters and trails of the world and hands their contents to the drawing.
 * Enabled components enter themselves in the shared WorldEffects lists, which one piece of frame
 * work steps at the animation stage. Each component makes its particle system or ribbon on first
 * use and owns it from then on. AppendItems only reads what stepping has built, so an effect that
 * was never stepped or played adds nothing.
 */
#include "engine/world/Effects.h"

#include "engine/app/Application.h"
#include "engine/render/RenderItem.h"
#include "engine/types/Register.h"

#include <algorithm>

VANTREL_REGISTER(Engine::ParticleEmitter)
VANTREL_REGISTER(Engine::TrailRenderer)

namespace Engine {

namespace {

glm::vec4 ToVec4(const Colour& colour) { return {colour.r, colour.g, colour.b, colour.a}; }

// Effects step in game time at the animation stage, after the objects they follow have moved.
WorldEffects& Effects(Application& app) {
    WorldEffects& effects = app.GetServices().FindOrCreate<WorldEffects>();
    // A stepping id of 0 means that the frame work has not been added yet; without this test each
    // enabling or disabling would add another step and the effects would age too fast.
    if (!effects.stepping)
        effects.stepping = app.AddFrameWork(FrameStage::Animation, OwnerToken(), [&app, &effects] {
            const auto seconds = static_cast<float>(app.GetTime().deltaTime);
            for (ParticleEmitter* each : effects.emitters)
                each->Advance(seconds);
            for (TrailRenderer* each : effects.trails)
                each->Advance(seconds);
        });
    return effects;
}

} // namespace

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& type) {
    type.Field("rate", &ParticleEmitter::rate)
        .Field("burst", &ParticleEmitter::burst)
        .Field("looping", &ParticleEmitter::looping)
        .Field("playOnStart", &ParticleEmitter::playOnStart)
        .Field("lifetime", &ParticleEmitter::lifetime)
        .Field("velocity", &ParticleEmitter::velocity)
        .Field("spread", &ParticleEmitter::spread)
        .Field("gravity", &ParticleEmitter::gravity)
        .Field("startSize", &ParticleEmitter::startSize)
        .Field("endSize", &ParticleEmitter::endSize)
        .Field("startColour", &ParticleEmitter::startColour)
        .Field("endColour", &ParticleEmitter::endColour)
        .Field("maxParticles", &ParticleEmitter::maxParticles)
        .Field("seed", &ParticleEmitter::seed);
}

ParticleSettings ParticleEmitter::Settings() const {
    ParticleSettings settings;
    settings.rate = rate;
    settings.lifetime = lifetime;
    settings.velocity = velocity;
    settings.spread = spread;
    settings.gravity = gravity;
    settings.startSize = startSize;
    settings.endSize = endSize;
    settings.startColour = ToVec4(startColour);
    settings.endColour = ToVec4(endColour);
    // A limit of zero or less from the data is raised to 1.
    settings.maxParticles = std::max(1, maxParticles);
    return settings;
}

ParticleSystem& ParticleEmitter::System() {
    if (!system) {
        // The settings are copied into the system here and nowhere else, so the fields have to be
        // set before the first use. Emitting starts switched off because Advance also makes the
        // system, and an emitter that waits for Play must not stream before it.
        system = std::make_unique<ParticleSystem>(Settings(), static_cast<std::uint32_t>(seed));
        system->SetEmitting(false);
    }
    return *system;
}

void ParticleEmitter::Play() {
    ParticleSystem& particles = System();
    // The position is set before the burst, since the system otherwise still holds the one from
    // the last step or Play. Particles already living are kept, so playing twice in a row adds a
    // second burst to the first.
    particles.SetPosition(GetTransform().Position());
    particles.Emit(burst);
    particles.SetEmitting(looping);
}

void ParticleEmitter::Stop() { System().SetEmitting(false); }

void ParticleEmitter::Emit(int count) {
    System().SetPosition(GetTransform().Position());
    System().Emit(count);
}

bool ParticleEmitter::IsAlive() const { return system && (looping || !system->Particles().empty()); }

void ParticleEmitter::Advance(float seconds) {
    ParticleSystem& particles = System();
    // Moving the system before its update makes this frame's new particles leave from where the
    // object is now.
    particles.SetPosition(GetTransform().Position());
    particles.Update(seconds);
}

void ParticleEmitter::AppendItems(RenderList& list) const {
    // The render list gets a borrowed pointer; the emitter keeps ownership and has to outlive the
    // drawing of that list.
    if (system && !system->Particles().empty())
        list.particles.push_back(system.get());
}

void ParticleEmitter::OnStarted() {
    if (playOnStart)
        Play();
}

void ParticleEmitter::OnEnabled() { Effects(App()).emitters.push_back(this); }

// Only the stepping ends here. The particles stay as they are, no longer age, and go on from there
// when the emitter is enabled again.
void ParticleEmitter::OnDisabled() { std::erase(Effects(App()).emitters, this); }

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Field("lifetime", &TrailRenderer::lifetime)
        .Field("width", &TrailRenderer::width)
        .Field("colour", &TrailRenderer::colour)
        .Field("spacing", &TrailRenderer::spacing);
}

Trail& TrailRenderer::Ribbon() {
    // As with the emitter's system, lifetime, width, colour and spacing are read once, when the
    // ribbon is made. Clear makes it too, so the first enabling already fixes them.
    if (!trail)
        trail = std::make_unique<Trail>(lifetime, width, ToVec4(colour), spacing);
    return *trail;
}

void TrailRenderer::Clear() { Ribbon().Clear(); }

void TrailRenderer::Advance(float seconds) { Ribbon().Update(seconds, GetTransform().Position()); }

void TrailRenderer::AppendItems(RenderList& list) const {
    // A ribbon needs two points to span a segment, so a trail with none or one is left out.
    if (trail && trail->Points().size() > 1)
        list.trails.push_back(trail.get());
}

// A trail that was switched off starts afresh where it appears again, with no streak across the gap.
void TrailRenderer::OnEnabled() {
    Clear();
    Effects(App()).trails.push_back(this);
}

void TrailRenderer::OnDisabled() { std::erase(Effects(App()).trails, this); }

} // namespace Engine
