#pragma once

#include <concepts>

namespace Torvane::Maths {

/// A position between two sample times: 0 at the earlier one, 1 at the later one; values outside
/// [0, 1] extrapolate and are passed on unclamped.
class INormalisedTime {
public:
    virtual ~INormalisedTime() = default;
    [[nodiscard]] virtual float normalisedValue() const = 0;
};

class ConstantNormalisedTime final : public INormalisedTime {
public:
    explicit ConstantNormalisedTime(float value) : value(value) {}
    [[nodiscard]] float normalisedValue() const override { return value; }

private:
    float value;
};

/// What a time type of the interpolators offers: an order, and, called on the earlier sample's time,
/// the normalised time of `currentTime` between it and `endTime` (0 at itself, 1 at `endTime`).
template <typename TTime>
concept IInterpolationTime = std::totally_ordered<TTime> && requires(const TTime time) {
    { time.CreateNormalisedTime(time, time).normalisedValue() } -> std::convertible_to<float>;
};

template <IInterpolationTime TTime>
[[nodiscard]] float NormalisedValue(const TTime& start, const TTime& end, const TTime& current) {
    return start.CreateNormalisedTime(end, current).normalisedValue();
}

} // namespace Torvane::Maths
