#pragma once

#include "core/config/ApplicationContext.h"
#include "data/device/ServiceSdk.h"
#include "platform/analytics/GameplayAnalyticsService.h"
#include "platform/device/Opener.h"
#include "platform/support/ManualRemoteConfiguration.h"
#include "template/TemplateTest.h"
#include "template/restart/StandaloneTemplateInitialiser.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TemplateStart {

using ManualRemoteConfiguration = PlatformSupport::ManualRemoteConfiguration;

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
