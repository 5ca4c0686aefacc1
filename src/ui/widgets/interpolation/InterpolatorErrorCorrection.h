#pragma once

#include "ui/widgets/debug/DebugHelper.h"
#include "ui/widgets/interpolation/NormalisedTime.h"

namespace Torvane::Maths {

template <typename TTime, typename TData>
class IInterpolatorErrorCorrection {
public:
    virtual ~IInterpolatorErrorCorrection() = default;
    [[nodiscard]] virtual bool isEnabled() const = 0;
    virtual void Reset(const TTime& startTime, const TData& interpolatedData, const TData& correctedData) = 0;
    [[nodiscard]] virtual TData Apply(const TTime& currentTime, const TData& currentData) = 0;
};

/// Where error corrections draw the error they blend out while debugging.
struct ErrorCorrectionDebug {
    bool renderDebugLines = false;
    Helper::DebugHelper::LineAttributes initialErrorDebugLineAttributes{Engine::Colour{1, 0, 0, 1}, 10.0f};
    Helper::DebugHelper::LineAttributes currentErrorDebugLineAttributes{Engine::Colour{0, 0, 1, 1}, 10.0f};
    Helper::DebugLines* lines = nullptr;

    [[nodiscard]] bool IsDrawing() const { return renderDebugLines && lines; }
};

/// A correction that blends out a jump from `startTime` until the end time it chooses: idle until
/// reset, active until its own step reports completion.
template <IInterpolationTime TTime, typename TData>
class BaseInterpolatorErrorCorrection : public IInterpolatorErrorCorrection<TTime, TData> {
public:
    [[nodiscard]] bool isEnabled() const override { return enabled; }

    /// Kinds that need the two values override this, keep them and call down.
    void Reset(const TTime& start, const TData&, const TData&) override {
        startTime = start;
        endTime = CalculateEndTime(start);
        enabled = true;
    }

    /// The corrected value; once the correction has run its course the next calculation runs
    /// uncorrected.
    [[nodiscard]] TData Apply(const TTime& currentTime, const TData& currentData) override {
        TData corrected = currentData;
        if (Apply(currentTime, currentData, corrected))
            enabled = false;
        return corrected;
    }

    void SetDebug(const ErrorCorrectionDebug* settings) { debug = settings; }

protected:
    /// Writes the corrected value; true once the correction is complete.
    virtual bool Apply(const TTime& currentTime, const TData& currentData, TData& correctedData) = 0;
    [[nodiscard]] virtual TTime CalculateEndTime(const TTime& start) = 0;
    /// The correction's progress: 0 at its start, 1 at its end.
    [[nodiscard]] float CalculateNormalisedTime(const TTime& currentTime) const {
        return NormalisedValue(startTime, endTime, currentTime);
    }

    TTime startTime{};
    TTime endTime{};
    const ErrorCorrectionDebug* debug = nullptr;

private:
    bool enabled = false;
};

} // namespace Torvane::Maths
