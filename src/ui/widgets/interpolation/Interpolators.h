/*
 * Supplies the blending formulas for positions, rotations, directions and positions with
 * velocities. The base class picks the two latest samples and calls the protected `Interpolate`
 * here, which converts the time to a fraction between them and blends. While only one sample is
 * held these formulas are not reached, and the base returns that sample unchanged.
 */
#pragma once

#include "core/util/Tuple.h"
#include "engine/math/Mathf.h"
#include "ui/widgets/interpolation/BaseInterpolator.h"
#include "ui/widgets/maths/Normal.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Torvane::Maths {

/// A position with its velocity, the velocity per unit of normalised time.
using PositionVelocity = Tuple<glm::vec3, glm::vec3>;

/// Straight blend of positions, extrapolating past the latest sample.
template <IInterpolationTime TTime>
class Vector3LinearInterpolator final : public BaseInterpolator<TTime, glm::vec3> {
    using Base = BaseInterpolator<TTime, glm::vec3>;

public:
    using Base::Base;
    using Base::Interpolate;

protected:
    // The base declares this pure virtual, so the class could not be instantiated without a body.
    void Log(std::string_view) override {}
    glm::vec3 Interpolate(const typename Base::TimeDataPair& from, const typename Base::TimeDataPair& to,
                          const TTime& currentTime) override {
        const float t = Base::NormalisedTime(from, to, currentTime);
        // The fraction is not clamped here: samples 2 and 6 with t at 1.5 give 8.
        const glm::vec3 result = from.data + (to.data - from.data) * t;
        // `this->` is required because the member comes from a base that depends on the template
        // parameter.
        if (this->debug && this->debug->IsDrawing())
            Helper::DebugHelper::DrawCrosshair(*this->debug->lines, result, 0.05f,
                                               &this->debug->resultDebugLineAttributes);
        return result;
    }
};

/// Spherical blend of rotations, extrapolating past the latest sample.
template <IInterpolationTime TTime>
class QuaternionLinearInterpolator final : public BaseInterpolator<TTime, glm::quat> {
    using Base = BaseInterpolator<TTime, glm::quat>;

public:
    using Base::Base;
    using Base::Interpolate;

protected:
    void Log(std::string_view) override {}
    glm::quat Interpolate(const typename Base::TimeDataPair& from, const typename Base::TimeDataPair& to,
                          const TTime& currentTime) override {
        return Engine::Mathf::SlerpUnclamped(from.data, to.data, Base::NormalisedTime(from, to, currentTime));
    }
};

/// Spherical blend of directions, extrapolating past the latest sample.
template <IInterpolationTime TTime>
class NormalLinearInterpolator final : public BaseInterpolator<TTime, Normal> {
    using Base = BaseInterpolator<TTime, Normal>;

public:
    using Base::Base;
    using Base::Interpolate;

protected:
    void Log(std::string_view) override {}
    Normal Interpolate(const typename Base::TimeDataPair& from, const typename Base::TimeDataPair& to,
                       const TTime& currentTime) override {
        return Normal::SlerpUnclamped(from.data, to.data, Base::NormalisedTime(from, to, currentTime));
    }
};

/// The cubic Hermite curve through positions with their velocities as tangents, answering the
/// position and the velocity at a time.
template <IInterpolationTime TTime>
class Vector3CubicHermiteInterpolator final : public BaseInterpolator<TTime, PositionVelocity> {
    using Base = BaseInterpolator<TTime, PositionVelocity>;

public:
    using Base::Base;
    using Base::Interpolate;

protected:
    void Log(std::string_view) override {}
    PositionVelocity Interpolate(const typename Base::TimeDataPair& from,
                                 const typename Base::TimeDataPair& to, const TTime& currentTime) override {
        const float t = Base::NormalisedTime(from, to, currentTime);
        // `item1` is the position and `item2` the velocity. Tangents are per whole interval, so 4
        // units a second between samples 0.5 s apart must be supplied as 2.
        const glm::vec3 &p0 = from.data.item1, &m0 = from.data.item2, &p1 = to.data.item1,
                        &m1 = to.data.item2;
        const float t2 = t * t, t3 = t2 * t;
        // The weights are 1, 0, 0, 0 at t = 0 and 0, 0, 1, 0 at t = 1, so the curve meets both
        // samples exactly. Beyond 1 the cubic terms soon dominate: positions 0 and 10 with zero
        // velocities give -40 at t = 2.
        const glm::vec3 position =
            (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * m1;
        // The derivative of the position weights by t, so the two expressions must change
        // together. It equals m0 at t = 0 and m1 at t = 1. With positions 0 and 10 and both
        // velocities 10, t = 0.5 gives position 5 and velocity 15 - 2.5 - 2.5 = 10.
        const glm::vec3 velocity = (6 * t2 - 6 * t) * p0 + (3 * t2 - 4 * t + 1) * m0 +
                                   (-6 * t2 + 6 * t) * p1 + (3 * t2 - 2 * t) * m1;
        return PositionVelocity(position, velocity);
    }
};

} // namespace Torvane::Maths
