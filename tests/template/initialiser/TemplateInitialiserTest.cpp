/*
 * Follows the template's start from the first session to a restart: the wait for the remote
 * configuration, the order of the managers, deep links, a failing start, and the player's id and
 * day. The tests set what the start will find, such as `remote->ready`, the knobs or a launch
 * link, before they call Begin, then step frames and look at the current initialiser. Relaunch
 * stands for a new run of the installed game, while Restart begins again within the same run.
 * Pointers to the initialiser do not outlast either, so it is fetched again afterwards.
 */
#include "core/config/ApplicationHelper.h"
#include "core/managers/Initialiser.h"
#include "data/device/DeviceHelper.h"
#include "data/device/DeviceLinks.h"
#include "data/files/CacheManager.h"
#include "data/save/PreferencesHelper.h"
#include "engine/base/Version.h"
#include "engine/content/Resources.h"
#include "engine/ui/controls/Selectable.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/config/RuntimeConfiguration.h"
#include "template/data/TemplateDataManager.h"
#include "template/experiments/BaseTemplateExperimentManager.h"
#include "template/initialiser/LaunchIntent.h"
#include "template/initialiser/StartTest.h"
#include "template/restart/RestartInitialiser.h"
#include "template/splash/LogoSplash.h"
#include "template/ui/TemplateUiManager.h"
#include "template/wallet/PurchaseManager.h"
#include "template/wallet/TemplatePiggyBankManager.h"

#include <gmock/gmock.h>

