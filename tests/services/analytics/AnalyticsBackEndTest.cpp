/*
 * Checks the event and gameplay analytics back ends by reading the JSON lines that their local
 * services write. The event tests go through the manager, since holding, replay and consent depend
 * on when it is activated and on the frame at which the service answers that it is usable. The
 * gameplay tests call their controller directly and check which event data becomes a line and with
 * which fields. Data that does not fit is dropped without an error, so those cases compare the
 * number of lines before and after.
 */
#include "services/analytics/AnalyticsTest.h"
#include "services/analytics/EventAnalyticsController.h"
#include "services/analytics/GameplayAnalyticsController.h"

namespace {

using ServicesTest::AnalyticsTest;
using Torvane::Analytics::AdvertType;
using Torvane::Analytics::EventAnalyticsController;
using Torvane::Analytics::EventData;
using Torvane::Analytics::GameplayAnalyticsController;
using Torvane::Analytics::RevenueData;
using Json = nlohmann::json;

TEST(EventAnalyticsNames, AreCleanedForTheService) {
    // A character that does not fit becomes an underscore, and a name that does not begin with a
    // letter gets an x in front: "0" gives "x_0", while "_private" and "-dash" end up with one
    // underscore, not two. The é counts as a letter although it takes several bytes.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Design", "Design"}, {"level up", "level_up"}, {"_private", "x_private"},
        {"0", "x_0"},         {"é-tape", "é_tape"},     {"-dash", "x_dash"}};
    for (const auto& [name, cleaned] : cases)
        EXPECT_EQ(EventAnalyticsController::ConvertName(name), cleaned) << name;
}

class EventBackEndTest : public AnalyticsTest {};

TEST_F(EventBackEndTest, ReportsMadeBeforeTheServiceIsUsableAreReplayedWithTheirMonetisationCopy) {
    StartManager();
    manager->SetExperiment("blue");
    manager->Activate(); // the service's check answers at the next frame
    // The final false leaves out the manager's common parameters, so the parameters of the copy
    // can be compared as a whole below.
    manager->LogCustomEvent(
        "Monetisation",
        EventData{{"First", std::string("gem pack")}, {"Value", 4.5}, {"Currency", std::string("USD")}},
        false);
    manager->LogAdvertRevenue(RevenueData(AdvertType::Banner, "Mediation", "USD", 0.01));
    EXPECT_TRUE(ReadLines(events->File().Path()).empty());
    Frame();
    EXPECT_EQ(events->UserId(), "player-7");
    EXPECT_EQ(events->UserProperties().at("experiment"), "blue");

    std::vector<Json> lines = ReadLines(events->File().Path());
    // One line for the experiment, two for the Monetisation event and two for the revenue: 1 + 2 +
    // 2.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.front()["user_property"], "experiment");
    // Drops the user property so that indexes 0 to 3 below are the events.
    lines.erase(lines.begin());
    // The copy is written ahead of its original. It takes its name from First, cleaned from "gem
    // pack" to "gem_pack", leaves First out of its parameters and carries Value as the text "4.5";
    // the original keeps the number and the uncleaned text.
    EXPECT_EQ(lines[0]["event"], "gem_pack");
    EXPECT_EQ(lines[0]["parameters"], (Json{{"Currency", "USD"}, {"Value", "4.5"}}));
    EXPECT_EQ(lines[1]["event"], "Monetisation");
    EXPECT_EQ(lines[1]["parameters"]["Value"], 4.5);
    EXPECT_EQ(lines[1]["parameters"]["First"], "gem pack");
    // A single revenue report is written as two events with different names and equal parameters.
    EXPECT_EQ(lines[2]["event"], "ad_impression");
    EXPECT_EQ(lines[3]["event"], "tv_ad_impression");
    EXPECT_EQ(lines[2]["parameters"], lines[3]["parameters"]);
    EXPECT_EQ(lines[2]["parameters"]["ad_platform"], "Mediation");
    EXPECT_EQ(lines[2]["parameters"]["value"], 0.01);
}

TEST_F(EventBackEndTest, ConsentWithdrawnBeforeTheServiceIsUsableKeepsCollectionOff) {
    StartManager();
    manager->Activate();
    manager->Deactivate();
    // Right after Deactivate the service still collects, because the withdrawal can only be
    // applied once the service has answered. The next frame applies it.
    EXPECT_TRUE(events->CollectionEnabled());
    Frame();
    EXPECT_FALSE(events->CollectionEnabled());
    manager->LogCustomEvent("Design", EventData{{"0", std::string("held")}});
    EXPECT_TRUE(ReadLines(events->File().Path()).empty());
}

TEST_F(EventBackEndTest, AnUnusableServiceDropsEverything) {
    // Puts an empty pointer in place of the service before the manager starts. The fixture still
    // owns the old service, so its file and user id can be read to show that nothing reached it.
    app.GetServices().Set<Platform::IEventAnalyticsService>(
        std::shared_ptr<Platform::IEventAnalyticsService>());
    StartManager();
    manager->Activate();
    manager->LogCustomEvent("Design", EventData{{"0", std::string("lost")}});
    Frame();
    EXPECT_TRUE(ReadLines(events->File().Path()).empty());
    EXPECT_TRUE(events->UserId().empty());
}

