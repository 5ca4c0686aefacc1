/*
 * Drives the bus through a repeating cycle of wait, drive-in, unloading and drive-off, one step of
 * the current state per frame. The three timed states share one clock, `time`, which is set back
 * to zero as each of them ends. Unloading has no clock: it lasts until the spawner is done. Update
 * does nothing while the state is Uninitialised, so the cycle needs Setup, or another call that
 * sets the state, to begin.
 */
#include "game/world/entrance/Bus.h"

#include "engine/animation/TweenRunner.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "engine/world/SplinePath.h"
#include "game/world/levels/ProgressMeter.h"
#include "game/world/spawner/CharacterSpawner.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

VANTREL_REGISTER(Game::Bus)
VANTREL_ENUM(Game::Bus::State, Uninitialised, Waiting, Arriving, Unloading, Leaving)

namespace Game {

void Bus::Describe(Engine::TypeBuilder<Bus>& type) {
    type.Field("busModel", &Bus::busModel)
        .Field("waitDelay", &Bus::waitDelay)
        .Field("wheels", &Bus::wheels)
        .Field("progressMeter", &Bus::progressMeter)
        .Field("startPosition", &Bus::startPosition)
        .Field("stopPosition", &Bus::stopPosition)
        .Field("endPosition", &Bus::endPosition)
        .Field("accelerationCurve", &Bus::accelerationCurve)
        .Field("pathArrive", &Bus::pathArrive)
        .Field("pathLeave", &Bus::pathLeave)
        .Field("busEngineAudio", &Bus::busEngineAudio)
        .Field("busArrivingPitch", &Bus::busArrivingPitch)
        .Field("busUnloadingPitch", &Bus::busUnloadingPitch)
        .Field("busLeavingPitch", &Bus::busLeavingPitch);
}

void Bus::OnCreated() {
    IdleController::OnCreated();
    characterSpawner = GetComponent<CharacterSpawner>();
    enterTime = 7.8f;
    exitTime = 8;
    ShowModel(false);
    time = waitDelay - 3;
    currentState = State::Uninitialised;
}

void Bus::OnEnabled() {
    ShowMeter(true);
    // A full clock makes a waiting bus start its drive-in on the next update.
    time = waitDelay;
}

void Bus::OnDisabled() { ShowMeter(false); }

void Bus::TutorialArrive() {
    ShowMeter(false);
    // Half the drive-in has run: with 7.8 seconds the clock starts at 3.9 and the bus stops 3.9
    // seconds later. The curve decides how far along the path that puts it.
    time = enterTime * 0.5f;
    ShowModel(true);
    currentState = State::Arriving;
    TweenPitch(busArrivingPitch, 0.5f);
}

void Bus::Update() {
    const auto delta = static_cast<float>(App().GetTime().deltaTime);
    switch (currentState) {
    case State::Uninitialised:
        break;
    case State::Waiting:
        UpdateWaiting(delta);
        break;
    case State::Arriving:
        UpdateArriving(delta);
        break;
    case State::Unloading:
        UpdateUnloading();
        break;
    case State::Leaving:
        UpdateLeaving(delta);
        break;
    }
}

void Bus::UpdateWaiting(float delta) {
    time += delta;
    // The meter spans the wait and the drive-in together. With 20 and 7.8 seconds the wait fills
    // it to 20 / 27.8, about 0.72, and UpdateArriving carries on from there.
    SetMeter(time / (waitDelay + enterTime));
    if (time < waitDelay)
        return;
    time = 0;
    ShowModel(true);
    currentState = State::Arriving;
    TweenPitch(busArrivingPitch, 0.5f);
}

void Bus::UpdateArriving(float delta) {
    const float u = Curve(std::clamp(time / enterTime, 0.0f, 1.0f));
    PlaceAlong(pathArrive.Get(), u, startPosition.Get(), stopPosition.Get());
    time += delta;
    SetMeter((time + waitDelay) / (waitDelay + enterTime));
    if (time < enterTime)
        return;
    currentState = State::Unloading;
    TweenPitch(busUnloadingPitch, 0.2f);
    // Spawning must begin in the same step as the change to Unloading: UpdateUnloading takes a
    // spawner that is not spawning as finished, and would send the bus off on the next frame.
    if (CharacterSpawner* spawner = characterSpawner.Get())
        spawner->Spawn();
    time = 0;
}

void Bus::UpdateUnloading() {
    SetMeter(0);
    const CharacterSpawner* spawner = characterSpawner.Get();
    // Without a spawner there is nothing to wait for, and the bus leaves on its first unloading
    // frame.
    if (spawner && spawner->Spawning())
        return;
    TweenPitch(busLeavingPitch, 0.5f);
    currentState = State::Leaving;
}

// The drive-off clock runs at twice the frame time, so the drive-off takes half of `exitTime`.
void Bus::UpdateLeaving(float delta) {
    // `u` runs backwards, from 1 to 0, so the drive-in's curve is mirrored: slowing into the stop
    // becomes gathering speed out of it. The path position turns it round again: on a path of 40
    // units, u = 0.75 gives 40 - 30 = 10 units along.
    const float u = Curve(1 - std::clamp(time / exitTime, 0.0f, 1.0f));
    if (Engine::SplinePath* path = pathLeave.Get()) {
        const Engine::Pose pose = path->PoseAt(path->Length() - u * path->Length());
        if (busModel)
            busModel->GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
    } else {
        // The ends are swapped to suit the backward `u`: 1 gives the stop position and 0 the end
        // position.
        PlaceAlong(nullptr, u, endPosition.Get(), stopPosition.Get());
    }
    time += delta;
    if (time >= exitTime) {
        currentState = State::Waiting;
        ShowModel(false);
        time = 0;
    }
    time += delta;
}

float Bus::Curve(float fraction) const {
    return accelerationCurve.Empty() ? fraction : accelerationCurve.Evaluate(fraction);
}

// A path sets both position and rotation. The straight line between the two objects is used only
// without a path and leaves the rotation alone. With neither a path nor both ends, the model stays
// where it is.
void Bus::PlaceAlong(Engine::SplinePath* path, float fraction, Engine::SceneObject* from,
                     Engine::SceneObject* to) {
    if (!busModel)
        return;
    Engine::Transform& model = busModel->GetTransform();
    if (path) {
        const Engine::Pose pose = path->PoseAt(fraction * path->Length());
        model.SetPositionAndRotation(pose.position, pose.rotation);
    } else if (from && to) {
        const float t = std::clamp(fraction, 0.0f, 1.0f);
        model.SetPosition(glm::mix(from->GetTransform().Position(), to->GetTransform().Position(), t));
    }
}

void Bus::ShowModel(bool shown) {
    if (busModel)
        busModel->SetActive(shown);
}

void Bus::ShowMeter(bool shown) {
    if (ProgressMeter* meter = progressMeter.Get())
        meter->GetSceneObject().SetActive(shown);
}

void Bus::SetMeter(float fraction) {
    if (ProgressMeter* meter = progressMeter.Get())
        meter->SetProgress(std::clamp(fraction, 0.0f, 1.0f));
}

void Bus::TweenPitch(float pitch, float seconds) {
    Engine::AudioSourceComponent* engine = busEngineAudio.Get();
    if (!engine)
        return;
    // The two lambdas keep a bare pointer into the component, which is good only while the
    // component lives; the tween is therefore given the component's own token.
    Engine::AudioSource* source = &engine->Source();
    App().Tweens().To<float>([source] { return source->Pitch(); },
                             [source](const float& value) { source->SetPitch(value); }, pitch, seconds,
                             engine->Token());
}

} // namespace Game
