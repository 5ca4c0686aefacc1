/*
 * Wraps an interpolator and remembers the last value it gave out, so that a change of samples need
 * not show as a jump. Samples go straight to the interpolator; `CalculateInterpolatedData`
 * evaluates it, passes the result through an active correction, stores it and then notifies
 * subscribers. After adding samples, call `ResetErrorCorrection` before the next calculation,
 * because that calculation overwrites the remembered value the blend has to start from.
 */
#pragma once

#include "engine/base/Event.h"
#include "ui/widgets/interpolation/BaseInterpolator.h"
#include "ui/widgets/interpolation/InterpolatorErrorCorrection.h"

#include <memory>

namespace Torvane::Maths {

template <typename TTime, typename TData>
class IInterpolation {
public:
    virtual ~IInterpolation() = default;
    [[nodiscard]] virtual const TData& currentData() const = 0;
    virtual void Reset(const TTime& time, const TData& data) = 0;
    virtual void AddDataPoint(const TTime& time, const TData& data) = 0;
    virtual void ResetErrorCorrection(const TTime& errorCorrectionTime) = 0;
    virtual TData CalculateInterpolatedData(const TTime& time) = 0;
};

/// An interpolator with an optional error correction: it computes, keeps and announces the value
/// for a time, and blends out the jump when new samples change the curve.
template <IInterpolationTime TTime, typename TData>
class Interpolation final : public IInterpolation<TTime, TData> {
public:
    using Interpolator = IInterpolator<TTime, TData>;
    using ErrorCorrection = IInterpolatorErrorCorrection<TTime, TData>;

    template <typename TInterpolator>
    [[nodiscard]] static std::unique_ptr<Interpolation> Create(const TTime& initialTime,
                                                               const TData& initialData) {
        return std::make_unique<Interpolation>(
            initialTime, initialData, std::make_unique<TInterpolator>(initialTime, initialData), nullptr);
    }
    template <typename TInterpolator>
    [[nodiscard]] static std::unique_ptr<Interpolation>
    Create(const TTime& initialTime, const TData& initialData,
           std::unique_ptr<ErrorCorrection> errorCorrection) {
        return std::make_unique<Interpolation>(initialTime, initialData,
                                               std::make_unique<TInterpolator>(initialTime, initialData),
                                               std::move(errorCorrection));
    }

    // Takes ownership of both parts. The interpolator must not be null, as it is used unchecked; a
    // null correction means results are passed on uncorrected.
    Interpolation(const TTime& initialTime, const TData& initialData,
                  std::unique_ptr<Interpolator> interpolator,
                  std::unique_ptr<ErrorCorrection> errorCorrection)
        : interpolator(std::move(interpolator)), errorCorrection(std::move(errorCorrection)),
          lastCalculatedTime(initialTime), lastCalculatedData(initialData) {
        // Brings a ready-made interpolator to the same single sample as the remembered pair,
        // whatever it held before.
        Reset(initialTime, initialData);
    }

    [[nodiscard]] const TData& currentData() const override { return lastCalculatedData; }

    /// Back to one sample; the error correction is left as it is.
    void Reset(const TTime& time, const TData& data) override {
        lastCalculatedTime = time;
        lastCalculatedData = data;
        interpolator->Reset(time, data);
    }

    void AddDataPoint(const TTime& time, const TData& data) override {
        // `currentData` keeps its old value until the next calculation.
        interpolator->AddDataPoint(time, data);
    }

    /// Starts blending from the value last shown to what the changed curve now gives for that moment.
    void ResetErrorCorrection(const TTime& errorCorrectionTime) override {
        if (!errorCorrection)
            return;
        // Evaluates at the last calculated time, not the correction's start time, so both values
        // describe the same moment. If 5 was shown at time 2 and the changed curve gives 7 there,
        // the correction receives 5 and 7.
        const TData now = interpolator->Interpolate(lastCalculatedTime);
        errorCorrection->Reset(errorCorrectionTime, lastCalculatedData, now);
    }

    TData CalculateInterpolatedData(const TTime& time) override {
        TData data = interpolator->Interpolate(time);
        // A correction may switch itself off inside `Apply`; the value it returns from that call
        // is still used.
        if (errorCorrection && errorCorrection->isEnabled())
            data = errorCorrection->Apply(time, data);
        // Stores the corrected value, not the raw one, so a correction restarted halfway through a
        // blend continues from what was shown.
        lastCalculatedTime = time;
        lastCalculatedData = data;
        // Comes after the stores, so a subscriber that reads `currentData` already sees the new
        // value.
        onUpdate.Invoke(time, data);
        return data;
    }

    /// Subscribers get (time, data) after every calculation.
    Engine::Event<TTime, TData> onUpdate;

private:
    std::unique_ptr<Interpolator> interpolator;
    std::unique_ptr<ErrorCorrection> errorCorrection;
    TTime lastCalculatedTime;
    TData lastCalculatedData;
};

} // namespace Torvane::Maths
