/*
 * Three independent components that move things: one starts an animated pan of a given length, one
 * walks a navigation agent round its goals, and one turns its object a little each update.
 */
#include "ui/widgets/camera/SceneMovers.h"

#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/types/Register.h"

#include <glm/gtc/quaternion.hpp>

VANTREL_REGISTER(PanCamera)
VANTREL_REGISTER(MoveToMultiple)
VANTREL_REGISTER(RotateSceneObject)

Engine::Animator& PanCamera::GetAnimator() {
    // Looked up on first use; the object must carry an Animator, as the result is dereferenced
    // unchecked.
    if (!animator)
        animator = GetComponent<Engine::Animator>();
    return *animator;
}

float PanCamera::Duration() { return 1 / GetAnimator().GetFloat("Duration"); }

void PanCamera::SetDuration(float seconds) {
    Engine::Animator& pan = GetAnimator();
    // Stored as a reciprocal: 4 seconds becomes 0.25, which Duration turns back into 4. Zero has
    // no usable reciprocal. The speed is set before the trigger, so the pan starts with it.
    pan.SetFloat("Duration", 1 / seconds);
    pan.SetTrigger("Play");
}

void MoveToMultiple::Describe(Engine::TypeBuilder<MoveToMultiple>& type) {
    type.Field("distanceThing", &MoveToMultiple::distanceThing)
        .Field("goals", &MoveToMultiple::goals)
        .Field("currentGoal", &MoveToMultiple::currentGoal);
}

void MoveToMultiple::HeadForCurrentGoal() {
    // The index is not checked, so currentGoal must lie within goals. An unset goal leaves the
    // destination as it was.
    if (const Engine::Ref<Engine::Transform>& goal = goals[static_cast<std::size_t>(currentGoal)])
        agent->SetDestination(goal->Position());
}

void MoveToMultiple::OnStarted() {
    agent = GetComponent<Engine::NavigationAgent>();
    if (!goals.empty())
        HeadForCurrentGoal();
}

void MoveToMultiple::Update() {
    // A path still being planned has no remaining distance yet: it has not arrived.
    if (goals.empty() || agent->PathPending() || agent->RemainingDistance() > distanceThing)
        return;
    // Wraps round: with three goals, 2 is followed by 0.
    currentGoal = (currentGoal + 1) % static_cast<int>(goals.size());
    HeadForCurrentGoal();
}

void RotateSceneObject::Describe(Engine::TypeBuilder<RotateSceneObject>& type) {
    type.Field("xSpeed", &RotateSceneObject::xSpeed)
        .Field("ySpeed", &RotateSceneObject::ySpeed)
        .Field("zSpeed", &RotateSceneObject::zSpeed);
}

void RotateSceneObject::Update() {
    const float seconds = static_cast<float>(App().GetTime().deltaTime);
    // About the object's own axes.
    const glm::quat step = Engine::Mathf::Euler(glm::vec3(xSpeed, ySpeed, zSpeed) * seconds);
    // Multiplying on the right applies the step in the object's own frame; on the left it would
    // turn about the parent's axes.
    GetTransform().SetLocalRotation(GetTransform().LocalRotation() * step);
}
