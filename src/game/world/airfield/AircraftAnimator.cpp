/*
 * Moves a pooled aircraft between runway and hangar, sharing the work between animation clips and
 * movement along a spline. Land or TakeOff must come before Play, since they set the state, hangar
 * and path that Play reads. A landing plays its clip first and taxis once OnLand arrives; a
 * take-off taxis first and plays its clip at the end of the path. The completion callback runs
 * when the landing taxi ends or when OnTakeOff arrives.
 */
#include "game/world/airfield/AircraftAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/world/Colliders.h"
#include "engine/world/SplinePath.h"
#include "game/world/airfield/Hangar.h"

#include <algorithm>
#include <glm/geometric.hpp>

VANTREL_ENUM(Game::AircraftAnimator::Priority, Delivery, Return, Deploy)
VANTREL_ENUM(Game::AircraftAnimator::State, Landing, TakingOff)
VANTREL_REGISTER(Game::AircraftAnimator)

namespace Game {

void AircraftAnimator::Describe(Engine::TypeBuilder<AircraftAnimator>& type) {
    type.Field("taxiSpeed", &AircraftAnimator::taxiSpeed).Field("AircraftId", &AircraftAnimator::aircraftId);
}

void AircraftAnimator::OnCreated() {
    animator = GetComponent<Engine::Animator>();
    capsule = GetComponent<Engine::CapsuleCollider>();
    // Comes after the two lookups because Stop works through animator and capsule.
    Stop();
    GetSceneObject().SetActive(false);
}

void AircraftAnimator::SetAnimatorEnabled(bool enabled) {
    if (Engine::Animator* own = animator.Get())
        own->SetEnabled(enabled);
}

void AircraftAnimator::Stop() {
    moving = false;
    SetAnimatorEnabled(false);
    if (Engine::CapsuleCollider* body = capsule.Get())
        body->SetEnabled(false);
}

void AircraftAnimator::Recycle() {
    GetSceneObject().SetActive(false);
    Stop();
    isUsingRunway = false;
    distance = 0;
}

void AircraftAnimator::Reuse(const Engine::SceneObject&) {
    Recycle();
    // Puts the child back to no offset and no rotation, so a pose left from the last use does not
    // carry over. The object stays inactive until Play.
    if (Engine::Transform* root = Component::GetTransform().Find("root")) {
        root->SetLocalPosition(glm::vec3(0));
        root->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
}

void AircraftAnimator::Abort() { Template::Pool::Recycle(*this); }

void AircraftAnimator::Land(Hangar& hangar) {
    state = State::Landing;
    targetHangar = &hangar;
    path = hangar.LandingPath();
}

void AircraftAnimator::TakeOff(Hangar& hangar) {
    state = State::TakingOff;
    targetHangar = &hangar;
    path = hangar.TakeOffPath();
    if (Engine::CapsuleCollider* body = capsule.Get())
        body->SetEnabled(true);
}

float AircraftAnimator::RemainingDistanceToDestination() const {
    const Engine::SplinePath* own = path.Get();
    return (own ? own->Length() : 0) - distance;
}

void AircraftAnimator::Play(const Engine::Transform* takeoffPoint, Completion completion, float p) {
    onComplete = std::move(completion);
    GetSceneObject().SetActive(true);
    distance = 0;
    Engine::Transform& self = Component::GetTransform();
    if (state == State::Landing) {
        if (takeoffPoint)
            self.SetPositionAndRotation(takeoffPoint->Position(), takeoffPoint->Rotation());
        isUsingRunway = true;
        if (Engine::Animator* own = animator.Get()) {
            own->SetEnabled(true);
            own->SetTrigger("Land");
        } else {
            OnLand(); // without a landing clip the aircraft taxis from the touchdown point at once
        }
        return;
    }
    const Engine::SplinePath* own = path.Get();
    // With a path of 80 metres and p of 0.25 the aircraft starts 20 metres along, already at taxi
    // speed; with p of 0 it starts at the hangar's position, at height 0, turned the way the path
    // begins.
    if (p > 0 && own) {
        distance = own->Length() * p;
        PlaceOnPath();
        currentSpeed = taxiSpeed;
    } else {
        glm::vec3 at = targetHangar ? targetHangar->GetTransform().Position() : self.Position();
        at.y = 0;
        self.SetPositionAndRotation(at, own ? own->PoseAt(0).rotation : self.Rotation());
    }
    moving = true;
}

void AircraftAnimator::PlaceOnPath() {
    if (const Engine::SplinePath* own = path.Get()) {
        const Engine::Pose pose = own->PoseAt(distance);
        Component::GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
    }
}

void AircraftAnimator::Update() {
    if (moving)
        Move(static_cast<float>(App().GetTime().deltaTime));
}

void AircraftAnimator::Move(float deltaTime) {
    // Arrival is judged by the distance before this step, so the aircraft is placed at the end
    // first: on a 50 metre path a step from 49.9 to 50.1 finishes only on the next call. Without a
    // path the length is 0 and the first call finishes.
    const float start = distance;
    const Engine::SplinePath* own = path.Get();
    const float length = own ? own->Length() : 0;
    inHangar = state == State::TakingOff && start < InsideHangarDistance;
    if (own) {
        targetSpeed = pause ? 0 : taxiSpeed;
        const float sign = targetSpeed - currentSpeed >= 0 ? 1.0f : -1.0f;
        // Braking for a pause is twice as strong as speeding up: a taxi speed of 4 is shed in
        // about 1 second and regained in about 2. The clamp keeps the speed between 0 and
        // taxiSpeed.
        currentSpeed = std::clamp(currentSpeed + sign * deltaTime * (pause ? 4.0f : 2.0f), 0.0f, taxiSpeed);
        distance += deltaTime * currentSpeed;
        PlaceOnPath();
    }
    if (state == State::Landing) {
        if (distance >= RunwayClearDistance)
            isUsingRunway = false;
        if (start >= length) {
            // Frees the runway also when the whole path is shorter than RunwayClearDistance.
            isUsingRunway = false;
            // Cleared before the callback, so that a callback which calls Play again does not have
            // its movement switched off afterwards.
            moving = false;
            if (onComplete)
                onComplete(*this);
        }
        return;
    }
    if (start >= length) {
        moving = false;
        // The runway is taken only here, not while taxiing out, and is held until OnTakeOff, which
        // also runs the callback.
        isUsingRunway = true;
        if (Engine::Animator* clip = animator.Get()) {
            clip->SetEnabled(true);
            clip->SetTrigger("TakeOff");
        } else {
            OnTakeOff(); // without a take-off clip the aircraft is gone at the runway
        }
    }
}

void AircraftAnimator::OnLand() {
    SetAnimatorEnabled(false);
    moving = true;
}

void AircraftAnimator::OnTakeOff() {
    isUsingRunway = false;
    if (onComplete)
        onComplete(*this);
}

void AircraftAnimator::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.name == "OnLand")
        OnLand();
    else if (event.name == "OnTakeOff")
        OnTakeOff();
}

