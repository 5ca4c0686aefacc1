#pragma once

#include "core/config/ApplicationContext.h"
#include "data/device/ServiceSdk.h"
#include "platform/analytics/GameplayAnalyticsService.h"
#include "platform/device/Opener.h"
#include "template/TemplateTest.h"
#include "template/restart/StandaloneTemplateInitialiser.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TemplateStart {

/// A remote configuration that arrives when the test says so.
class ManualRemoteConfiguration final : public Platform::IGameplayAnalyticsService {
public:
    bool ready = false;
    bool submission = true;

    void SetCustomId(const std::string&) override {}
    void SetCustomDimension01(const std::string&) override {}
    void SetCustomDimension02(const std::string&) override {}
    void SetEnabledEventSubmission(bool enabled) override { submission = enabled; }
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
    [[nodiscard]] std::string RemoteConfigsContent() const override { return ready ? "{}" : ""; }
    [[nodiscard]] std::string RemoteConfigValue(const std::string&) const override { return {}; }
};

/// The service SDK's dependency check, answered at once on the caller's thread.
class ImmediateServiceSdk final : public Torvane::IServiceSdk {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override {
        continuation(DependencyStatus::Available);
    }
};

/// Keeps the links it was asked to open.
class RecordingOpener final : public Platform::IOpener {
public:
    Platform::OpenResult Open(std::string_view link) override {
        opened.emplace_back(link);
        return Platform::OpenResult::Opened;
    }
    std::vector<std::string> opened;
};

/// What the test asks of the next start.
struct StartKnobs {
    bool failInitialise = false;
};

/// The stand-alone start, made to fail in its initialise step when the knobs say so.
class TestInitialiser final : public Template::StandaloneTemplateInitialiser {
    VANTREL_TYPE(TestInitialiser, Template::StandaloneTemplateInitialiser)
protected:
    void OnInitialise() override;
};

/// A game's content and an installation that starts it from the scene "Start".
class StartTest : public TemplateTest::Installation {
protected:
    StartTest();
    ~StartTest() override;

    void WriteGame(const std::string& runtimeConfiguration);
    /// Installs the test's services: called again after every relaunch.
    void InstallServices();
    /// Loads "Start" and runs until its initialiser is active or `frames` have passed.
    Template::StandaloneTemplateInitialiser* Begin(int frames = 30);
    /// Runs until the game manager has finished its start, or `frames` have passed.
    bool RunUntilLoaded(int frames = 120);
    [[nodiscard]] Template::StandaloneTemplateInitialiser* Current() const;
    void Relaunch();

    std::unique_ptr<Torvane::ApplicationContext> context;
    std::shared_ptr<ManualRemoteConfiguration> remote;
    std::shared_ptr<RecordingOpener> opener;
};

} // namespace TemplateStart