class GameplayBackEndTest : public AnalyticsTest {
protected:
    /// The lines the gameplay service wrote after `LogCustomEvent`.
    std::vector<Json> Send(const std::string& name, const EventData& data) {
        controller.LogCustomEvent(name, data);
        // The whole file is read each time, so lines from earlier calls come back too. Callers
        // look at back() or compare sizes.
        return ReadLines(gameplay->File().Path());
    }

    // Driven without a manager, so nothing is held back until activation and no common parameters
    // are added.
    GameplayAnalyticsController controller;
};

TEST_F(GameplayBackEndTest, DesignEventIdsJoinTheNumberedTextsUpToTheFirstGap) {
    // In the first case "2" is missing, so joining stops after "a:b" and "3" is lost. In the
    // second, "1" is present but is a number: it is left out of the id without ending it, which
    // gives "a:c".
    const std::vector<std::pair<EventData, std::string>> cases{
        {EventData{{"0", std::string("a")}, {"1", std::string("b")}, {"3", std::string("c")}}, "a:b"},
        {EventData{{"0", std::string("a")}, {"1", std::int32_t{5}}, {"2", std::string("c")}}, "a:c"},
    };
    for (const auto& [data, id] : cases)
        EXPECT_EQ(Send("Design", data).back()["id"], id);
    const std::size_t before = ReadLines(gameplay->File().Path()).size();
    EXPECT_EQ(Send("Design", EventData{{"1", std::string("b")}}).size(), before); // no "0": nothing
}

TEST_F(GameplayBackEndTest, FamiliesAreReadByTheirKeysAndKinds) {
    // Third is ignored because there is no Second: the levels stop at the first gap, as the design
    // ids do.
    std::vector<Json> lines = Send("Progression", EventData{{"Status", std::string("Complete")},
                                                            {"First", std::string("war1")},
                                                            {"Third", std::string("ignored")},
                                                            {"Score", std::int32_t{40}}});
    EXPECT_EQ(lines.back()["status"], 2);
    EXPECT_EQ(lines.back()["levels"], Json::array({"war1"}));
    EXPECT_EQ(lines.back()["score"], 40);
    // A status that is not recognised does not hold the event back; the line is still written,
    // with status 0.
    lines =
        Send("Progression", EventData{{"Status", std::string("complete")}, {"First", std::string("war1")}});
    EXPECT_EQ(lines.back()["status"], 0); // names match exactly

    const EventData resource{{"FlowType", std::string("Sink")},
                             {"ItemType", std::string("upgrade")},
                             {"ItemID", std::string("gym")},
                             {"Amount", 12.5f},
                             {"Currency", std::string("soft")}};
    EXPECT_EQ(Send("Resource", resource).back()["item_id"], "gym");
    // The same amount as a double instead of a float is not accepted, and the resource event is
    // not sent at all.
    EventData doubleAmount = resource;
    doubleAmount.Set("Amount", 12.5);
    const std::size_t before = ReadLines(gameplay->File().Path()).size();
    EXPECT_EQ(Send("Resource", doubleAmount).size(), before);

    lines =
        Send("Monetisation",
             EventData{{"First", std::string("gems")}, {"Currency", std::string("USD")}, {"Value", 2.0f}});
    EXPECT_EQ(lines.back()["id"], "Monetisation:gems:USD");
    EXPECT_EQ(lines.back()["value"], 2.0);
    EXPECT_EQ(Send("Debug", EventData{{"Value", std::int32_t{7}}}).back()["message"], "7");
    // The count in lines dates from the Monetisation call. The Debug call added one line since
    // then and this call adds none, hence + 1.
    EXPECT_EQ(Send("TutorialComplete", {}).size(), lines.size() + 1); // not a family: not sent
}

TEST_F(GameplayBackEndTest, ActivationSubscribesTheRevenueSourcesOnceAndSwitchesSubmission) {
    controller.Activate();
    controller.Activate();
    // Two sources, each subscribed once: a second Activate that subscribed again would make four.
    EXPECT_EQ(gameplay->Subscriptions().size(), 2u);
    controller.Deactivate();
    EXPECT_FALSE(gameplay->SubmissionEnabled());
    controller.LogAdvert(AdvertType::VideoReward, Torvane::Analytics::AdvertMode::Reward, "mediation",
                         "daily");
    EXPECT_TRUE(ReadLines(gameplay->File().Path()).empty());
    controller.Activate();
    controller.LogAdvert(AdvertType::VideoReward, Torvane::Analytics::AdvertMode::Reward, "mediation",
                         "daily");
    // Looks at the last line only, the one written after submission was switched on again.
    const Json line = ReadLines(gameplay->File().Path()).back();
    EXPECT_EQ(line["action"], 4);
    EXPECT_EQ(line["type"], 2);
}

} // namespace
