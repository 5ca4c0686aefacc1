// A world offer's video as it ends: watched to the end it pays the offer once; skipped it pays nothing
// and the offer goes (a helicopter flies off and its kind waits out its lockout); broken off it pays
// nothing and the offer stays on screen, counting down again. Game time stands still while it plays.

#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/TypeInfo.h"
#include "engine/ui/core/RectTransform.h"
#include "game/offers/AdPowerUp.h"
#include "game/offers/AdsController.h"
#include "game/offers/RVVehicle.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/entrance/Entrance.h"
#include "idle/support/IdleManagerFixture.h"

#include <vector>

namespace {

using Kind = Game::AdsController::Kind;
using VideoEnd = IdleTest::TestIdleGameManager::VideoEnd;

// Scene and sheets shared by the offer tests. A test calls Launch() first and Place() second,
// because Place() works on the running manager; Offered() then needs the controller that Place()
// builds.
class OfferVideoTest : public IdleTest::IdleManagerFixture {
protected:
    // Rows are keyed by the kind's name. The tests lean on two of them: the speed-up multiplies by
    // 2, and the helicopter's duration of 60 s reappears in the check on LastActiveTime after a
    // skipped video.
    OfferVideoTest() {
        AddSheet("MetaDataStorageIdleRewardedVideo", "type,offerDuration,duration,lockout,multiplier\n"
                                                     "RecruitsCargo,30,0,120,20\n"
                                                     "ActivitySpeedup,30,120,180,2\n"
                                                     "ExpressCheckIn,30,120,180,1\n"
                                                     "Helicopter,30,60,240,300\n"
                                                     "CrateSoft,30,0,180,180\n");
        AddSheet("MetaDataStorageIdleAreasModifier", "areaId,cost,productCurve,productValueMultiplier\n"
                                                     "Area_Simulator,0,Product,1\n"
                                                     "Entrance,0,Product,1\n");
    }

    // Reaches a field by its reflected name, so a test can fill what a scene would normally
    // supply. Nothing is checked: the name must exist on the object's type and T must be the
    // field's exact type, or the cast reads the wrong memory.
    template <typename T>
    static T& FieldOf(Engine::Object& object, const char* name) {
        return *static_cast<T*>(object.Type().FindField(name)->address(&object));
    }

    // The object is switched off while the component is added and its kind written, and switched
    // on last. Whatever activation sets going therefore finds the right kind instead of the
    // default one.
    Game::AdPowerUp& Button(const std::string& name, Kind kind) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        object.SetActive(false);
        object.AddComponent<Engine::RectTransform>();
        auto& button = object.AddComponent<Game::AdPowerUp>();
        FieldOf<Kind>(button, "type") = kind;
        object.SetActive(true);
        return button;
    }

    /// The offers with one offer button and one running-effect button of each kind, the helicopter,
    /// and the buildings whose pace and gates the effects change.
    void Place() {
        // With videos held, a started video keeps playing until the test calls EndVideo(), so the
        // test picks both the moment and the way it ends.
        manager->holdVideos = true;
        manager->videoReady = true;
        Engine::SceneObject& base = Engine::SceneObject::Create("Buildings");
        Engine::SceneObject& gates = Engine::SceneObject::Create("Gates");
        // The gates are parented to the base and given their area id before Setup() runs, and the
        // id is written while they are inactive. The check on GetEntrance() below confirms that
        // the controller found them.
        gates.GetTransform().SetParent(&base.GetTransform(), false);
        gates.SetActive(false);
        FieldOf<Template::AreaId>(gates.AddComponent<Game::Entrance>(), "areaId") =
            Template::AreaId::Entrance;
        gates.SetActive(true);
        buildings = &base.AddComponent<Game::BuildingsController>();
        buildings->Setup(*manager);
        // A failed ASSERT leaves only this function, not the test that called it. That is why the
        // tests wrap Place() in ASSERT_NO_FATAL_FAILURE; without it they would go on with null
        // pointers.
        ASSERT_NE(buildings->GetEntrance(), nullptr);
        manager->SetBuildingsController(buildings);
        helicopter = &Engine::SceneObject::Create("Helicopter").AddComponent<Game::RVHelicopter>();
        Engine::SceneObject& object = Engine::SceneObject::Create("Offers");
        ads = &object.AddComponent<Game::AdsController>();
        // Both lists get one button per kind, in the order of the enum: the first list for the
        // offer itself, the second for what shows once the offer has been taken. They are complete
        // before Setup() is called on the controller.
        for (int index = 0; index < Game::AdsController::KindCount; ++index) {
            const auto kind = static_cast<Kind>(index);
            FieldOf<std::vector<Engine::Ref<Game::AdPowerUp>>>(*ads, "powerupButtons")
                .emplace_back(&Button("Offer" + std::to_string(index), kind));
            FieldOf<std::vector<Engine::Ref<Game::AdPowerUp>>>(*ads, "activePowerups")
                .emplace_back(&Button("Running" + std::to_string(index), kind));
        }
        ads->Setup(*manager, helicopter, nullptr, nullptr);
        manager->SetAdsController(ads);
    }

