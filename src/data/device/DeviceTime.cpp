/*
 * Estimates a remote clock's time on top of the local steady clock. A handle remembers the steady
 * time at which a request began; completing it passes that start and the remote answer to the
 * estimator, which keeps the sample with the smallest uncertainty. Readers add the stored
 * difference to the current steady time, under the same mutex that guards the update.
 */
#include "data/device/DeviceTime.h"

#include "engine/app/Application.h"

#include <algorithm>

namespace Torvane {

double SteadyTime::Now() { return Engine::Application::Current().GetClock().SecondsSinceBoot(); }

std::string SteadyTime::BootId() { return Engine::Application::Current().GetClock().BootId(); }

std::unique_ptr<TrustedTime::IAcquisition> TrustedTime::StartAcquisition() {
    return std::make_unique<AcquisitionHandle>(*this, SteadyTime::Now());
}

void TrustedTime::EndAcquisition(double startSteadyTime, double remoteTime) {
    // Read before taking the lock, so that waiting for it does not lengthen the measured round
    // trip.
    const double now = SteadyTime::Now();
    const std::lock_guard guard(lock);
    if (now - startSteadyTime > MaximumAcquistionDuration)
        return;
    const double half = (now - startSteadyTime) * 0.5;
    // An older best sample has drifted since it was taken, so it is trusted a little less: the bound widens.
    const double bound =
        minimumAcquisitionOffset + (now - minimumAcquisitionOffsetSteadyTime) * MaximumDriftRate;
    if (half >= bound)
        return;
    minimumAcquisitionOffsetSteadyTime = now;
    // The answer is assumed to be half a round trip old. Sent at 100, answered at 102 with 5000:
    // half is 1, the difference 4899, and steady time 102 reads as 5001.
    steadyDifference = half + remoteTime - now;
    minimumAcquisitionOffset = half;
}

bool TrustedTime::TryGetRealTime(double& realTime) const {
    const std::lock_guard guard(lock);
    if (!(minimumAcquisitionOffsetSteadyTime > 0)) {
        realTime = 0;
        return false;
    }
    realTime = SteadyTime::Now() + steadyDifference;
    return true;
}

double TrustedTime::SteadyDifference() const {
    const std::lock_guard guard(lock);
    return steadyDifference;
}

float TimeHelper::CappedUnscaledDeltaTime() {
    const auto frame = static_cast<float>(Engine::Application::Current().GetTime().unscaledDeltaTime);
    return std::min(frame, maximumDeltaTime);
}

} // namespace Torvane
