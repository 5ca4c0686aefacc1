/*
 * Checks what the analytics manager tells its back ends, in which order, and what it holds back
 * while it is not active. A recording back end is registered beside the real ones and writes each
 * call as a line of text into a shared journal, which the tests compare with the expected lines.
 * Reports made before activation, or after a deactivation, wait for the next Activate; the first
 * test also follows the same reports into the files of the two real services.
 */
#include "core/reflection/TypeHelper.h"
#include "services/analytics/AnalyticsTest.h"
#include "services/analytics/IAnalyticsController.h"

namespace ServicesTest {

/// What every recording back end was told, in order.
std::vector<std::string>& Journal() {
    // Shared by all recorders, since the tests never create or hold one themselves. It lives until
    // the program ends, so each test has to begin by clearing it.
    static std::vector<std::string> journal;
    return journal;
}

/// A back end that writes down what it is told.
class RecordingController final : public Torvane::Analytics::IAnalyticsController {
public:
    void SetupController(Torvane::Analytics::AnalyticsManager&, int timeout) override {
        Note("setup " + std::to_string(timeout));
    }
    void SetPlayerId(const std::string& id) override { Note("player " + id); }
    void SetExperiment(const std::string& experiment) override { Note("experiment " + experiment); }
    void SetSegment(const std::string& segment) override { Note("segment " + segment); }
    void Activate() override { Note("activate"); }
    void Deactivate() override { Note("deactivate"); }
    void LogAdvertRevenue(const Torvane::Analytics::RevenueData& data) override {
        Note("revenue " + data.currency);
    }
    void LogAdvert(Torvane::Analytics::AdvertType type, Torvane::Analytics::AdvertMode mode,
                   const std::string& provider, const std::string& placement) override {
        // The enums are written as their numbers, so a line such as "advert 2 3 mediation daily"
        // reads type 2, mode 3, provider, placement.
        Note("advert " + std::to_string(static_cast<int>(type)) + " " +
             std::to_string(static_cast<int>(mode)) + " " + provider + " " + placement);
    }
    void LogCustomEvent(const std::string& name, const Torvane::Analytics::EventData& data) override {
        // Parameters are appended in the order in which the event data yields them, and the
        // expected lines rely on that: "event Design 0=opened 1=shop Session=3".
        std::string text = "event " + name;
        for (const auto& [key, value] : data)
            text += " " + key + "=" + Torvane::Analytics::EventValueText(value);
        Note(text);
    }

private:
    static void Note(const std::string& line) { Journal().push_back(line); }
};

} // namespace ServicesTest

// Makes the recorder one of the back ends the manager finds for this interface. Without it the
// journal would stay empty and the manager would have two controllers, not three.
TORVANE_IMPLEMENTATION(Torvane::Analytics::IAnalyticsController, ServicesTest::RecordingController)

namespace {

using ServicesTest::AnalyticsTest;
using ServicesTest::Journal;
using Torvane::Analytics::AdvertType;
using Torvane::Analytics::EventData;
using Torvane::Analytics::RevenueData;
using Strings = std::vector<std::string>;

class AnalyticsManagerTest : public AnalyticsTest {
protected:
    // The constructor runs anew for each test, before its body, so no lines from an earlier test
    // remain.
    AnalyticsManagerTest() { Journal().clear(); }
};

TEST_F(AnalyticsManagerTest, ReportsAreHeldUntilActivationThenSentInOrderToEveryBackEnd) {
    StartManager();
    manager->SetExperiment("blue");
    manager->LogCustomEvent("Design", EventData{{"0", std::string("opened")}, {"1", std::string("shop")}});
    manager->LogAdvertReward("daily");
    manager->LogAdvertRevenue(RevenueData(AdvertType::VideoReward, "Mediation", "USD", 0.5));
    manager->LogTutorialComplete();
    // Not even the setup or the player id has been passed on yet: the back ends hear nothing
    // before the first activation.
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(manager->revenueTotal, 0.5); // accumulated at once, not again at the flush
    Strings activated;
    // Records how long the journal is when the action runs. The "after 8" expected below means
    // that all eight lines, the held reports included, were written first.
    manager->RegisterActivatedAction(
        [&] { activated.push_back("after " + std::to_string(Journal().size())); });

    manager->Activate();
    // TutorialComplete was reported last but is sent ahead of the advert and the revenue, because
    // the held reports go out by kind. Session=3 comes from the common parameters, which only the
    // events carry.
    const Strings expected{"setup 1800", "player player-7", "activate", "experiment blue",
                           // events, then advert events, then revenue, each in the order made
                           "event Design 0=opened 1=shop Session=3", "event TutorialComplete Session=3",
                           "advert 2 3 mediation daily", "revenue USD"};
    EXPECT_EQ(Journal(), expected);
    EXPECT_EQ(activated, Strings{"after 8"});
    EXPECT_EQ(manager->revenueTotal, 0.5);
    ASSERT_EQ(manager->Controllers().size(), 3u); // the recorder and the game's two back ends

    manager->LogCustomEvent("Design", EventData{{"0", std::string("closed")}});
    EXPECT_EQ(Journal().back(), "event Design 0=closed Session=3");

    // The two real back ends received the same reports.
    Frame();
    // Frames have to pass before the event service is usable and writes what its back end held for
    // it.
    Frame();
    EXPECT_EQ(EventLines("Design").size(), 2u);
    EXPECT_EQ(EventLines("ad_impression").size(), 1u);
    std::vector<std::string> designIds;
    for (const nlohmann::json& line : ReadLines(gameplay->File().Path()))
        if (line["event"] == "design")
            designIds.push_back(line["id"]);
    // The id is built from the numbered parameters alone, so the common Session parameter does not
    // appear in it.
    EXPECT_EQ(designIds, (Strings{"opened:shop", "closed"}));
}

TEST_F(AnalyticsManagerTest, DeactivatedItHoldsReportsAgainUntilTheNextActivation) {
    StartManager();
    manager->Deactivate(); // before the first activation: nothing
    manager->Activate();
    manager->Activate();
    // Removes the lines of the first activation, so that the comparisons below start from the
    // deactivation.
    Journal().clear();
    manager->Deactivate();
    manager->LogCustomEvent("Progression", {}, false);
    // A segment is not a report: it reaches the back ends at once even while deactivated, ahead of
    // the event logged before it, which waits for the next Activate.
    manager->SetSegment("whale");
    EXPECT_EQ(Journal(), (Strings{"deactivate", "segment whale"}));
    manager->Activate();
    // The second activation repeats neither the setup nor the player id. The event has no Session
    // because it was logged with false.
    EXPECT_EQ(Journal(), (Strings{"deactivate", "segment whale", "activate", "event Progression"}));
    EXPECT_TRUE(gameplay->SubmissionEnabled());
}

TEST_F(AnalyticsManagerTest, PlayTimeIsReportedByTheMilestoneName) {
    StartManager();
    manager->Activate();
    manager->LogTotalPlayTime(Torvane::Analytics::TotalPlayTime::FiveMinutes);
    EXPECT_EQ(Journal().back(), "event TotalPlayTime First=FiveMinutes Session=3");
}

} // namespace
