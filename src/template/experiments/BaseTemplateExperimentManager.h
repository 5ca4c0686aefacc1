#pragma once

#include "services/experiments/ExperimentManager.h"
#include "template/experiments/ExperimentVariable.h"
#include "template/experiments/TemplateExperimentDefaults.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Torvane {
class SaveGameManager;
}

namespace Template {

class TemplateAnalyticsManager;

/// The template's experiments: typed variables by id, fed with the remote configuration's texts.
/// Each applied text is stored in the saved game and reported to analytics; a key withdrawn from
/// the remote configuration puts its variable back to the default.
class BaseTemplateExperimentManager : public Torvane::Experiments::ExperimentManager {
    VANTREL_TYPE(BaseTemplateExperimentManager, Torvane::Experiments::ExperimentManager)
public:
    void OnInitialise() override;

    using ExperimentManager::Initialise;
    /// Creates the template's variables from `defaults`, then the game's through
    /// `createCustomVariables` when given, then applies the remote configuration if it is there.
    void Initialise(const TemplateExperimentDefaults& defaults,
                    const std::function<void()>& createCustomVariables);

    [[nodiscard]] Torvane::Analytics::AnalyticsManager& GetAnalyticsManager() override;
    [[nodiscard]] TemplateAnalyticsManager& GetTemplateAnalyticsManager();
    [[nodiscard]] Torvane::SaveGameManager& GetSaveGameManager();

    /// The variable registered under `id`, or null.
    [[nodiscard]] IVariable* FindVariable(const std::string& id) const;

    [[nodiscard]] IVariableOf<bool>& AdvertsDisabled() const { return *advertsDisabled; }
    [[nodiscard]] IVariableOf<bool>& BannersEnabled() const { return *bannersEnabled; }
    [[nodiscard]] IVariableOf<bool>& InterstitialsEnabled() const { return *interstitialsEnabled; }
    [[nodiscard]] IVariableOf<bool>& RewardedVideosEnabled() const { return *rewardedVideosEnabled; }
    [[nodiscard]] IVariableOf<bool>& BypassRewardedVideos() const { return *bypassRewardedVideos; }
    [[nodiscard]] IVariableOf<double>& AdvertInterval() const { return *advertInterval; }
    [[nodiscard]] IVariableOf<double>& AdvertBlockTime() const { return *advertBlockTime; }
    [[nodiscard]] IVariableOf<double>& FirstSessionAdvertBlockTime() const {
        return *firstSessionAdvertBlockTime;
    }
    [[nodiscard]] IVariableOf<std::string>& InterstitalsDisabledSegment() const {
        return *interstitalsDisabledSegment;
    }
    [[nodiscard]] IVariableOf<std::string>& BannersDisabledSegment() const { return *bannersDisabledSegment; }
    [[nodiscard]] IVariableOf<std::string>& RewardedVideoDisabledSegment() const {
        return *rewardedVideoDisabledSegment;
    }
    [[nodiscard]] IVariableOf<std::string>& RewardedVideoBypassedSegment() const {
        return *rewardedVideoBypassedSegment;
    }

    // Variables of the game and of other managers. `useStoredValue` false starts from the text stored
    // by an earlier run; true starts from the default.
    IVariableOf<std::string>& CreateStringVariable(const std::string& key, const std::string& defaultValue,
                                                   bool useStoredValue);
    IVariableOf<std::string>& CreateWildcardVariable(const std::string& key, const std::string& defaultValue,
                                                     bool useStoredValue);
    IVariableOf<Torvane::VersionNumber>&
    CreateVersionNumberVariable(const std::string& key, const std::vector<std::int32_t>& defaultValue,
                                bool useStoredValue);
    IVariableOf<std::int32_t>& CreateIntegerVariable(const std::string& key, std::int32_t defaultValue,
                                                     bool useStoredValue);
    IVariableOf<double>& CreateDoubleVariable(const std::string& key, double defaultValue,
                                              bool useStoredValue);
    IVariableOf<bool>& CreateBooleanVariable(const std::string& key, bool defaultValue, bool useStoredValue);
    IVariableOf<glm::vec2>& CreateVector2Variable(const std::string& key, float x, float y,
                                                  bool useStoredValue);

protected:
    [[nodiscard]] std::vector<std::string> ExperimentSet() override;
    void SetExperimentVariant(const std::string& experiment, const std::string& variant) override;
    void ClearExperimentVariant(const std::string& experiment) override;
    /// The template's twelve advert variables; subclasses call this first, then add theirs.
    virtual void CreateVariables(const TemplateExperimentDefaults& defaults);

private:
    template <typename V, typename T>
    V& Create(const std::string& key, T defaultValue, bool useStoredValue);

    std::vector<std::pair<std::string, std::unique_ptr<IVariable>>> variableMap;
    IVariableOf<bool>* advertsDisabled = nullptr;
    IVariableOf<bool>* bannersEnabled = nullptr;
    IVariableOf<bool>* interstitialsEnabled = nullptr;
    IVariableOf<bool>* rewardedVideosEnabled = nullptr;
    IVariableOf<bool>* bypassRewardedVideos = nullptr;
    IVariableOf<double>* advertInterval = nullptr;
    IVariableOf<double>* advertBlockTime = nullptr;
    IVariableOf<double>* firstSessionAdvertBlockTime = nullptr;
    IVariableOf<std::string>* interstitalsDisabledSegment = nullptr;
    IVariableOf<std::string>* bannersDisabledSegment = nullptr;
    IVariableOf<std::string>* rewardedVideoDisabledSegment = nullptr;
    IVariableOf<std::string>* rewardedVideoBypassedSegment = nullptr;
};

/// The experiment manager of the stand-alone start-up: the template's variables only.
class StandaloneExperimentManager final : public BaseTemplateExperimentManager {
    VANTREL_TYPE(StandaloneExperimentManager, BaseTemplateExperimentManager)
};

} // namespace Template
