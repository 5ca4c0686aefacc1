/*
 * Sends aircrew walkers from their barracks to a hangar and flies graduation aircraft over the
 * base. The barracks hand the hangar to each AirCrew as it is spawned. The graduation hangar
 * counts requested planes, and its routine turns that count into a few spaced, pooled fly-bys,
 * which go back to the pool when their clip reports its end.
 */
#include "game/world/airfield/AirCrew.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/world/Colliders.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/spawner/CharacterSpawner.h"

#include <algorithm>
#include <cmath>

VANTREL_REGISTER(Game::AirCrew)
VANTREL_REGISTER(Game::AircrewBarracks)
VANTREL_REGISTER(Game::GraduationAircraft)
VANTREL_REGISTER(Game::GraduationHangar)

namespace Game {

void AirCrew::OnStarted() {
    Character::OnStarted();
    // A sphere collider already on the object is kept with its own radius and role.
    if (!GetComponent<Engine::SphereCollider>()) {
        auto& body = GetSceneObject().AddComponent<Engine::SphereCollider>();
        body.radius = 1;
        body.SetRole(Engine::ColliderRole::Mover);
    }
    JoinWorldExit();
}

void AircrewBarracks::OnCreated() {
    characterSpawner = GetComponent<CharacterSpawner>();
    gatesController = GetSceneObject().GetComponentInChildren<Engine::Animator>(true);
}

void AircrewBarracks::SpawnAircrew(int number, Hangar& destination) {
    CharacterSpawner* spawner = characterSpawner.Get();
    if (!spawner)
        return;
    spawner->SetNumberToSpawn(std::min(MaximumWalkers, number));
    Engine::Ref<Hangar> target(&destination);
    // The callback carries its own Ref to the hangar, so it does not rely on this call's
    // parameters; spawned characters that are not AirCrew get no destination.
    spawner->Spawn([target](Character& spawned) {
        if (auto* crew = dynamic_cast<AirCrew*>(&spawned))
            crew->SetDestination(target.Get());
    });
}

void AircrewBarracks::OpenGates() {
    if (Engine::Animator* gates = gatesController.Get())
        gates->SetBool("close", false);
}

void AircrewBarracks::CloseGates() {
    if (Engine::Animator* gates = gatesController.Get())
        gates->SetBool("close", true);
}

void GraduationAircraft::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.name == "AnimationDone")
        AnimationDone();
}

void GraduationHangar::Describe(Engine::TypeBuilder<GraduationHangar>& type) {
    type.Field("aircraftPrefab", &GraduationHangar::aircraftPrefab)
        .Field("entrance", &GraduationHangar::entrance)
        .Field("planesSpawnIntervalInSeconds", &GraduationHangar::planesSpawnIntervalInSeconds)
        .Field("planesReduction", &GraduationHangar::planesReduction);
}

Engine::Transform* GraduationHangar::GetEntranceTransform() const {
    return entrance ? entrance.Get() : &GetTransform();
}

void GraduationHangar::OnStarted() { StartRoutine(FlyBys()); }

Engine::Routine GraduationHangar::FlyBys() {
    while (true) {
        co_await Engine::Seconds(CheckInterval);
        Check(App().GetTime().time);
    }
}

bool GraduationHangar::Check(double now) {
    // The interval must be exceeded and the routine checks every 0.3 seconds, so an interval of 1
    // puts about 1.2 seconds between fly-bys.
    if (planesToSpawn <= 0 || now - lastSpawn <= planesSpawnIntervalInSeconds)
        return false;
    // Each fly-by shrinks the waiting count, rounding down: with a reduction of 0.25 the count
    // goes 10, 2, 0, which makes two fly-bys, and a single plane still gets one. The reduction
    // must stay below 1 for the count to run out.
    planesToSpawn = static_cast<int>(std::floor(planesReduction * static_cast<float>(planesToSpawn)));
    lastSpawn = now;
    if (const GraduationAircraft* prefab = aircraftPrefab.Get())
        Template::Pool::GetObject<GraduationAircraft>(prefab->GetSceneObject(), nullptr);
    return true;
}

void GraduationHangar::Reset() {
    planesToSpawn = 0;
    for (GraduationAircraft* flyBy : App().FindAll<GraduationAircraft>())
        if (flyBy->GetSceneObject().ActiveSelf())
            Template::Pool::Recycle(*flyBy);
}

} // namespace Game
