/*
 * Fires the weapons that recruits hold. A rifle only plays its flash and sound, while a grenade in
 * the hand is hidden and sends a pooled copy flying in its place. The copy moves itself in Update
 * while it has a body, bursts when its fuse runs out and returns to the pool; Recycle and Reuse
 * clear the flight state between throws.
 */
#include "game/world/activities/Weapons.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/world/Effects.h"
#include "game/world/activities/ActivitySound.h"
#include "game/world/characters/Character.h"

#include <glm/gtc/quaternion.hpp>

VANTREL_REGISTER(Game::Weapon)
VANTREL_REGISTER(Game::Rifle)
VANTREL_REGISTER(Game::Grenade)

namespace Game {

// Tests a child before its descendants and finishes one branch before the next, so a match deep
// under the first child wins over a direct child listed later. The root itself is not compared,
// and an empty name gives null.
Engine::Transform* FindPart(Engine::Transform& root, std::string_view name) {
    if (name.empty())
        return nullptr;
    for (Engine::Transform* child : root.Children()) {
        if (child->GetSceneObject().Name() == name)
            return child;
        if (Engine::Transform* found = FindPart(*child, name))
            return found;
    }
    return nullptr;
}

void Rifle::Describe(Engine::TypeBuilder<Rifle>& type) {
    type.Field("handIK", &Rifle::handIK)
        .Field("flash", &Rifle::flash)
        .Field("randomizedGunAudio", &Rifle::randomizedGunAudio);
}

void Rifle::Fire() {
    if (flash)
        flash->Play();
    if (randomizedGunAudio)
        randomizedGunAudio->PlayRandomSound();
}

glm::vec3 Rifle::handPosition() const { return handIK ? handIK->Position() : GetTransform().Position(); }
glm::quat Rifle::handRotation() const { return handIK ? handIK->Rotation() : GetTransform().Rotation(); }

void Grenade::Describe(Engine::TypeBuilder<Grenade>& type) {
    type.Field("velocityMultiplier", &Grenade::velocityMultiplier)
        .Field("trail", &Grenade::trail)
        .Field("explosion", &Grenade::explosion)
        .Field("randomizedGrenadeAudio", &Grenade::randomizedGrenadeAudio);
}

void Grenade::OnCreated() { randomTime = App().GetRandom().Range(MinimumFuse, MaximumFuse); }

// Runs on the grenade in the hand; without a Character above it or a parent prefab nothing is
// thrown and it stays visible.
void Grenade::Fire() {
    Character* thrower = GetSceneObject().GetComponentInParent<Character>();
    if (!thrower || !parentPrefab)
        return;
    Engine::Transform& self = GetTransform();
    Grenade& thrown = Template::Pool::GetObject<Grenade>(*parentPrefab, Character::CharactersRoot(),
                                                         self.Position(), self.Rotation());
    thrown.SetParentPrefab(*parentPrefab);
    if (thrown.trail)
        thrown.trail->Clear();
    GetSceneObject().SetActive(false); // the next "weapon up" shows it again
    lastPosition = self.Position();
    Engine::Random& random = App().GetRandom();
    const Engine::Transform& body = thrower->GetTransform();
    const glm::quat lift = glm::angleAxis(glm::radians(random.Range(-45.0f, -35.0f)), body.Right());
    const glm::quat aside = glm::angleAxis(glm::radians(-3.0f), body.Up());
    // lift acts first, turning the thrower's forward by 35 to 45 degrees around its right axis;
    // aside then turns the result by 3 degrees around the up axis.
    const glm::vec3 direction = aside * (lift * body.Forward());
    const glm::vec3 velocity = direction * random.Range(0.8f, 1.2f) * thrown.velocityMultiplier;
    thrown.body = std::make_unique<Engine::ThrownBody>(thrown.GetTransform().Position(), velocity, 0.08f);
    thrown.time = 0;
}

void Grenade::Update() {
    if (!body)
        return;
    const auto delta = static_cast<float>(App().GetTime().deltaTime);
    body->Step(delta);
    GetTransform().SetPosition(body->Position());
    time += delta;
    if (time >= randomTime)
        Explode();
}

void Grenade::Explode() {
    if (explosion) {
        // The emitter leaves the grenade before it plays, because recycling switches the grenade's
        // object off and would take a child emitter with it.
        explosion->GetTransform().SetParent(Character::CharactersRoot(), true);
        explosion->GetTransform().SetPosition(GetTransform().Position());
        explosion->GetSceneObject().SetActive(true);
        explosion->Play();
    }
    if (randomizedGrenadeAudio)
        randomizedGrenadeAudio->PlayRandomSound();
    Template::Pool::Recycle(*this);
}

void Grenade::Reuse(const Engine::SceneObject&) {
    // Undoes the disabling in Recycle; the fuse is drawn afresh, so one pooled copy burns for a
    // different time on each throw.
    SetEnabled(true);
    randomTime = App().GetRandom().Range(MinimumFuse, MaximumFuse);
    time = 0;
}

void Grenade::Recycle() {
    if (trail)
        trail->Clear();
    body.reset();
    time = 0;
    GetSceneObject().SetActive(false);
    SetEnabled(false);
}

} // namespace Game
