#pragma once

#include "engine/base/Errors.h"
#include "ui/widgets/debug/DebugHelper.h"
#include "ui/widgets/interpolation/NormalisedTime.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace Torvane::Maths {

template <typename TTime, typename TData>
class IInterpolator {
public:
    virtual ~IInterpolator() = default;
    virtual void Reset(const TTime& initialTime, const TData& initialData) = 0;
    virtual void AddDataPoint(const TTime& time, const TData& data) = 0;
    [[nodiscard]] virtual TData Interpolate(const TTime& time) = 0;
};

/// Where interpolators draw their results while debugging: off unless `renderDebugLines` is set
/// and lines are given. Drawing never changes a result.
struct InterpolatorDebug {
    bool renderDebugLines = false;
    Helper::DebugHelper::LineAttributes resultDebugLineAttributes{Engine::Colour{1, 0, 1, 1}, 10.0f};
    Helper::DebugLines* lines = nullptr;

    [[nodiscard]] bool IsDrawing() const { return renderDebugLines && lines; }
};

/// The part of every interpolator that does not depend on its types.
class BaseInterpolatorCommon {
public:
    virtual ~BaseInterpolatorCommon() = default;
    /// The debug settings to draw with, or null; the caller keeps them alive.
    void SetDebug(const InterpolatorDebug* settings) { debug = settings; }

protected:
    const InterpolatorDebug* debug = nullptr;
};

/// Smooths timestamped samples: it keeps the three latest in time order and blends between the two
/// latest, or answers the single sample it holds.
template <IInterpolationTime TTime, typename TData>
class BaseInterpolator : public BaseInterpolatorCommon, public IInterpolator<TTime, TData> {
public:
    struct TimeDataPair {
        TTime time;
        TData data;
    };
    static constexpr std::size_t maxDataPoints = 3;

    BaseInterpolator(const TTime& initialTime, const TData& initialData)
        : dataToInterpolate{TimeDataPair{initialTime, initialData}} {}

    void Reset(const TTime& initialTime, const TData& initialData) override {
        dataToInterpolate.clear();
        dataToInterpolate.push_back({initialTime, initialData});
    }

    /// Inserts in time order, before any sample of an equal time, then drops the earliest beyond three.
    void AddDataPoint(const TTime& time, const TData& data) override {
        const auto at =
            std::lower_bound(dataToInterpolate.begin(), dataToInterpolate.end(), time,
                             [](const TimeDataPair& held, const TTime& t) { return held.time < t; });
        dataToInterpolate.insert(at, TimeDataPair{time, data});
        while (dataToInterpolate.size() > maxDataPoints)
            RemoveFirst();
    }

    /// The single sample extrapolated, or the blend of the two latest samples.
    [[nodiscard]] TData Interpolate(const TTime& time) override {
        switch (dataToInterpolate.size()) {
        case 1:
            return ExtrapolateFromSinglePoint(dataToInterpolate[0], time);
        case 2:
            return Interpolate(dataToInterpolate[0], dataToInterpolate[1], time);
        case 3:
            return Interpolate(dataToInterpolate[1], dataToInterpolate[2], time);
        default:
            throw Engine::ArgumentError("Unexpected numer of data-points for interpolation.");
        }
    }

    [[nodiscard]] const std::vector<TimeDataPair>& DataToInterpolate() const { return dataToInterpolate; }

protected:
    virtual void Log(std::string_view message) = 0;
    [[nodiscard]] virtual TData ExtrapolateFromSinglePoint(const TimeDataPair& singlePoint, const TTime&) {
        return singlePoint.data;
    }
    [[nodiscard]] virtual TData Interpolate(const TimeDataPair& from, const TimeDataPair& to,
                                            const TTime& currentTime) = 0;

    [[nodiscard]] static float NormalisedTime(const TimeDataPair& from, const TimeDataPair& to,
                                              const TTime& current) {
        return NormalisedValue(from.time, to.time, current);
    }

private:
    void RemoveFirst() { dataToInterpolate.erase(dataToInterpolate.begin()); }

    std::vector<TimeDataPair> dataToInterpolate;
};

} // namespace Torvane::Maths