    /// Brings the kind's offer on screen now; the helicopter comes in and lands first.
    Game::AdPowerUp& Offered(Kind kind) {
        // Setting the offer time to the controller's present clock makes the offer due at once, so
        // a single frame is enough to bring it up and no test has to wait out a random or
        // configured delay.
        ads->GetOffer(kind)->SetOfferTime(ads->TotalTime());
        Frames(1);
        if (kind == Kind::Helicopter) {
            EXPECT_TRUE(helicopter->Busy()) << "the helicopter is on its way";
            // The landing is triggered by hand: the OnArrive event is passed straight to the
            // helicopter, so the test does not depend on an animation being played. Until then the
            // helicopter is busy, and its button is not expected yet.
            helicopter->OnAnimationEvent({"OnArrive"});
        }
        Game::AdPowerUp& button = *ads->OfferButton(kind);
        EXPECT_TRUE(button.Visible() && button.Active());
        return button;
    }

    // Each kind leaves its trace in a different place: the speed-up in the buildings' pace, the
    // express check-in in a flag, the others in the wallet. The wallet comparison counts any
    // income since currencyBefore was taken, so that value has to be read just before the offer is
    // used.
    [[nodiscard]] bool EffectOn(Kind kind) const {
        switch (kind) {
        case Kind::ActivitySpeedup:
            return buildings->SpeedupMultiplier() > 1;
        case Kind::ExpressCheckIn:
            return buildings->GetExpressCheckinEnabled();
        default:
            return manager->Currency() > currencyBefore;
        }
    }

    Game::AdsController* ads = nullptr;
    Game::BuildingsController* buildings = nullptr;
    Game::RVHelicopter* helicopter = nullptr;
    // Wallet at the moment the offer is on screen but not yet taken; EffectOn() and the exact
    // payout check measure from it.
    double currencyBefore = 0;
};

// One parameter set: which kind is offered and how its video ends.
struct Ending {
    Kind kind;
    VideoEnd end;
};

// Both tables are indexed by the enum values, so their entries must keep the order of the enums;
// kind 3 with end 1 gives HelicopterSkipped. GoogleTest requires these names to be unique and to
// consist of plain letters, digits or underscores.
std::string NameOf(const ::testing::TestParamInfo<Ending>& info) {
    static const char* const kinds[] = {"Ferry", "Speedup", "Express", "Helicopter", "Crate"};
    static const char* const ends[] = {"Watched", "Skipped", "BrokenOff"};
    return std::string(kinds[static_cast<int>(info.param.kind)]) + ends[static_cast<int>(info.param.end)];
}

// The parameter is mixed in here and not in the base fixture, so the plain TEST_F cases further
// down run once and need no parameter.
class OfferVideoEndings : public OfferVideoTest, public ::testing::WithParamInterface<Ending> {};

// Takes one offer through its whole life: on screen, accepted, video running, video ended. The
// three endings share every step up to EndVideo(), so differences in the checks after it come from
// the ending alone.
TEST_P(OfferVideoEndings, PayOnceWhenWatchedAndOtherwiseNothing) {
    const auto [kind, end] = GetParam();
    Launch();
    ASSERT_NO_FATAL_FAILURE(Place());
    Game::AdPowerUp& offer = Offered(kind);
    currencyBefore = manager->Currency();
    if (kind == Kind::Helicopter) {
        ads->OnRVVehicleTap(*helicopter); // the helicopter is tapped in the world, its button runs on
    } else {
        ads->OnButtonPressed(offer);
        const float shownFor = offer.ActivationTime();
        // Thirty frames are half a second of play, as 600 make 10 s. An offer whose clock still
        // ran behind the popup would show a clearly larger time.
        Frames(30);
        EXPECT_FLOAT_EQ(offer.ActivationTime(), shownFor) << "the offer's time stops while its popup is open";
    }
    // Both ways in, the tap on the helicopter and the press on a button, lead to this same call,
    // which starts the video for the offer just chosen.
    ads->OnDisplayAd();
    ASSERT_TRUE(manager->VideoPlaying());
    EXPECT_EQ(app->GetTime().timeScale, 0) << "game time stands still during the video";
    // Read after the video has started. The controller's clock must still show this value 30
    // frames later, and the helicopter's lockout is later measured from it.
    const float offerClock = ads->TotalTime();
    Frames(30);
    EXPECT_FLOAT_EQ(ads->TotalTime(), offerClock);
    ASSERT_TRUE(manager->EndVideo(end));
    EXPECT_EQ(app->GetTime().timeScale, 1);
    Frames(2);

    // Only Complete counts as watched. A skipped video must leave neither effect, running button
    // nor offer; a broken-off one leaves just the offer.
    const bool watched = end == VideoEnd::Complete;
    EXPECT_EQ(EffectOn(kind), watched);
    EXPECT_EQ(ads->ActiveButton(kind)->Visible(), watched) << "the running effect or the reward shows";
    EXPECT_EQ(offer.Visible(), end == VideoEnd::Fail) << "only a broken-off video leaves the offer";
    if (end == VideoEnd::Fail) {
        // ActivationTime() grows while the offer's time runs down, so a larger value after half a
        // second shows that the clock stopped by the popup or the video has started again.
        const float resumedAt = offer.ActivationTime();
        Frames(30);
        EXPECT_GT(offer.ActivationTime(), resumedAt) << "it counts down again";
    }
    if (kind == Kind::Helicopter) {
        EXPECT_EQ(helicopter->IsArrived(), end == VideoEnd::Fail) << "it waits only for a retry";
        if (watched) {
            // The wallet must have grown by exactly the helicopter's amount. Paying twice, or
            // paying a different sum than the helicopter reports, would both fail here.
            EXPECT_DOUBLE_EQ(manager->Currency(), currencyBefore + helicopter->Amount());
        } else if (end == VideoEnd::Cancel) { // locked for its effect's time, then its lockout
            // LastActiveTime is set ahead by the row's duration of 60 s. Skipped at clock 10 it
            // becomes 70, and the lockout of 240 s counts from there, to 310. The two frames run
            // since do not shift it, because it is fixed as the video ends.
            EXPECT_FLOAT_EQ(ads->GetOffer(kind)->LastActiveTime, offerClock + 60);
        }
    }
    // Nothing more comes of it later.
    const double currency = manager->Currency();
    // One more second of play must leave the wallet untouched after all three endings, which would
    // expose a payment that arrives late or a second time.
    Frames(60);
    EXPECT_DOUBLE_EQ(manager->Currency(), currency);
}

