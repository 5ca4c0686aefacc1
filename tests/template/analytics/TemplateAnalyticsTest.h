#pragma once

#include "core/managers/Initialiser.h"
#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"
#include "platform/store/FileSystem.h"
#include "platform/store/PreferenceStore.h"
#include "services/analytics/IAnalyticsController.h"
#include "support/TempFolder.h"
#include "template/analytics/TemplateAnalyticsManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace TemplateTest {

/// An initialiser with a save game and the template's analytics, that knows a device id and hands
/// deep links to its listeners as the template initialiser does.
class AnalyticsHost final : public Torvane::Initialiser, public Template::ITemplateAnalyticsHost {
    VANTREL_TYPE(AnalyticsHost, Torvane::Initialiser)
public:
    std::function<void(AnalyticsHost&)> acquire;
    std::vector<std::string> links;

    [[nodiscard]] std::string DeviceId() const override { return "device-1"; }
    void RegisterDeepLink(const std::string& deepLink) override;
    DeepLinkActionId RegisterDeepLinkAction(DeepLinkAction action) override;
    void UnregisterDeepLinkAction(DeepLinkActionId action) override;
    [[nodiscard]] Template::AttributionSettings Attribution() const override { return {"key-1", "secret-1"}; }
    [[nodiscard]] std::size_t ListenerCount() const { return actions.size(); }

protected:
    void OnInitialise() override;

private:
    std::vector<std::pair<DeepLinkActionId, DeepLinkAction>> actions;
    DeepLinkActionId nextAction = 1;
};

/// An analytics back end that writes down every event it is given.
class RecordingController final : public Torvane::Analytics::IAnalyticsController {
public:
    struct Event {
        std::string name;
        Torvane::Analytics::EventData data;
    };
    std::vector<Event> events;
    std::vector<std::string> adverts; // "type mode placement"
    std::vector<std::string> calls;   // the other operations, by name

    void SetupController(Torvane::Analytics::AnalyticsManager&, int) override { calls.push_back("setup"); }
    void SetPlayerId(const std::string& id) override { calls.push_back("player " + id); }
    void SetExperiment(const std::string&) override {}
    void SetSegment(const std::string&) override {}
    void Activate() override { calls.push_back("activate"); }
    void Deactivate() override { calls.push_back("deactivate"); }
    void LogAdvertRevenue(const Torvane::Analytics::RevenueData&) override {}
    void LogAdvert(Torvane::Analytics::AdvertType type, Torvane::Analytics::AdvertMode mode,
                   const std::string&, const std::string& placement) override;
    void LogCustomEvent(const std::string& name, const Torvane::Analytics::EventData& data) override {
        events.push_back({name, data});
    }
};

/// An application stepped by hand with a preference store in a fresh folder, running the template's
/// analytics manager under `AnalyticsHost`; the test fails on any error the application recorded.
class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsTest();
    void TearDown() override;

    void Frame() { app.RunFrame(1.0 / 60); }
    /// Lets `seconds` pass on every clock, then runs a frame.
    void Pass(double seconds);
    /// Starts a new initialiser and returns once its managers are active; the analytics is activated.
    Template::TemplateAnalyticsManager& Launch(std::function<void(AnalyticsHost&)> extra = {});
    /// Ends the running initialiser with its managers, as closing the game does.
    void Close();
    /// A pause of `away` seconds in the background after `foreground` seconds of play.
    void PauseAndResume(double foreground, double away);

    [[nodiscard]] RecordingController& Recorder() const;
    [[nodiscard]] std::vector<std::string> EventNames() const;
    /// Each event as "name key=value ...".
    [[nodiscard]] std::vector<std::string> EventLines() const;
    /// The last event of that name; fails the test when there is none.
    [[nodiscard]] const RecordingController::Event* LastEvent(const std::string& name) const;
    [[nodiscard]] int Count(const std::string& name) const;
    void ClearEvents() const { Recorder().events.clear(); }

    TestSupport::TempFolder folder;
    Platform::PosixFileSystem files;
    std::shared_ptr<Platform::PreferenceStore> preferences =
        std::make_shared<Platform::PreferenceStore>(files, folder.Path());
    Engine::ManualClock* clock = nullptr;
    Engine::Application app;
    AnalyticsHost* host = nullptr;
    Template::TemplateAnalyticsManager* manager = nullptr;
    Torvane::SaveGameManager* save = nullptr;
};

} // namespace TemplateTest