namespace {

using Template::BaseTemplateInitialiser;
using TemplateStart::StartTest;

TEST_F(StartTest, AFreshInstallWaitsForTheRemoteConfigurationAndRemembersItsFirstSession) {
    // Twenty frames are a third of a second at 60 frames a second, well inside the four-second
    // limit, so the start has to be waiting still.
    BaseTemplateInitialiser* initialiser = Begin(20);
    ASSERT_NE(initialiser, nullptr);
    EXPECT_FALSE(initialiser->Activated()) << "a first session waits for the remote configuration";
    EXPECT_TRUE(initialiser->FirstSession());
    // The mark of the first session is written while the start is still waiting, not once it has
    // finished.
    EXPECT_EQ(store->Get(BaseTemplateInitialiser::FirstSessionVersionKey), Engine::Version);
    EXPECT_FALSE(remote->submission) << "the analytics service starts with its submission off";
    // Ends the wait: the remote configuration now counts as fetched.
    remote->ready = true;
    ASSERT_TRUE(RunUntilLoaded());
    const double firstLaunch = Current()->FirstLaunchTime();
    EXPECT_EQ(Current()->LogoSplash(), nullptr);

    Relaunch();
    // An older version takes the place of the one just written, so that the check below can tell a
    // mark left alone from one written again.
    store->Set(BaseTemplateInitialiser::FirstSessionVersionKey, "0.0.1");
    // Relaunch made a new remote that is not ready, so becoming active within three frames proves
    // that this session does not wait for it.
    initialiser = Begin(3);
    ASSERT_NE(initialiser, nullptr);
    EXPECT_TRUE(initialiser->Activated()) << "a later session does not wait";
    EXPECT_FALSE(initialiser->FirstSession());
    EXPECT_EQ(store->Get(BaseTemplateInitialiser::FirstSessionVersionKey), "0.0.1");
    // The time comes from what the first run saved; a start that took the current time again would
    // give a later one.
    EXPECT_DOUBLE_EQ(initialiser->FirstLaunchTime(), firstLaunch);
    EXPECT_TRUE(RunUntilLoaded());
}

TEST_F(StartTest, TheFirstSessionWaitsAtMostFourSecondsOfRealTimeEvenWithTimeStopped) {
    // Scaled time stands still from here on, so a wait counted in it would never end.
    app->SetTimeScale(0);
    Begin(1);
    int frames = 0;
    // Current can be null at first, hence the double test. The limit of 600 frames, ten seconds,
    // ends the loop if the start never becomes active.
    while ((!Current() || !Current()->Activated()) && frames < 600) {
        Frame();
        ++frames;
    }
    // 4 s at 60 frames a second, give or take the frames of the set-up.
    EXPECT_GE(frames, 235);
    EXPECT_LE(frames, 250);
}

TEST_F(StartTest, TheTemplateAcquiresItsManagersInItsOrderWithTheWalletLast) {
    remote->ready = true;
    BaseTemplateInitialiser* initialiser = Begin();
    ASSERT_TRUE(initialiser && initialiser->Activated());
    // Collected in the order of acquisition, by the names of the managers' scene objects.
    std::vector<std::string> names;
    for (Torvane::BaseManager* manager : initialiser->AcquiredManagers())
        names.push_back(manager->GetSceneObject().Name());
    // With the managers that managers acquire for themselves right after them.
    const std::vector<std::string> expected = {"StandaloneExperimentManager",
                                               "ExecutionManager",
                                               "NotificationManager",
                                               "SceneManager",
                                               "AssetManager",
                                               "DebugManager",
                                               "TemplateSaveGameManager",
                                               "CacheManager",
                                               "FileManager",
                                               "TemplateDataManager",
                                               "TemplateUiManager",
                                               "TemplateAnalyticsManager",
                                               "EventAnalyticsServiceManager",
                                               "SocialManager",
                                               "ScreenCaptureManager",
                                               "KeyboardManager",
                                               "UiRenderTextureManager",
                                               "TemplateAdvertManager",
                                               "UiSoundManager",
                                               "FirebaseCrashlyticsManager",
                                               "FirebaseManager",
                                               "PurchaseManager",
                                               "StandaloneTemplateGameManager"};
    // Compares the whole sequence, so a manager that is added, dropped or moved fails here and the
    // list has to change with it.
    EXPECT_EQ(names, expected);
    EXPECT_EQ(initialiser->PiggyBankManager(), nullptr) << "no piggy-bank rows, no piggy bank";
    // The data manager itself serves as the UI's converter of localisation text; the comparison is
    // of the object, not of its content.
    EXPECT_EQ(initialiser->UiManager()->LocalisationConverter(), initialiser->DataManager());
    EXPECT_TRUE(initialiser->BaseExperimentManager().Initialised());
}

TEST_F(StartTest, DeepLinksOfTheConfiguredSchemeReachEveryListenerInOrder) {
    auto intent = std::make_shared<Template::LaunchIntent>();
    // Put in place before Begin, as a link that launched the game would be. The configured parts
    // Vantrel and Base give the scheme "vantrelbase", which is compared without regard to case,
    // while the link is kept as written.
    intent->data = "VANTRELbase://open?from=launch";
    app->GetServices().Set(intent);
    remote->ready = true;
    BaseTemplateInitialiser* initialiser = Begin();
    ASSERT_NE(initialiser, nullptr);
    // In turn: another scheme, the prefix without the identifier, text with no scheme, empty text
    // and an empty scheme. None may throw or enter the list.
    for (const char* ignored : {"https://example.org/page", "vantrel://base", "not a link", "", "://nothing"})
        initialiser->RegisterDeepLink(ignored);
    // A link that arrives while the game runs takes this way, and it lands behind the launch link.
    intent->LinkOpened.Invoke("vantrelbase://second");
    EXPECT_EQ(initialiser->DeepLinkList(),
              (std::vector<std::string>{"VANTRELbase://open?from=launch", "vantrelbase://second"}));

    std::vector<std::string> heard;
    // Registering hands the listener the two links kept so far, in order, before any new one. The
    // flag is true for all three links it hears, the replayed ones and the later one alike.
    const auto id = initialiser->RegisterDeepLinkAction(
        [&](const std::string& link, bool first) { heard.push_back(link + (first ? " first" : " later")); });
    initialiser->RegisterDeepLink("vantrelbase://third");
    // From here on the listener is gone, so the fourth link must not show up in `heard`.
    initialiser->UnregisterDeepLinkAction(id);
    initialiser->RegisterDeepLink("vantrelbase://fourth");
    EXPECT_EQ(heard, (std::vector<std::string>{"VANTRELbase://open?from=launch first",
                                               "vantrelbase://second first", "vantrelbase://third first"}));
}

TEST_F(StartTest, AFailedStartShowsTheBootErrorOnlyWithASupportAddress) {
    // Has to be set before Begin, as the initialiser reads it in its initialise step.
    app->GetServices().FindOrCreate<TemplateStart::StartKnobs>().failInitialise = true;
    remote->ready = true;
    Begin(1);
    Frames(30);
    ASSERT_NE(Current(), nullptr);
    EXPECT_FALSE(app->Errors().empty()) << "the failure is passed on";
    app->ClearErrors();
    Template::LogoSplash* splash = Current()->LogoSplash();
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(splash->bootError);
    EXPECT_TRUE(splash->bootError->ActiveSelf());
    // Invokes the button's event directly, so neither a pointer nor a layout is needed.
    splash->bootErrorButton->onClick.Invoke();
    ASSERT_EQ(opener->opened.size(), 1u);
    // The subject names the product and its plain version, so reports of one release sort together.
    const std::string subject = "Crash report for " + Torvane::ApplicationHelper::ProductName() + " on " +
                                Torvane::ApplicationHelper::CurrentPlatformName() + " (v" +
                                Torvane::ApplicationHelper::BundleVersion() +
                                Torvane::ApplicationInfo::BuildNumberSuffix() + ")";
    // The subject is escaped before it goes into the link, so the expected text is escaped in the
    // same way. The body is checked only for its diagnostic marker.
    EXPECT_THAT(opener->opened[0], testing::StartsWith("mailto:support@example.org?subject=" +
                                                       Torvane::EmailHelper::EscapeText(subject) + "&body="));
    // The expected subject was built from the same helpers as the real one; this line pins the
    // product name to a literal as well.
    EXPECT_THAT(subject, testing::StartsWith("Crash report for Vantrel on "));
    EXPECT_THAT(opener->opened[0], testing::HasSubstr("---DiagnosticStart---"));

    Relaunch();
    // Written after Relaunch and before Begin, so the second start reads a configuration with an
    // empty address.
    WriteGame("supportEmail: \"\"\n");
    app->GetServices().FindOrCreate<TemplateStart::StartKnobs>().failInitialise = true;
    remote->ready = true;
    Begin(1);
    ASSERT_NE(Current(), nullptr);
    // This is the second run of the installation, but the first one failed before it left a mark,
    // so it counts as a first session again.
    EXPECT_TRUE(Current()->FirstSession()) << "the failed start wrote nothing, not even its launched mark";
    Frames(30);
    EXPECT_FALSE(app->Errors().empty());
    app->ClearErrors();
    ASSERT_NE(Current(), nullptr);
    ASSERT_NE(Current()->LogoSplash(), nullptr);
    // The error object stays in its saved, inactive state even though the start failed just as
    // before.
    EXPECT_FALSE(Current()->LogoSplash()->bootError->ActiveSelf()) << "no address, no boot error";
    EXPECT_FALSE(Current()->GameManager()->GameStarted()) << "a failed start goes no further";
}

TEST_F(StartTest, ARestartKeepsTheSaveStoreAndStartsAgainWithoutWaiting) {
    remote->ready = true;
    ASSERT_NE(Begin(), nullptr);
    ASSERT_TRUE(RunUntilLoaded());
    // These are references and not plain pointers because the restart destroys some of the
    // objects: a reference to a destroyed object tests as false, which the checks below rely on.
    Engine::Ref<Template::StandaloneTemplateInitialiser> first(Current());
    Engine::Ref<Template::TemplateSaveGameManager> save(first->GetTemplateSaveGameManager());
    Engine::Ref<Template::StandaloneTemplateGameManager> game(first->GameManager());
    // A value written before the restart shows later that the store's content survived, not just
    // the object.
    save->SetString("RestartTest_Marker", "kept");
    remote->ready = false; // a second start of the run never waits, even in the first session

    first->Restart();
    bool sawRestartScene = false;
    // Waits for the old initialiser to be gone and a new one to be active. Without the test of
    // `first` the loop would end at once, since the old one is active too.
    for (int frame = 0; frame < 120 && !(!first && Current() && Current()->Activated()); ++frame) {
        for (Engine::Scene* scene : app->Scenes())
            for (Engine::SceneObject* root : scene->Roots())
                if (auto* hop = root->GetComponent<Template::RestartInitialiser>(); hop && hop->Activated())
                    sawRestartScene = hop->GetSaveGameManager() == save.Get();
        Frame();
    }
    Template::StandaloneTemplateInitialiser* second = Current();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first) << "the first scene's initialiser went with its scene";
    EXPECT_TRUE(sawRestartScene) << "during the hop the save store is the template's";
    EXPECT_TRUE(second->Activated());
    EXPECT_FALSE(second->FirstSession()) << "the launched mark is there now";
    // The very same manager object is carried over, unlike the game manager, which is gone below.
    EXPECT_EQ(second->GetTemplateSaveGameManager(), save.Get());
    EXPECT_EQ(second->GetTemplateSaveGameManager()->GetString("RestartTest_Marker", ""), "kept");
    EXPECT_FALSE(game) << "the game manager is made anew";
    EXPECT_TRUE(RunUntilLoaded());
}

TEST_F(StartTest, ThePlayerIdIsTheInstallationsIdAndTheDayCountsFromTheFirstLaunch) {
    remote->ready = true;
    BaseTemplateInitialiser* initialiser = Begin();
    ASSERT_NE(initialiser, nullptr);
    EXPECT_EQ(initialiser->Segment(), "default") << "no template data";
    const std::string id = initialiser->PlayerId();
    // The id is also kept in the save store under its key, so both have to agree.
    EXPECT_EQ(initialiser->GetTemplateSaveGameManager()->GetString(BaseTemplateInitialiser::PlayerIdKey, ""),
              id);
    const double today = initialiser->LocalDayEpochSeconds();
    // The value is the start of a day: a whole multiple of 86400 seconds leaves no remainder.
    EXPECT_EQ(std::fmod(today, 86400.0), 0.0);
    // The offset moves the day without touching the clock: two days add 172800 seconds.
    initialiser->SetDebugOffsetDays(2);
    EXPECT_DOUBLE_EQ(initialiser->LocalDayEpochSeconds(), today + 2 * 86400.0);
}

} // namespace