// Three kinds with three endings each make nine cases, each reported under its own name from
// NameOf().
INSTANTIATE_TEST_SUITE_P(Videos, OfferVideoEndings,
                         ::testing::Values(Ending{Kind::ActivitySpeedup, VideoEnd::Complete},
                                           Ending{Kind::ActivitySpeedup, VideoEnd::Cancel},
                                           Ending{Kind::ActivitySpeedup, VideoEnd::Fail},
                                           Ending{Kind::ExpressCheckIn, VideoEnd::Complete},
                                           Ending{Kind::ExpressCheckIn, VideoEnd::Cancel},
                                           Ending{Kind::ExpressCheckIn, VideoEnd::Fail},
                                           Ending{Kind::Helicopter, VideoEnd::Complete},
                                           Ending{Kind::Helicopter, VideoEnd::Cancel},
                                           Ending{Kind::Helicopter, VideoEnd::Fail}),
                         NameOf);

// A second speed-up while one runs lengthens it; the drills do not start their time again.
TEST_F(OfferVideoTest, ASecondSpeedupWhileOneRunsLengthensIt) {
    Launch();
    ASSERT_NO_FATAL_FAILURE(Place());
    // ForcePowerUp() starts the effect directly, with neither offer nor video, for the given
    // number of seconds.
    ads->ForcePowerUp(Kind::ActivitySpeedup, 120);
    Game::AdPowerUp& running = *ads->ActiveButton(Kind::ActivitySpeedup);
    Frames(600); // 10 s
    const float elapsed = running.ActivationTime();
    // The second 120 s are added to the first: the duration becomes 240 while the elapsed 10 s
    // stay, leaving about 230. The multiplier stays 2 and does not grow to 4, so only the time
    // adds up.
    ads->ForcePowerUp(Kind::ActivitySpeedup, 120);
    EXPECT_FLOAT_EQ(running.ActivationTime(), elapsed);
    EXPECT_FLOAT_EQ(running.Duration(), 240);
    EXPECT_FLOAT_EQ(buildings->SpeedupMultiplier(), 2);
}

// Between two tutorial phases no phase runs, yet the tutorial is not over: an offer due then waits for
// its end.
TEST_F(OfferVideoTest, NothingIsOfferedUntilEveryTutorialPhaseIsDone) {
    Launch();
    ASSERT_NO_FATAL_FAILURE(Place());
    // Covers both states in which the tutorial is unfinished. The second is the telling one: no
    // phase is running, so a test of tutorialRunning alone would let the offer through.
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "a phase runs" : "between two phases");
        manager->tutorialRunning = running;
        manager->allTutorialsDone = false;
        ads->GetOffer(Kind::ExpressCheckIn)->SetOfferTime(ads->TotalTime());
        Frames(30);
        EXPECT_FALSE(ads->OfferButton(Kind::ExpressCheckIn)->Visible());
    }
    // The offer time is not set again. The offer made due in the loop is still waiting, so one
    // frame after the tutorial's end is enough to show it.
    manager->tutorialRunning = false;
    manager->allTutorialsDone = true;
    Frames(1);
    EXPECT_TRUE(ads->OfferButton(Kind::ExpressCheckIn)->Visible());
}

} // namespace
