/*
 * Drives the experiment variables through a manual remote configuration and checks what a
 * published value does to the variable, its stored text, its change event and the analytics.
 * StartExperiments launches a host, initialises the manager and clears the events, so a test sees
 * only what its own calls cause. Publish then plays the server: the JSON it passes is the whole
 * configuration, and a key left out counts as withdrawn. The last tests call the variables
 * directly to check ids, patterns and the text forms they read.
 */
#include "platform/support/ManualRemoteConfiguration.h"
#include "template/analytics/TemplateAnalyticsTest.h"
#include "template/experiments/BaseTemplateExperimentManager.h"

#include <gmock/gmock.h>

namespace {

using Template::BaseTemplateExperimentManager;
using Template::StandaloneExperimentManager;
using testing::ElementsAre;

using PlatformSupport::ManualRemoteConfiguration;

class ExperimentTest : public TemplateTest::AnalyticsTest {
protected:
    // The service is registered here, before a test launches the host, so that the manager finds
    // this remote and not another.
    ExperimentTest() { app.GetServices().Set<Platform::IGameplayAnalyticsService>(remote); }

    StandaloneExperimentManager& StartExperiments(const Template::TemplateExperimentDefaults& defaults = {}) {
        Launch([](TemplateTest::AnalyticsHost& host) { host.AcquireManager<StandaloneExperimentManager>(); });
        experiments = host->GetManager<StandaloneExperimentManager>();
        experiments->Initialise(defaults, {});
        // Drops the events sent during the launch; the exact event lists checked in the tests
        // depend on it.
        ClearEvents();
        return *experiments;
    }
    // The prefix and the id are joined without a separator, as in "StoredExperimentsad_interval".
    [[nodiscard]] std::string Stored(const std::string& id) const {
        return save->GetString("StoredExperiments" + id, "");
    }

    // Shared with the application's services. A test that replaces it has to register the new one
    // before it starts the experiments again.
    std::shared_ptr<ManualRemoteConfiguration> remote = std::make_shared<ManualRemoteConfiguration>();
    StandaloneExperimentManager* experiments = nullptr;
};

TEST_F(ExperimentTest, ARemoteValueIsParsedStoredAnnouncedAndReported) {
    StartExperiments();
    int changes = 0;
    experiments->AdvertInterval().ValueHasChanged.Subscribe([&] { ++changes; });
    // A key with no variable is passed over: the event list below holds nothing for "unknown".
    remote->Publish(R"({"ad_interval": 90, "unknown": 1})");
    EXPECT_EQ(experiments->AdvertInterval().Value(), 90);
    EXPECT_EQ(experiments->AdvertInterval().StringValue(), "90");
    EXPECT_EQ(Stored("ad_interval"), "90");
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(EventNames(), ElementsAre("ad_interval_90"));
    // The same value again is stored but announces nothing.
    remote->Publish(R"({"ad_interval": 90})");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Stored("ad_interval"), "90");
}

TEST_F(ExperimentTest, BooleansReadAnyCaseAndUnreadableTextChangesNothing) {
    Template::TemplateExperimentDefaults defaults;
    defaults.bannersEnabled = false;
    StartExperiments(defaults);
    remote->Publish(R"({"bann_enab": "YeS"})");
    EXPECT_TRUE(experiments->BannersEnabled().Value());
    // The variable gives its text in one fixed form, "True", while the store and the event keep
    // the text as it was published.
    EXPECT_EQ(experiments->BannersEnabled().StringValue(), "True");
    // Text that does not read leaves both the value and the stored text alone, yet the event with
    // the raw text is still sent.
    remote->Publish(R"({"bann_enab": "maybe"})");
    EXPECT_TRUE(experiments->BannersEnabled().Value());
    EXPECT_EQ(Stored("bann_enab"), "YeS");
    EXPECT_THAT(EventNames(), ElementsAre("bann_enab_YeS", "bann_enab_maybe"));
}

TEST_F(ExperimentTest, AWithdrawnKeyRestoresTheDefaultAndForgetsTheStoredText) {
    StartExperiments();
    remote->Publish(R"({"ad_blktme": 5, "rvs_enab": "off"})");
    EXPECT_EQ(experiments->AdvertBlockTime().Value(), 5);
    int changes = 0;
    experiments->AdvertBlockTime().ValueHasChanged.Subscribe([&] { ++changes; });
    // Leaves out ad_blktme and repeats rvs_enab, so only the first is withdrawn. Going from 5 back
    // to the default of 60 counts as a change and is announced once.
    remote->Publish(R"({"rvs_enab": "off"})");
    EXPECT_EQ(experiments->AdvertBlockTime().Value(), 60);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(save->HasKey("StoredExperimentsad_blktme"));
    EXPECT_FALSE(experiments->RewardedVideosEnabled().Value());
}

