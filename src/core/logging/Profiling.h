#pragma once

#include "core/logging/Logger.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace Torvane {

/// A running timing; ends when cancelled or disposed.
class IPerformanceCounterHandle {
public:
    virtual ~IPerformanceCounterHandle() = default;
    virtual void Cancel() = 0;
    virtual void Dispose() = 0;
    [[nodiscard]] virtual const std::string& FullName() const = 0;
    [[nodiscard]] virtual std::chrono::nanoseconds Duration() const = 0;
};

/// Brackets for timing named steps. Timing is not collected in this game: no handle is made and ending
/// one does nothing, so the brackets cost nothing.
class PerformanceCounterHelper {
public:
    static constexpr LogType performanceCounterLogType = LogType::Log;

    [[nodiscard]] static std::unique_ptr<IPerformanceCounterHandle> BeginTiming(std::string_view) {
        return {};
    }
    [[nodiscard]] static std::unique_ptr<IPerformanceCounterHandle>
    BeginTiming(const IPerformanceCounterHandle*, std::string_view) {
        return {};
    }
    static void EndTiming(std::unique_ptr<IPerformanceCounterHandle>) {}
};

/// A named group of profiler samples; samples are not collected in this game.
class ProfilerSampleGroup {
public:
    explicit ProfilerSampleGroup(std::string_view) {}
    template <typename T>
    void BeginSample() {}
    void EndSample() {}
};

} // namespace Torvane
