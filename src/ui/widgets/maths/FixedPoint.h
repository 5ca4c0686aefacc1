#pragma once

#include "engine/text/NumberFormat.h"

#include <cstdint>
#include <string>

namespace Torvane::Maths {

class IFixedPoint {
public:
    virtual ~IFixedPoint() = default;
    [[nodiscard]] virtual float ToFloat() const = 0;
    [[nodiscard]] virtual double ToDouble() const = 0;
};

/// An integer constant at the type level: a class with a parameterless constructor and a `value`.
template <typename TType>
class ILiteralNumeric {
public:
    virtual ~ILiteralNumeric() = default;
    [[nodiscard]] virtual TType value() const = 0;
};
using ILiteralInteger = ILiteralNumeric<int>;

/// A number held as an integer times 2^n, with n given by the literal class `TNumBitsFraction`.
/// Numbers whose scaled form does not fit `TValue` are outside the design.
template <typename TValue, typename TNumBitsFraction>
class FixedPointOf final : public IFixedPoint {
public:
    FixedPointOf() = default;
    /// The product is truncated toward zero.
    explicit FixedPointOf(float number) : value(static_cast<TValue>(FractionScale() * number)) {}
    explicit FixedPointOf(double number)
        : value(static_cast<TValue>(static_cast<double>(FractionScale()) * number)) {}

    [[nodiscard]] float ToFloat() const override {
        return static_cast<float>(value) * OneOverFractionScale();
    }
    [[nodiscard]] double ToDouble() const override { return static_cast<double>(ToFloat()); }
    /// "N3" in the invariant style.
    [[nodiscard]] std::string ToString() const { return Engine::FormatNumber(ToFloat(), "N3"); }

    /// 2^n, with the shift taken modulo 32.
    [[nodiscard]] static float FractionScale() {
        static const float scale =
            static_cast<float>(static_cast<std::int32_t>(1u << (NumBitsFraction() % 32)));
        return scale;
    }
    [[nodiscard]] static float OneOverFractionScale() {
        static const float inverse = 1.0f / FractionScale();
        return inverse;
    }
    [[nodiscard]] static int NumBitsFraction() {
        static const TNumBitsFraction numBitsFraction;
        return numBitsFraction.value();
    }

    TValue value = 0;
};

template <typename TNumBitsFraction>
using FixedPoint16 = FixedPointOf<std::int16_t, TNumBitsFraction>;
template <typename TNumBitsFraction>
using FixedPoint32 = FixedPointOf<std::int32_t, TNumBitsFraction>;

} // namespace Torvane::Maths
