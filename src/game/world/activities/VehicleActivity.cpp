/*
 * Drives a vehicle and its riders along a spline path for one timed run. Starting hides the riders
 * and works out a speed profile from the run's duration and the path's length; each update turns
 * the profile's speed into distance and puts vehicle and riders at that pose; ending shows the
 * riders again at the station.
 */
#include "game/world/activities/VehicleActivity.h"

#include "engine/types/Register.h"
#include "engine/world/SplinePath.h"
#include "game/world/characters/Character.h"
#include "game/world/levels/ProgressMeter.h"

VANTREL_REGISTER(Game::VehicleActivity)

namespace Game {

VehicleProfile VehicleProfile::For(float duration, float length, float startTimeRatio, float endTimeRatio) {
    VehicleProfile profile;
    profile.initialTime = duration * startTimeRatio;
    // endTimeRatio marks when braking begins, not how long it lasts: a duration of 10 with ratios
    // 0.1 and 0.8 gives 1 second of speeding up, 7 of cruising and 2 of braking.
    profile.finalTime = duration - duration * endTimeRatio;
    const float cruise = duration - profile.initialTime - profile.finalTime;
    const float average = duration > 0 ? length / duration : 0;
    profile.speed =
        cruise > 0 ? (length - average * profile.initialTime / 2 - average * profile.finalTime / 2) / cruise
                   : average;
    return profile;
}

float VehicleProfile::SpeedAt(float time, float duration) const {
    if (time <= initialTime)
        return initialTime > 0 ? speed * time / initialTime : speed;
    // The min holds the speed at 0 once the run is over; with a duration of 10 and 2 seconds of
    // braking, time 9 gives half the cruising speed.
    if (time >= duration - finalTime)
        return finalTime > 0 ? speed * (1 - std::min((time - duration + finalTime) / finalTime, 1.0f)) : 0;
    return speed;
}

void VehicleActivity::Describe(Engine::TypeBuilder<VehicleActivity>& type) {
    type.Field("vehicle", &VehicleActivity::vehicle)
        .Field("path", &VehicleActivity::path)
        .Field("startTimeRatio", &VehicleActivity::startTimeRatio)
        .Field("endTimeRatio", &VehicleActivity::endTimeRatio);
}

void VehicleActivity::StartActivity() {
    Activity::StartActivity();
    for (const auto& character : currentCharacters)
        if (character) {
            character->SetVisible(false);
            character->SetAgentActive(false);
        }
    if (ProgressMeter* meter = GetProgressMeter())
        meter->SetExtraOffset(progressMeterExtraOffset);
    currentSpeed = 0;
    profile = VehicleProfile::For(currentDuration, path ? path->Length() : 0, startTimeRatio, endTimeRatio);
}

void VehicleActivity::UpdateActivity() {
    Activity::UpdateActivity();
    currentSpeed = profile.SpeedAt(currentTime, currentDuration);
    curDistance += currentSpeed * DeltaTime();
    if (!path || !vehicle)
        return;
    const auto pose = path->PoseAt(curDistance);
    vehicle->SetPositionAndRotation(pose.position, pose.rotation);
    for (const auto& character : currentCharacters)
        if (character)
            character->GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
}

void VehicleActivity::EndActivity() {
    // The copy keeps the riders of this run, so they are restored even if the base call changes
    // currentCharacters.
    const std::vector<Engine::Ref<Character>> riders = currentCharacters;
    Activity::EndActivity();
    for (const auto& character : riders)
        if (character) {
            character->GetTransform().SetPosition(GetTransform().Position());
            character->SetVisible(true);
            character->SetAgentActive(true);
        }
}

} // namespace Game
