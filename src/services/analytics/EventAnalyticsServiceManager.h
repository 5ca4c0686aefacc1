#pragma once

#include "core/managers/Manager.h"

#include <functional>
#include <optional>
#include <vector>

namespace Platform {
class IEventAnalyticsService;
}

namespace Torvane::Analytics {

/// Starts the event analytics service of the run and tells whether it can be used. The check of
/// the service's dependencies runs once, after the manager registers, and its answer reaches the
/// callers on the main thread through the main-thread queue.
class EventAnalyticsServiceManager : public Manager {
    VANTREL_TYPE(EventAnalyticsServiceManager, Manager)
public:
    void OnRegister() override;

    /// Called at once when the availability is known, else once it becomes known.
    void RegisterActivation(std::function<void(bool)> callback);
    /// None until the check has answered.
    [[nodiscard]] std::optional<bool> Available() const { return available; }
    /// The service the host installed, or null.
    [[nodiscard]] static Platform::IEventAnalyticsService* Service();

private:
    void SetAvailable(bool value);

    std::optional<bool> available;
    std::vector<std::function<void(bool)>> waiting;
};

} // namespace Torvane::Analytics
