#pragma once

#include "game/world/activities/Activity.h"

namespace Engine {
class SplinePath;
}

namespace Game {

/// The speed of a vehicle over one run: it speeds up evenly, cruises and brakes evenly, covering the
/// path's length in the run's duration when the path is driven from rest.
struct VehicleProfile {
    float initialTime = 0; // seconds of speeding up
    float finalTime = 0;   // seconds of braking
    float speed = 0;       // cruising speed, metres a second

    /// For a run of `duration` seconds over a path of `length` metres.
    static VehicleProfile For(float duration, float length, float startTimeRatio, float endTimeRatio);
    /// The speed at `time` seconds into a run of `duration`.
    [[nodiscard]] float SpeedAt(float time, float duration) const;
};

/// A station where the recruits ride a vehicle round a closed path.
class VehicleActivity : public Activity {
    VANTREL_TYPE(VehicleActivity, Activity)
public:
    void StartActivity() override;
    void UpdateActivity() override;
    void EndActivity() override;

    [[nodiscard]] const VehicleProfile& Profile() const { return profile; }
    [[nodiscard]] float Distance() const { return curDistance; }

private:
    static void Describe(Engine::TypeBuilder<VehicleActivity>& type);

    Engine::Ref<Engine::Transform> vehicle;
    Engine::Ref<Engine::SplinePath> path;
    float startTimeRatio = 0.1f;
    float endTimeRatio = 0.8f;
    float currentSpeed = 0;
    float curDistance = 0; // metres along the path; runs on from one run to the next
    VehicleProfile profile;
};

} // namespace Game
