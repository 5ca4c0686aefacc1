#pragma once

#include "core/scenes/SceneInitialiser.h"
#include "idle/initialiser/IdleExperimentChoice.h"
#include "platform/analytics/GameplayAnalyticsService.h"
#include "ui/binding/manager/UiManager.h"

#include <memory>
#include <string>

namespace IdleTest {

/// A remote configuration that the test publishes by hand.
class ManualRemoteConfiguration final : public Platform::IGameplayAnalyticsService {
public:
    void Publish(std::string json);

    void SetCustomId(const std::string&) override {}
    void SetCustomDimension01(const std::string&) override {}
    void SetCustomDimension02(const std::string&) override {}
    void SetEnabledEventSubmission(bool) override {}
    void SubscribeImpressions(Platform::ImpressionSource) override {}
    void AddProgressionEvent(Platform::ProgressionStatus, const std::string&,
                             const std::optional<std::string>&, const std::optional<std::string>&,
                             std::optional<int>) override {}
    void AddResourceEvent(Platform::ResourceFlowType, const std::string&, float, const std::string&,
                          const std::string&) override {}
    void AddDesignEvent(const std::string&, std::optional<float>) override {}
    void AddErrorEvent(Platform::ErrorSeverity, const std::string&) override {}
    void AddAdEvent(Platform::AdAction, Platform::AdKind, const std::string&, const std::string&) override {}
    [[nodiscard]] bool IsRemoteConfigsReady() const override { return ready; }
    [[nodiscard]] std::string RemoteConfigsContent() const override { return content; }
    [[nodiscard]] std::string RemoteConfigValue(const std::string& key) const override;

private:
    bool ready = false;
    std::string content;
};

/// A UI manager without sounds.
class SilentUiManager final : public Torvane::Ui::UiManager {
    VANTREL_TYPE(SilentUiManager, Torvane::Ui::UiManager)
public:
    [[nodiscard]] Torvane::Ui::IUiSoundPlayer* SoundManager() const override { return nullptr; }
};

/// An initialiser with a save game, a UI manager, the template's analytics and the idle experiment manager,
/// that chooses the player's experiment from `data` as the idle initialiser does, in phase "Alpha".
class ExperimentTestHost final : public Torvane::Hierarchy::SceneInitialiser,
                                 public Template::IIdleExperimentHost {
    VANTREL_TYPE(ExperimentTestHost, Torvane::Hierarchy::SceneInitialiser)
public:
    [[nodiscard]] Torvane::BaseManager* GetSaveGameManager() const override;
    Template::IdleTemplateInitialiserData* data = nullptr;
    bool firstSession = true;

    [[nodiscard]] std::string GetPhaseExperimentName(const std::string& experimentName) const override {
        return "Alpha " + experimentName;
    }
    [[nodiscard]] const Template::IdleTemplateInitialiserData& EmbeddedData() const override { return *data; }
    [[nodiscard]] const Template::IdleExperiment& CurrentExperiment() override {
        return Choice().CurrentExperiment();
    }
    Template::IdleExperimentChoice& Choice();

protected:
    void OnInitialise() override;

private:
    std::unique_ptr<Template::IdleExperimentChoice> choice;
};

} // namespace IdleTest