bool AircraftAnimator::Intersects(const AircraftAnimator& other) {
    intersecting = nullptr;
    const Engine::Transform& self = Component::GetTransform();
    const Engine::CapsuleCollider* own = capsule.Get();
    const Engine::CapsuleCollider* theirs = other.capsule.Get();
    const float radius = 1.5f * (own ? own->radius : 0.5f);
    const float reach = (own ? own->height : 0) + LookAhead;
    // The cast sweeps a capsule forward along the ground; the other aircraft is hit when its own
    // upright capsule comes within the sum of the radii of the swept segment.
    glm::vec3 forward = self.Forward();
    forward.y = 0;
    if (glm::length(forward) < 1e-4f)
        return false;
    forward = glm::normalize(forward);
    glm::vec3 offset = other.Component::GetTransform().Position() - self.Position();
    offset.y = 0;
    // Nearest point of the swept segment to the other aircraft. With both radii 1 and a height of
    // 6 the reach is 21 and the allowed gap 2.5, so an aircraft 10 metres ahead and 2 aside is
    // hit, but not one 3 aside.
    const float along = std::clamp(glm::dot(offset, forward), 0.0f, reach);
    const float gap = glm::length(offset - forward * along);
    if (gap > radius + (theirs ? theirs->radius : 0.5f))
        return false;
    dot = glm::dot(offset, forward);
    // A close aircraft behind or exactly level can pass the gap test, since along is clamped to 0;
    // rejecting it here means that of two aircraft in line only the follower sees the other.
    if (dot <= 0)
        return false;
    intersecting = const_cast<AircraftAnimator*>(&other);
    return true;
}

} // namespace Game
