/*
 * Tests how an experiment manager turns remote configuration into set and clear calls. A service
 * driven by hand publishes JSON and raises its update event, the manager reads the content back
 * from that service, and a test subclass writes down what it is asked to do, so that the order of
 * calls can be compared. The last test leaves the manager out and checks how the local service
 * delivers its configuration.
 */
#include "services/experiments/ExperimentManager.h"

#include "platform/analytics/GameplayAnalyticsService.h"
#include "services/ServicesTestApp.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace ServicesTest {

/// Remote configuration that the test sets by hand.
class ManualRemoteConfiguration final : public Platform::IGameplayAnalyticsService {
public:
    void Publish(std::string json) {
        // Content and flag are stored before the event, because subscribers run inside Invoke and
        // read both.
        content = std::move(json);
        ready = true;
        RemoteConfigsUpdated.Invoke();
    }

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
    [[nodiscard]] std::string RemoteConfigValue(const std::string& key) const override {
        // With exceptions turned off, malformed text parses to a discarded value. That is no
        // object, so it ends as an empty string, just as a missing key does.
        const auto json = nlohmann::json::parse(content, nullptr, false);
        // dump keeps the JSON form: the string blue comes back with its quotes and the number 2 as
        // a bare 2, which is why the expected journals hold escaped quotes.
        return json.is_object() && json.contains(key) ? json[key].dump() : std::string();
    }

    bool ready = false;
    std::string content;
};

/// Writes every set and clear into its journal.
class TestExperimentManager final : public Torvane::Experiments::ExperimentManager {
    VANTREL_TYPE(TestExperimentManager, Torvane::Experiments::ExperimentManager)
public:
    std::vector<std::string> journal;

    Torvane::Analytics::AnalyticsManager& GetAnalyticsManager() override {
        // Throwing makes any use of analytics by the manager show up as an error in these tests.
        throw Engine::InvalidOperationError("not used here");
    }

protected:
    // These names are the ones a full set-up clears. A published key outside the list, such as
    // shop, is still set.
    std::vector<std::string> ExperimentSet() override { return {"colour", "speed"}; }
    void SetExperimentVariant(const std::string& experiment, const std::string& variant) override {
        journal.push_back("set " + experiment + "=" + variant);
    }
    void ClearExperimentVariant(const std::string& experiment) override {
        journal.push_back("clear " + experiment);
    }
};

} // namespace ServicesTest

#include "engine/types/Register.h"

VANTREL_REGISTER(ServicesTest::TestExperimentManager)

namespace {

using ServicesTest::AppTest;
using ServicesTest::ManualRemoteConfiguration;
using ServicesTest::TestExperimentManager;
using Strings = std::vector<std::string>;

class ExperimentManagerTest : public AppTest {
protected:
    // The service is stored under its interface type before any manager starts. The member already
    // exists, since member initialisers run before this body.
    ExperimentManagerTest() { app.GetServices().Set<Platform::IGameplayAnalyticsService>(remote); }
    TestExperimentManager& StartManager() {
        // The callback fills the pointer, so a test has to call StartManager before it uses
        // manager; Publish may come earlier.
        Start([&](ServicesTest::TestInitialiser& initialiser) {
            manager = &initialiser.AcquireManager<TestExperimentManager>();
        });
        return *manager;
    }

    std::shared_ptr<ManualRemoteConfiguration> remote = std::make_shared<ManualRemoteConfiguration>();
    TestExperimentManager* manager = nullptr;
};

TEST_F(ExperimentManagerTest, ConfigurationBeforeInitialiseIsAppliedByOneFullSetUp) {
    StartManager();
    remote->Publish(R"({"colour":"blue","shop":2})");
    EXPECT_TRUE(manager->journal.empty());
    manager->Initialise();
    // Both known experiments are cleared first and the published keys are set afterwards, each
    // once, although the configuration came before Initialise.
    EXPECT_EQ(manager->journal,
              (Strings{"clear colour", "clear speed", "set colour=\"blue\"", "set shop=2"}));
}

TEST_F(ExperimentManagerTest, AKeyDroppedByALaterConfigurationIsClearedAfterTheOthersAreSet) {
    remote->Publish(R"({"colour":"blue","speed":"fast"})"); // ready before the manager starts
    StartManager();
    manager->Initialise();
    // Drops the entries of the first set-up, so that the journal shows just what the next
    // configuration changes.
    manager->journal.clear();
    remote->Publish(R"({"speed":"slow"})");
    // No clearing comes first this time: speed is set straight over its old value, and colour, now
    // absent, is cleared last.
    EXPECT_EQ(manager->journal, (Strings{"set speed=\"slow\"", "clear colour"}));
    remote->ready = false;
    remote->RemoteConfigsUpdated.Invoke();
    EXPECT_EQ(manager->journal.size(), 2u); // not ready: nothing changes
}

TEST_F(ExperimentManagerTest, ConfigurationThatIsNoObjectGivesNoKeys) {
    StartManager();
    manager->Initialise();
    remote->Publish("[1,2]");
    // An array is valid JSON but has no keys, so nothing is set. The journal spans Initialise and
    // Publish, so the known experiments are cleared once over both calls.
    EXPECT_EQ(manager->journal, (Strings{"clear colour", "clear speed"}));
}

/// The local service: the configuration arrives one frame after it starts, also without a file.
class LocalRemoteConfigurationTest : public AppTest {};

TEST_F(LocalRemoteConfigurationTest, ArrivesOneFrameAfterStartWithOrWithoutAFile) {
    // The pass without a file has to come first, because the other one leaves remote.json in the
    // folder they share.
    for (const bool withFile : {false, true}) {
        const std::filesystem::path path = folder.Path() / "remote.json";
        if (withFile)
            std::ofstream(path) << R"({"colour":"blue","speed":3})";
        Platform::LocalGameplayAnalyticsService service(
            app, Platform::JsonLinesFile(folder.Path() / "g.jsonl", 4096), path, {});
        int updates = 0;
        service.RemoteConfigsUpdated.Subscribe([&] { ++updates; });
        EXPECT_FALSE(service.IsRemoteConfigsReady());
        Frame();
        // The second frame shows that the update is not raised again.
        Frame();
        EXPECT_EQ(updates, 1);
        EXPECT_TRUE(service.IsRemoteConfigsReady());
        // This service hands strings out without quotes, unlike the one set by hand; a number
        // comes as its text, and an absent key as an empty string.
        EXPECT_EQ(service.RemoteConfigValue("colour"), withFile ? "blue" : "");
        EXPECT_EQ(service.RemoteConfigValue("speed"), withFile ? "3" : "");
    }
}

} // namespace