TEST_F(ExperimentTest, AWithdrawnSegmentPatternStopsMatchingBeforeTheChangeIsAnnounced) {
    StartExperiments();
    auto& pattern = experiments->BannersDisabledSegment();
    remote->Publish(R"({"no_bann_seg": "whale*"})");
    EXPECT_TRUE(pattern.Compare("whale_big"));
    // Starts as true so that the test also fails if the change is never announced.
    bool matchedWhenAnnounced = true;
    // Compares from inside the announcement: a listener that asks at once must already get the
    // answer of the restored default, not that of "whale*".
    pattern.ValueHasChanged.Subscribe([&] { matchedWhenAnnounced = pattern.Compare("whale_big"); });
    remote->Publish("{}");
    EXPECT_FALSE(matchedWhenAnnounced);
    EXPECT_FALSE(pattern.Compare("whale"));
}

TEST_F(ExperimentTest, WildcardsMatchWholeSegmentIdsOnly) {
    struct Case {
        std::string pattern, segment;
        bool matches;
    };
    StartExperiments();
    auto& variable = experiments->InterstitalsDisabledSegment();
    EXPECT_FALSE(variable.Compare("")); // the empty default matches nothing
    // A question mark stands for exactly one character and a star for any run, even an empty one,
    // so "pay*" matches "pay". Other characters, such as the dot and the brackets, stand for
    // themselves, and case counts. The whole id has to match: "x" does not match "xx".
    for (const Case& c :
         {Case{"?", "a", true}, Case{"?", "ab", false}, Case{"?", "", false}, Case{"pay*", "pay", true},
          Case{"pay*", "payer_1", true}, Case{"pay*", "Payer", false}, Case{"*", "anything", true},
          Case{"a.b", "axb", false}, Case{"a.b", "a.b", true}, Case{"t(1)", "t(1)", true},
          Case{"x?z", "xyz", true}, Case{"x", "xx", false}}) {
        SCOPED_TRACE(c.pattern + " / " + c.segment);
        ASSERT_TRUE(variable.Set(c.pattern));
        EXPECT_EQ(variable.Compare(c.segment), c.matches);
    }
}

TEST_F(ExperimentTest, EveryVariableStartsAtItsDefaultWhateverWasStored) {
    StartExperiments();
    remote->Publish(R"({"ad_interval": 15})");
    Close();
    // The second run gets a remote that has published nothing, so the 120 below can only be the
    // default, although "15" is still stored.
    remote = std::make_shared<ManualRemoteConfiguration>();
    app.GetServices().Set<Platform::IGameplayAnalyticsService>(remote);
    StartExperiments();
    EXPECT_EQ(Stored("ad_interval"), "15");
    EXPECT_EQ(experiments->AdvertInterval().Value(), 120);
    // Variables of the game may start from the text of the previous run, when it reads.
    save->SetString("StoredExperimentsrestored", "2.5");
    save->SetString("StoredExperimentsbroken", "x");
    // With false as the last argument the variable starts from its stored text: "2.5" reads as
    // 2.5, while "x" is no integer and leaves the default of 4.
    EXPECT_EQ(experiments->CreateDoubleVariable("restored", 1, false).Value(), 2.5);
    EXPECT_EQ(experiments->CreateIntegerVariable("broken", 4, false).Value(), 4);
}

TEST_F(ExperimentTest, IdsAreAtMostTwelveCharactersAndUnique) {
    StartExperiments();
    // This id has twelve characters and is accepted; the next has thirteen and is refused.
    EXPECT_NO_THROW(experiments->CreateStringVariable("abcdefghijkl", "", true));
    EXPECT_THROW(experiments->CreateStringVariable("abcdefghijklm", "", true), Engine::InvalidOperationError);
    // The manager makes a variable of this id itself, so a second one is a duplicate.
    EXPECT_THROW(experiments->CreateStringVariable("ad_interval", "", true), Engine::DuplicateKeyError);
}

TEST_F(ExperimentTest, EachTypeReadsItsOwnForm) {
    StartExperiments();
    auto& integer = experiments->CreateIntegerVariable("int", 1, true);
    auto& vector = experiments->CreateVector2Variable("vec", 0, 0, true);
    auto& version = experiments->CreateVersionNumberVariable("ver", {1, 2}, true);
    auto& text = experiments->CreateStringVariable("text", "a", true);
    // Set tells whether the text could be read; a refused text leaves the value as it was. An
    // integer takes a sign but no fraction.
    EXPECT_FALSE(integer.Set("1.5"));
    EXPECT_TRUE(integer.Set("-7"));
    EXPECT_EQ(integer.Value(), -7);
    EXPECT_FALSE(vector.Set("(1, 2, 3)"));
    EXPECT_TRUE(vector.Set("(1.5, -2)"));
    // The text form of a vector has two decimals for each component, whatever was passed in.
    EXPECT_EQ(vector.StringValue(), "(1.50, -2.00)");
    EXPECT_FALSE(version.Set(""));
    EXPECT_FALSE(version.Set("1.x"));
    // Both refused texts left {1, 2} in place, and it compares as true with 1.2.0.
    EXPECT_TRUE(version.Compare(Torvane::VersionNumber("1.2.0")));
    EXPECT_TRUE(version.Set("2.0.1"));
    EXPECT_EQ(version.StringValue(), "2.0.1");
    // Empty text is a value like any other for a string variable, though the version above refuses
    // it.
    EXPECT_TRUE(text.Set(""));
    EXPECT_EQ(text.Value(), "");
}

} // namespace
