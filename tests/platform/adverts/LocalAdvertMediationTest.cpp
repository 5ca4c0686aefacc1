/*
 * Drives the advert service through an application on a manual clock and compares what it reports,
 * as ordered lines of text. Calls such as Load and Show only make requests; the answers reach the
 * recorder while RunFor runs frames. The expected lists are compared whole, so an extra, absent or
 * reordered report fails a test.
 */
#include "platform/adverts/LocalAdvertMediation.h"

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Platform::AdvertFormat;

/// Writes what the service reports.
class Recorder final : public Platform::IAdvertMediationListener {
public:
    void OnInitialised() override { lines.push_back("initialised"); }
    void OnLoaded(AdvertFormat, const std::string& unit) override { lines.push_back("loaded " + unit); }
    void OnLoadFailed(AdvertFormat, const std::string& unit, const std::string& error) override {
        lines.push_back("load failed " + unit + ": " + error);
    }
    void OnDisplayed(AdvertFormat, const std::string& unit) override { lines.push_back("displayed " + unit); }
    void OnDisplayFailed(AdvertFormat, const std::string& unit, const std::string& error) override {
        lines.push_back("display failed " + unit + ": " + error);
    }
    void OnHidden(AdvertFormat, const std::string& unit) override { lines.push_back("hidden " + unit); }
    // Clicks leave no line, so these tests would not notice one.
    void OnClicked(AdvertFormat, const Platform::AdvertImpression&) override {}
    void OnRewardReceived(const std::string& unit, const std::string&, double) override {
        lines.push_back("reward " + unit);
    }
    void OnRevenuePaid(AdvertFormat, const Platform::AdvertImpression& impression) override {
        lines.push_back("revenue " + impression.unit);
    }
    std::vector<std::string> lines;
};

class LocalAdvertMediationTest : public ::testing::Test {
protected:
    LocalAdvertMediationTest() { mediation.SetListener(&recorder); }
    // Runs whole frames of 1/60 second until the time has passed, so it may overshoot by part of a
    // frame. It measures unscaled time because one test sets the time scale to 0, where scaled
    // time would stand still and the loop would not end.
    void RunFor(double seconds) {
        for (double end = app.GetTime().unscaledTime + seconds; app.GetTime().unscaledTime < end;)
            app.RunFrame(1.0 / 60);
    }

    // The application comes first because the service is constructed from it.
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Platform::LocalAdvertMediation mediation{app};
    Recorder recorder;
};

TEST_F(LocalAdvertMediationTest, ReportsOnlyFromItsOwnStepNeverInsideACall) {
    // Load is called ahead of Initialise, so it fails as not initialised even though no frame has
    // run between the two calls.
    mediation.Load(AdvertFormat::Rewarded, "r1");
    mediation.Initialise("key");
    mediation.Show(AdvertFormat::Rewarded, "r1", "daily");
    EXPECT_TRUE(recorder.lines.empty());
    RunFor(1);
    // Both failures come before "initialised", although Show was called after Initialise.
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"load failed r1: Not initialised",
                                                        "display failed r1: No "
                                                        "advert of this unit is "
                                                        "loaded",
                                                        "initialised"}));
}

TEST_F(LocalAdvertMediationTest, AShownCardRunsOnUnscaledTimeAndRefusesASecondOne) {
    mediation.Initialise("key");
    RunFor(0.6);
    mediation.Load(AdvertFormat::Interstitial, "i1");
    mediation.Load(AdvertFormat::Rewarded, "r1");
    RunFor(0.6);
    // Drops the reports of initialising and loading, leaving those of the two Show calls.
    recorder.lines.clear();
    app.SetTimeScale(0);
    mediation.Show(AdvertFormat::Interstitial, "i1", "level");
    mediation.Show(AdvertFormat::Rewarded, "r1", "daily");
    RunFor(3.1);
    // The refusal of r1 is reported before i1 is displayed, though r1 was asked for second. The
    // card then shows and hides within 3.1 seconds while scaled time stands still.
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"display failed r1: Another advert is on screen",
                                                        "displayed i1", "revenue i1", "hidden i1"}));
    EXPECT_FALSE(mediation.Card().shown);
    EXPECT_FALSE(mediation.PressClose());
}

} // namespace
