#pragma once

#include "core/managers/Manager.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {
class IGameplayAnalyticsService;
}

namespace Torvane::Analytics {
class AnalyticsManager;
}

namespace Torvane::Experiments {

/// Feeds the remote configuration into the game's experiments: each top-level key of the
/// configuration is an experiment, its value as text the variant. The subclass is told which
/// experiments to set and which to clear, once it is initialised and whenever a new configuration
/// arrives.
class ExperimentManager : public Manager {
    VANTREL_TYPE(ExperimentManager, Manager)
public:
    void OnInitialise() override;
    void OnShutdown() override;

    /// Called by the game once it is ready to receive variants.
    virtual void Initialise();
    [[nodiscard]] bool Initialised() const { return initialised; }

    /// The analytics manager the subclass reports to.
    [[nodiscard]] virtual Analytics::AnalyticsManager& GetAnalyticsManager() = 0;

protected:
    /// The ids of the experiments the subclass knows.
    [[nodiscard]] virtual std::vector<std::string> ExperimentSet() = 0;
    virtual void SetExperimentVariant(const std::string& experiment, const std::string& variant) = 0;
    /// Returns one experiment to its default.
    virtual void ClearExperimentVariant(const std::string& experiment) = 0;

private:
    /// The top-level keys of the current configuration, in its order; none when it is no object.
    [[nodiscard]] std::vector<std::string> KeySet() const;
    void OnRemoteConfigsUpdatedEvent();
    void SetupExperiments();
    void RefreshExperiments(const std::vector<std::string>& removedSet);
    [[nodiscard]] std::string GetRemoteConfigValue(const std::string& key) const;
    [[nodiscard]] static Platform::IGameplayAnalyticsService* Service();

    std::optional<std::vector<std::string>> keySet;
    bool initialised = false;
    Engine::SubscriptionId subscription = 0;
};

} // namespace Torvane::Experiments
