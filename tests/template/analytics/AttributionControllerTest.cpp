/*
 * Checks the attribution back end against a service that records calls as text: the order at
 * start-up, stopping and resuming, which events are passed on and how resolved links reach the
 * host. The fixture registers the recording service in its constructor and the tests call Launch
 * themselves, so the service is in place before anything is initialised. After Launch the list
 * holds the start-up calls, which tests of later behaviour clear first. The last test leaves the
 * fixture aside and reads the file that LocalAttributionService writes.
 */
#include "template/analytics/AttributionController.h"

#include "core/reflection/TypeName.h"
#include "template/analytics/TemplateAnalyticsTest.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sstream>

namespace {

using Template::AttributionController;
using TemplateTest::AnalyticsTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using EventData = Torvane::Analytics::EventData;

/// An attribution service that writes down every call.
class RecordingAttribution final : public Template::IAttributionService {
public:
    // One line of text per call, in the order of arrival, so a single comparison covers order and
    // arguments. Asking Initialised leaves no entry.
    std::vector<std::string> calls;
    // The last handler that was set, not owned here. It is null until the controller registers
    // one, so tests may use it only after Launch.
    Template::IAttributionLinkHandler* handler = nullptr;
    // Set by Initialise and not reset by StopAllTracking, so the service still reports itself as
    // initialised when it is activated again.
    bool initialised = false;

    void Configure(const std::string& key, const std::string& secret, int timeout) override {
        calls.push_back("configure " + key + " " + secret + " " + std::to_string(timeout));
    }
    void Initialise() override {
        initialised = true;
        calls.push_back("initialise");
    }
    [[nodiscard]] bool Initialised() const override { return initialised; }
    void TrackingOptIn() override { calls.push_back("opt in"); }
    void ResumeAllTracking() override { calls.push_back("resume"); }
    void StopAllTracking() override { calls.push_back("stop"); }
    void SetLinkHandler(Template::IAttributionLinkHandler* linkHandler) override {
        handler = linkHandler;
        calls.push_back(linkHandler ? "handler" : "no handler");
    }
    void SetCustomUserId(const std::string& id) override { calls.push_back("user " + id); }
    void Event(const std::string& name) override { calls.push_back("event " + name); }
    void Event(const std::string& name,
               const std::vector<std::pair<std::string, std::string>>& values) override {
        std::string call = "event " + name;
        for (const auto& [key, value] : values)
            call += " " + key + "=" + value;
        calls.push_back(call);
    }
    // An advert unit that is not given is written as "-", which keeps it apart from an empty one.
    void AdRevenue(const Template::AttributionAdRevenue& record) override {
        calls.push_back("revenue " + record.adPlatform + " " + record.currency + " " +
                        record.adUnitId.value_or("-"));
    }
};

class AttributionTest : public AnalyticsTest {
protected:
    AttributionTest() { app.GetServices().Set<Template::IAttributionService>(attribution); }

    // Finds the back end by its type among the manager's controllers. It throws when there is
    // none, so a test stops there instead of working with a null reference.
    [[nodiscard]] AttributionController& Controller() const {
        for (const auto& controller : manager->Controllers())
            if (auto* found = dynamic_cast<AttributionController*>(controller.get()))
                return *found;
        throw Engine::InvalidOperationError("no attribution back end");
    }
    // Calls the controller directly and so bypasses the manager. The list is cleared first,
    // leaving only what this one event caused.
    void Forward(const std::string& name, EventData data) {
        attribution->calls.clear();
        Controller().LogCustomEvent(name, data);
    }

    // Created before the constructor body runs, which hands it to the app's services. The fixture
    // keeps a share so that the tests can read the calls.
    std::shared_ptr<RecordingAttribution> attribution = std::make_shared<RecordingAttribution>();
};

TEST_F(AttributionTest, ThePlayerIsNamedRightAfterInitialisationBeforeTrackingIsOptedIn) {
    Launch();
    // The user id has to come after initialise and before opt in, so tracking does not start
    // without a name for the player.
    EXPECT_THAT(attribution->calls, ElementsAre("configure key-1 secret-1 60", "initialise", "user device-1",
                                                "opt in", "resume", "handler"));
    EXPECT_TRUE(Controller().Activated());
    const Engine::SceneObject* object = app.FindByName(AttributionController::SdkObjectName);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->ActiveInHierarchy());
}

TEST_F(AttributionTest, TheBackEndsHearEachReportInTheirFixedOrder) {
    Launch();
    std::vector<std::string> order;
    // The recorder belongs to the tests and is left out of the order.
    for (const auto& controller : manager->Controllers())
        if (!dynamic_cast<TemplateTest::RecordingController*>(controller.get()))
            order.push_back(Torvane::TypeName::Short(typeid(*controller)));
    EXPECT_THAT(order, ElementsAre("EventAnalyticsController", "GameplayAnalyticsController",
                                   "AttributionController"));
}

TEST_F(AttributionTest, ASecondActivationResumesTrackingWithoutInitialisingAgain) {
    Launch();
    // Drops the start-up calls, so an initialise, user or opt in caused by the second activation
    // would show up below.
    attribution->calls.clear();
    manager->Deactivate();
    manager->Activate();
    EXPECT_THAT(attribution->calls, ElementsAre("stop", "resume"));
}

