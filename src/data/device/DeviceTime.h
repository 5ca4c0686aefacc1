#pragma once

#include <limits>
#include <memory>
#include <mutex>
#include <string>

namespace Torvane {

/// The monotonic clock that keeps running while the game is closed and the device sleeps.
class SteadyTime {
public:
    /// Seconds since the device booted, sleep included; restarts from 0 at a reboot.
    [[nodiscard]] static double Now();
    /// Changes at every boot, so that a stored `Now` is compared only within the same boot; empty
    /// when the device does not tell.
    [[nodiscard]] static std::string BootId();
};

/// Server time estimated over the steady clock from the best round trip so far.
class TrustedTime {
public:
    class IAcquisition {
    public:
        virtual ~IAcquisition() = default;
        /// `remoteTime` is the server's time in epoch seconds, as it answered.
        virtual void Complete(double remoteTime) = 0;
    };

    class AcquisitionHandle final : public IAcquisition {
    public:
        AcquisitionHandle(TrustedTime& owner, double time) : owner(owner), time(time) {}
        void Complete(double remoteTime) override { owner.EndAcquisition(time, remoteTime); }
        [[nodiscard]] TrustedTime& Owner() const { return owner; }
        [[nodiscard]] double Time() const { return time; }

    private:
        TrustedTime& owner;
        const double time; // the steady time when the request went out
    };

    /// Seconds per second that a stored sample may drift: one in 14,400.
    static constexpr double MaximumDriftRate = 1.0 / 14400.0;
    /// A round trip longer than this (seconds) tells nothing.
    static constexpr double MaximumAcquistionDuration = 30.0;

    /// The caller asks a server for its time and hands the answer to the handle.
    [[nodiscard]] std::unique_ptr<IAcquisition> StartAcquisition();
    /// Takes the sample when its half round trip beats the best one, allowing for the drift the best
    /// one has gathered since it was taken. May be called from any thread.
    void EndAcquisition(double startSteadyTime, double remoteTime);
    /// False with 0 until a sample was taken.
    bool TryGetRealTime(double& realTime) const;
    [[nodiscard]] double SteadyDifference() const;

private:
    mutable std::mutex lock;
    double minimumAcquisitionOffset = std::numeric_limits<double>::infinity();
    double minimumAcquisitionOffsetSteadyTime = 0;
    double steadyDifference = 0;
};

class TimeHelper {
public:
    /// 1/15 s.
    static constexpr float maximumDeltaTime = 0.06666667f;
    /// The unscaled frame time, at most 1/15 s, so that a long frame advances UI animation little.
    [[nodiscard]] static float CappedUnscaledDeltaTime();
};

} // namespace Torvane