TEST_F(AttributionTest, OnlyMilestonesPlayTimeAndTheTutorialAreForwarded) {
    using Torvane::Analytics::EnumerationValue;
    using Torvane::Analytics::TotalPlayTime;
    Launch();
    // sent is the complete list of calls expected; an empty one means that the event must not be
    // forwarded.
    struct Case {
        std::string name;
        EventData data;
        std::vector<std::string> sent;
    };
    // For Monetisation, First becomes the event name and Second is sent as Data, while
    // Session_Count is dropped; without First nothing is sent. TotalPlayTime needs a real
    // enumeration value, which is sent with Played in front: the plain text FiveMinutes is
    // ignored.
    const std::vector<Case> cases{
        {"Monetisation", {{"First", std::string("RV_x5")}, {"Session_Count", 3}}, {"event RV_x5"}},
        {"Monetisation", {{"First", std::string("avgsession_300")}}, {"event avgsession_300"}},
        {"Monetisation", {{"First", std::string("FS")}, {"Second", std::string("x")}}, {"event FS Data=x"}},
        {"Monetisation", {{"Second", std::string("x")}}, {}},
        {"TotalPlayTime",
         {{"First", EnumerationValue::Of(TotalPlayTime::FiveMinutes)}},
         {"event PlayedFiveMinutes"}},
        {"TotalPlayTime", {{"First", std::string("FiveMinutes")}}, {}},
        {"TutorialComplete", {}, {"event TutorialComplete"}},
        {"Design", {{"0", std::string("Session")}}, {}},
        {"Resource", {{"FlowType", std::string("Sink")}}, {}},
        {"First_Launch", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Forward(c.name, c.data);
        EXPECT_EQ(attribution->calls, c.sent);
    }
    // Through the whole chain, a design event never arrives.
    attribution->calls.clear();
    // Goes through the manager this time, so whatever it adds to an event on the way must not
    // reach the service either.
    manager->LogDesignEvent({"Upgrade"});
    manager->LogMonetisationEvent("RV_x1");
    EXPECT_THAT(attribution->calls, ElementsAre("event RV_x1"));
}

TEST_F(AttributionTest, AdvertRevenueIsForwardedWithItsOptionalFields) {
    Launch();
    attribution->calls.clear();
    Torvane::Analytics::RevenueData revenue(Torvane::Analytics::AdvertType::VideoReward, "mediation", "USD",
                                            0.02);
    revenue.adUnitId = "unit-3";
    manager->LogAdvertRevenue(revenue);
    EXPECT_THAT(attribution->calls, ElementsAre("revenue mediation USD unit-3"));
}

TEST_F(AttributionTest, ResolvedLinksReachTheDeepLinkListenersWithTheirPassthroughData) {
    Launch();
    Template::IAttributionLinkHandler& handler = *attribution->handler;
    // An empty link, an empty link with passthrough data and a text that is not a link are all
    // dropped, so the first entry in the host's list comes from the install link.
    handler.OnDeferredDeepLink("");
    handler.OnLinkResolved({"", "ignored"});
    handler.OnLinkResolved({"not a link", "x"});
    handler.OnDeferredDeepLink("vantrel://install");
    handler.OnLinkResolved({"vantrel://open/shop?item=3", ""});
    handler.OnLinkResolved({"vantrel://open/shop?item=3", "campaign"});
    // Passthrough data is added as the parameter _p, after "&" when the link already has a query
    // and after "?" when it has none. Its own "&", "=" and "#" are percent-encoded, so the text
    // stays one value and cannot add a reward parameter or a fragment to the link.
    handler.OnLinkResolved({"vantrel://open", "a&reward=999#x"});
    EXPECT_THAT(host->links, ElementsAre("vantrel://install", "vantrel://open/shop?item=3",
                                         "vantrel://open/shop?item=3&_p=campaign",
                                         "vantrel://open?_p=a%26reward%3D999%23x"));
}

TEST(LocalAttributionService, WritesWhatItIsToldButNeverItsCredentials) {
    TestSupport::TempFolder folder;
    const std::filesystem::path path = folder.Path() / "attribution.jsonl";
    // The clock is a fixed value, so the times written do not depend on when the test runs.
    Template::LocalAttributionService service(Platform::JsonLinesFile(path, 4096), [] { return 1.7e9; });
    service.Configure("key-1", "secret-1", 60);
    // The event names mark the phases: what comes before Initialise or between stop and resume
    // must not be written, and writing must work again after the resume.
    service.Event("before");
    service.Initialise();
    service.SetCustomUserId("device-1");
    service.Event("RV_x5", {{"Data", "x"}});
    service.StopAllTracking();
    service.Event("stopped");
    service.ResumeAllTracking();
    service.Event("resumed");
    // The service is still alive here, so its lines must reach the file without waiting for its
    // destruction.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // The line carries the user id set earlier, and the event's own values follow its name.
    EXPECT_THAT(text.str(), HasSubstr(R"("kind":"event","user":"device-1","name":"RV_x5","Data":"x")"));
    EXPECT_THAT(text.str(), HasSubstr("resumed"));
    for (const char* absent : {"before", "stopped", "key-1", "secret-1"})
        EXPECT_THAT(text.str(), Not(HasSubstr(absent)));
}

} // namespace
