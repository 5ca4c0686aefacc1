// The main-menu HUD over a running idle economy: its menu state, the offline-earnings popup from an
// absence to the payment, settings and languages, the generic popup, and the flying icons.

#include "idle/hud/MainMenuPanel.h"

#include "data/device/DeviceHelper.h"
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/world/ViewCamera.h"
#include "game/offers/AdsController.h"
#include "idle/hud/EarnEffect.h"
#include "idle/hud/IdleTemplateGenericMenu.h"
#include "idle/support/IdleManagerFixture.h"
#include "platform/device/RatePrompt.h"
#include "template/data/TemplateDataManager.h"
#include "template/pool/Pool.h"
#include "template/ui/TemplateUiManager.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

using MenuState = Template::IdleTemplateGameManager::MenuState;
using Panel = Template::IdleTemplateGameManager::MainMenuPanel;

// Runs the HUD against a launched game with a known production, so the expected rewards can be
// worked out with `Formula` and compared exactly with the popup and the balance.
class MainMenuPanelTest : public IdleTest::IdleManagerFixture {
protected:
    /// Launches and returns the HUD, set up against the manager.
    Panel& Start() {
        IdleTest::TestIdleGameManager& game = Launch();
        EXPECT_NE(game.MainMenu(), nullptr) << "the manager loads its HUD in the asset phase";
        Frames(2);
        return HUD();
    }
    // Goes through the manager at each call instead of keeping a reference, so `HUD` and `Data`
    // give the current panel after a test has quit or killed the game and started it again.
    Panel& HUD() { return *manager->MainMenu(); }
    Template::UiDataPanelIdleMainMenu& Data() { return *HUD().PanelData; }
    /// One press, then a frame, as a player's finger gives them.
    void Press(Torvane::Ui::UiDataStorageNodeButton& button) {
        // Calls the button's handler directly, with no touch position involved. That lets a test
        // press a button whose popup has closed and prove that it no longer pays.
        button.OnPressed();
        Frames(1);
    }
    // The integer division counts whole cycles only, so a started cycle earns nothing. If a cycle
    // took 7 seconds, 3600 seconds would hold 514 of them and the last 2 seconds would be lost.
    static double Formula(int seconds) { return ProductValue * (seconds / static_cast<int>(CycleTime)); }
};

TEST_F(MainMenuPanelTest, AMenuStateChangeIsAnnouncedOnceWithTheStateLeftAndNestedChangesStayQuiet) {
    Panel& hud = Start();
    std::vector<MenuState> managerSaw, panelSaw;
    manager->CurrentMenuStateHasChanged.Subscribe([&](MenuState left) { managerSaw.push_back(left); });
    // The event carries the state that was left, so a subscriber has to ask the panel for the new
    // one.
    hud.MenuStateHasChanged.Subscribe([&](MenuState left) {
        panelSaw.push_back(left);
        if (hud.CurrentMenuState() == MenuState::Settings)
            hud.SetCurrentMenuState(MenuState::Language); // nested: the selector only
    });
    hud.SetCurrentMenuState(MenuState::Settings);
    EXPECT_EQ(hud.CurrentMenuState(), MenuState::Language);
    hud.SetCurrentMenuState(MenuState::Language); // the same state again
    hud.CloseAll();
    // Settings is missing because the nested change to Language went unannounced. The outer change
    // reports leaving None, setting Language again reports nothing, and closing reports leaving
    // Language.
    EXPECT_EQ(managerSaw, (std::vector<MenuState>{MenuState::None, MenuState::Language}));
    EXPECT_EQ(panelSaw, managerSaw);
}

TEST_F(MainMenuPanelTest, AfterAnHourAwayThePopupShowsTheFormulasRewardAndCollectPaysItOnce) {
    Panel& hud = Start();
    // Starts as true so that the false expected below can only come from the event itself.
    bool withVideo = true;
    hud.OnOfflineRewardCollected.Subscribe([&](bool video) { withVideo = video; });
    const double before = manager->Currency();
    Away(3600);
    ASSERT_EQ(hud.CurrentMenuState(), MenuState::OfflineRewards1);
    EXPECT_EQ(Data().offlineReward.rewardText->Number(), Formula(3600));
    // An hour exactly still reads in minutes; see the table of `FormatTimeOffline` cases below.
    EXPECT_EQ(Data().timeOfflineText->text.Value(), "60m ");
    EXPECT_EQ(Data().realTimeOfflineText->text.Value(), "60m ");
    // Until the player answers the popup, the reward is held as deferred currency and is not part
    // of the balance.
    EXPECT_EQ(manager->DeferredCurrency(), Formula(3600));
    Press(*Data().offlineReward.collectButton);
    Press(*Data().offlineReward.collectButton); // a second tap during the effect pays nothing more
    EXPECT_FALSE(withVideo);
    // The balance changes at the press, while the popup stays until the effect's delay is over.
    // The same sum is checked again after the close, which must not pay a second time.
    EXPECT_EQ(manager->Currency(), before + Formula(3600));
    EXPECT_EQ(manager->DeferredCurrency(), 0);
    Frames(60); // the collect effect's delay
    EXPECT_EQ(hud.CurrentMenuState(), MenuState::None);
    EXPECT_EQ(manager->Currency(), before + Formula(3600));
}

TEST_F(MainMenuPanelTest, AVideoThatCannotPlayBringsTheBaseRewardBackAndItIsPaidOnce) {
    Panel& hud = Start();
    // Starts as false, the opposite of what is expected. The event reports true although no video
    // played, so the flag tells that the player took the video route and not that a video was
    // seen.
    bool withVideo = false;
    hud.OnOfflineRewardCollected.Subscribe([&](bool video) { withVideo = video; });
    const double before = manager->Currency();
    Away(3600);
    // No advert can play here, so the outcome comes at once, before the popup's own close.
    Press(*Data().offlineReward.multiplierButton);
    // The outcome arrives inside the press, so the popup's own closing must not undo the move to
    // the second offline state.
    ASSERT_EQ(hud.CurrentMenuState(), MenuState::OfflineRewards2);
    EXPECT_FALSE(hud.DisplayingOfflineAdvert());
    EXPECT_EQ(Data().offlineReward.rewardText->Number(), Formula(3600));
    Press(*Data().offlineReward.collectButton);
    Frames(60);
    EXPECT_TRUE(withVideo);
    EXPECT_EQ(hud.CurrentMenuState(), MenuState::None);
    EXPECT_EQ(manager->Currency(), before + Formula(3600));
    // The popup has closed by now, so this press has to leave the balance alone.
    Press(*Data().offlineReward.collectButton);
    EXPECT_EQ(manager->Currency(), before + Formula(3600));
}

TEST_F(MainMenuPanelTest, AWatchedVideoMultipliesTheRewardAndCollectPaysItOnce) {
    Panel& hud = Start();
    // Makes the test manager report a video as watched to its end, the opposite of the case
    // before.
    manager->videoCompletes = true;
    const double before = manager->Currency();
    Away(3600);
    Press(*Data().offlineReward.multiplierButton);
    ASSERT_EQ(hud.CurrentMenuState(), MenuState::OfflineRewards2);
    const double multiplied = Formula(3600) * manager->OfflineAdvertMultiplier();
    // With a multiplier of 1 the base and the multiplied reward would be equal and the checks
    // below would prove nothing.
    ASSERT_GT(manager->OfflineAdvertMultiplier(), 1);
    EXPECT_EQ(Data().offlineReward.rewardText->Number(), multiplied);
    // Watching only raises the amount on show; the payment still waits for the collect button.
    EXPECT_EQ(manager->Currency(), before);
    Press(*Data().offlineReward.collectButton);
    EXPECT_EQ(manager->Currency(), before + multiplied);
    EXPECT_EQ(manager->DeferredCurrency(), 0);
    Frames(60);
    EXPECT_EQ(hud.CurrentMenuState(), MenuState::None);
    Press(*Data().offlineReward.collectButton);
    // Both reward buttons are tried after the close, since either of them could lead to a second
    // payment.
    Press(*Data().offlineReward.multiplierButton);
    EXPECT_EQ(manager->Currency(), before + multiplied);
}

TEST_F(MainMenuPanelTest, ClosingThePopupLeavesTheRewardPendingAndTheNextPopupPaysOnlyItsOwn) {
    Panel& hud = Start();
    const double before = manager->Currency();
    Away(3600);
    Press(*Data().closeMenuButton);
    EXPECT_EQ(hud.CurrentMenuState(), MenuState::None);
    // Closing without collecting is no refusal: the amount stays deferred, neither paid nor
    // dropped.
    EXPECT_EQ(manager->DeferredCurrency(), Formula(3600));
    Press(*Data().offlineReward.collectButton); // the old popup's buttons no longer answer
    EXPECT_EQ(manager->Currency(), before);
    Away(1800);
    ASSERT_EQ(hud.CurrentMenuState(), MenuState::OfflineRewards1);
    EXPECT_EQ(Data().offlineReward.rewardText->Number(), Formula(1800));
    Press(*Data().offlineReward.collectButton);
    // The second popup pays for its own 1800 seconds only. The first reward is not added to it and
    // is still deferred afterwards, so two pending rewards must be kept apart by amount.
    EXPECT_EQ(manager->Currency(), before + Formula(1800));
    EXPECT_EQ(manager->DeferredCurrency(), Formula(3600));
}

TEST_F(MainMenuPanelTest, KilledWithThePopupOpenTheRewardIsPaidOnceAtTheNextLaunch) {
    Start();
    const double before = manager->Currency();
    Away(3600);
    ASSERT_EQ(HUD().CurrentMenuState(), MenuState::OfflineRewards1);
    // The game ends with the popup unanswered, so the reward can reach the next launch only if it
    // was stored as deferred before that. The next start then moves it into the balance without a
    // popup being answered.
    Kill();
    Start();
    EXPECT_EQ(manager->Currency(), before + Formula(3600));
    EXPECT_EQ(manager->DeferredCurrency(), 0);
}

TEST_F(MainMenuPanelTest, ARewardArrivingOverThePopupsThatMustNotBeReplacedIsCreditedAtOnce) {
    for (MenuState open : {MenuState::OfflineRewards2, MenuState::SaveGame, MenuState::Survey}) {
        // Each round launches the game afresh and reads the balance again, because what an earlier
        // round earned may have been saved.
        Panel& hud = Start();
        hud.SetCurrentMenuState(open);
        const double before = manager->Currency();
        SCOPED_TRACE(static_cast<int>(open));
        int priced = 0;
        // The event gives the duration that the reward was priced with. The sum below uses it
        // instead of 3600, and the bound of 3500 makes sure that nearly the whole absence was
        // counted.
        manager->OfflineHasEnded.Subscribe(
            [&](int duration, const Panel::CurrencyChange&, int, int) { priced = duration; });
        Away(3600);
        EXPECT_EQ(hud.CurrentMenuState(), open);
        EXPECT_GT(priced, 3500);
        EXPECT_EQ(manager->Currency(), before + Formula(priced));
        // Nothing may stay deferred, or the next launch would pay the same reward again.
        EXPECT_EQ(manager->DeferredCurrency(), 0);
        Quit();
    }
}

// The button depends on all phases being complete and not just on none running. The refused press
// is not remembered either: the panel stays closed until the button is pressed again.
TEST_F(MainMenuPanelTest, TheSettingsButtonStaysShutUntilEveryTutorialPhaseIsComplete) {
    Panel& hud = Start();
    manager->allTutorialsDone = false; // between two phases: none runs, one is still to come
    Press(*Data().settingsButton);
    EXPECT_EQ(hud.CurrentMenuState(), MenuState::None);
    manager->allTutorialsDone = true;
    Press(*Data().settingsButton);
    EXPECT_EQ(hud.CurrentMenuState(), MenuState::Settings);
}

// Settings hold no answer that could be lost, unlike the three states in the loop above, so here
// the popup takes over the screen and the reward waits in it.
TEST_F(MainMenuPanelTest, ARewardArrivingOverSettingsReplacesThem) {
    Panel& hud = Start();
    Press(*Data().settingsButton);
    ASSERT_EQ(hud.CurrentMenuState(), MenuState::Settings);
    Away(3600);
    EXPECT_EQ(hud.CurrentMenuState(), MenuState::OfflineRewards1);
}

TEST_F(MainMenuPanelTest, TheOfflineTimeShowsItsLargestUnitOnly) {
    // A unit gives way only once its count goes past the full mark: 60 seconds stay "60s" and 61
    // become "1m ", 86400 seconds stay "24h " and 90000, which are 25 hours, become "1d ". The
    // remainder is cut, so 3599 reads "59m ". Seconds have no trailing space, the larger units do,
    // and a negative time gives an empty text.
    const std::pair<int, const char*> cases[] = {
        {0, "0s"},     {59, "59s"},     {60, "60s"},     {61, "1m "},    {3599, "59m "}, {3600, "60m "},
        {3660, "1h "}, {86399, "23h "}, {86400, "24h "}, {90000, "1d "}, {-5, ""}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Panel::FormatTimeOffline(seconds), text) << seconds;
}

TEST_F(MainMenuPanelTest, TheBoostOfferCountsTheLimitInStartedHours) {
    Panel& hud = Start();
    EXPECT_TRUE(hud.ShowCampaign());
    EXPECT_EQ(hud.CurrentMenuState(), MenuState::Campaign);
    EXPECT_EQ(Data().campaignTimeCount->Count(), MaximumOffline / 3600);
    EXPECT_EQ(Data().campaignAdvertEnable->CurrentState(),
              Torvane::Ui::UiDataStorageNodeEnableState::Enabled);
    // With the offer already open a second request is turned down, which the caller learns from
    // the result.
    EXPECT_FALSE(hud.ShowCampaign());
}

TEST_F(MainMenuPanelTest, TheAircrewPillShowsCountOverCapacityAndHidesUntilAHangarIsBuilt) {
    Panel& hud = Start();
    Engine::Transform* pill =
        HUD().Scene().RootSceneObjectList().front()->GetTransform().Find("TopBar/AircrewSwitch/Aircrew");
    ASSERT_NE(pill, nullptr);
    hud.SetAircrewShown(false);
    Frames(1);
    // The pill sits under a switch object, so its own flag may stay on while it is hidden; only
    // the state in the hierarchy tells.
    EXPECT_FALSE(pill->GetSceneObject().ActiveInHierarchy());
    hud.SetAircrew(3, 25);
    hud.SetAircrewShown(true);
    Frames(1);
    EXPECT_TRUE(pill->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(Data().textAircrew->text.Value(), "3/25");
    const auto* label = pill->Find("Amount")->GetSceneObject().GetComponent<Engine::TextLabel>();
    ASSERT_NE(label, nullptr);
    // The node's value and the label's text are both checked, since the second one also proves
    // that the binding carried the value to the screen.
    EXPECT_EQ(label->Text(), "3/25");
    // A full crew of two digits once broke onto a second line inside the pill.
    auto* amount = pill->Find("Amount")->GetSceneObject().GetComponent<Engine::TextLabel>();
    // The longest case, "120/250", has seven characters and must still fit on one line without
    // being cut.
    for (const auto& [count, capacity] : {std::pair{10, 10}, std::pair{120, 250}}) {
        hud.SetAircrew(count, capacity);
        Frames(1);
        EXPECT_EQ(amount->Metrics().lineCount, 1) << amount->Text();
        EXPECT_FALSE(amount->Metrics().isTruncated) << amount->Text();
    }
}

TEST_F(MainMenuPanelTest, HidingTheButtonsHidesTheHudsAndTheWorldOffers) {
    Start();
    manager->SetShowUIButtons(false); // before any offer controller is found: the HUD only
    EXPECT_FALSE(Data().uAButtonsActiveSelector->CurrentBooleanState());
    Engine::SceneObject& offers = Engine::SceneObject::Create("Offers");
    manager->SetAdsController(&offers.AddComponent<Game::AdsController>());
    // The first round repeats the false that is already in force. It matters because the
    // controller was attached after that call, and its object has to follow all the same.
    for (const bool show : {false, true, false}) {
        manager->SetShowUIButtons(show);
        EXPECT_EQ(manager->ShowUIButtons(), show);
        EXPECT_EQ(Data().uAButtonsActiveSelector->CurrentBooleanState(), show);
        EXPECT_EQ(offers.ActiveSelf(), show);
    }
}

TEST_F(MainMenuPanelTest, TheVersionIsPlainOutsideAnExperimentAndTaggedInsideIt) {
    Start();
    const std::string plain = Data().versionText->AssignedText();
    ASSERT_FALSE(plain.empty());
    // Outside an experiment there is no tag, and no separator may be left hanging at the end
    // either.
    EXPECT_NE(plain.back(), '.');
    Quit();
    // A new player on an installation that sends every new player into the construction experiment.
    std::filesystem::remove_all(folder.Path() / "cache");
    // Removes what the first launch left behind, so the next start counts as a new player. The
    // content folder has to stay, as the experiment file goes into it and the game loads from it.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename() != "content")
            std::filesystem::remove_all(entry.path());
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the game starts and reads it.
    std::ofstream(folder.Path() / "content" / "data" / "experiments.yaml")
        << "class: IdleTemplateInitialiserData\ndefaultMetaData: IdleData\nforceExperimentOnNewPlayers: "
           "true\n"
           "modeToForce: BuildingConstruction\nexperimentList:\n"
           "  - { modeString: BuildingConstruction, operationMode: Both }\n";
    Start();
    EXPECT_EQ(Data().versionText->AssignedText(), plain + ".BF1E0A");
}

TEST_F(MainMenuPanelTest, AGenericMenuFindsTheManagerOnceItsNodeIsBoundAndClosesNothing) {
    Start();
    Engine::SceneObject& object = Engine::SceneObject::Create("Menu");
    auto& menu = object.AddComponent<Template::IdleTemplateGenericMenu>();
    // A menu has no manager until `Initialise` hands it a bound node, so code that runs earlier
    // has to expect null.
    EXPECT_EQ(menu.GameManager(), nullptr);
    menu.Initialise(*Data().popupPrefab);
    EXPECT_EQ(menu.GameManager(), manager);
    const MenuState before = HUD().CurrentMenuState();
    // Closing a generic menu leaves both its link to the manager and the HUD's menu state as they
    // were.
    menu.Close();
    EXPECT_EQ(menu.GameManager(), manager);
    EXPECT_EQ(HUD().CurrentMenuState(), before);
}

TEST_F(MainMenuPanelTest, SoundAndVibrationToggleAndComeBack) {
    Start();
    // Read at the start so that the test holds whichever way the setting stands; the second press
    // has to bring back exactly this value.
    const bool haptic = manager->HapticEnabled();
    Press(*Data().hapticButton);
    EXPECT_EQ(manager->HapticEnabled(), !haptic);
    EXPECT_EQ(Data().hapticEnabledSelector->CurrentBooleanState(), !haptic);
    Press(*Data().hapticButton);
    EXPECT_EQ(manager->HapticEnabled(), haptic);
    EXPECT_EQ(Data().hapticEnabledSelector->CurrentBooleanState(), haptic);
    const bool sound = manager->SoundEnabled();
    Press(*Data().soundButton);
    EXPECT_EQ(Data().soundEnabledSelector->CurrentBooleanState(), !sound);
    Press(*Data().soundButton);
    EXPECT_EQ(manager->SoundEnabled(), sound);
}

TEST_F(MainMenuPanelTest, TheLanguageListHasACellPerLanguageAndAPressChoosesItAndCloses) {
    Panel& hud = Start();
    Press(*Data().languageButton);
    ASSERT_EQ(hud.CurrentMenuState(), MenuState::Language);
    const auto& cells = Data().languageList->Nodes();
    ASSERT_EQ(cells.size(), manager->DataManager().SupportedLanguages().size());
    ASSERT_FALSE(cells.empty());
    auto* cell = static_cast<Torvane::Ui::UiDataStorageNodeCell*>(cells.back().Get());
    // The cell's identifier is the language code, which links it to the name map here and to the
    // language set by the press below.
    const std::string code = cell->CustomIdentifier();
    // Stays empty when the map has no entry for the code, in which case a cell with any text fails
    // the comparison.
    std::string name;
    for (const auto& [each, shown] : manager->DataManager().LanguageNameMap())
        if (each == code)
            name = shown;
    EXPECT_EQ(
        cell->FindNode<Torvane::Ui::UiDataStorageNodeRawText>(Data().languageCellText.Get())->text.Value(),
        name);
    // The template's button node is used to look up the one in this cell, so the press chooses
    // this cell's language.
    Press(*cell->FindNode<Torvane::Ui::UiDataStorageNodeButton>(Data().languageCellButton.Get()));
    EXPECT_EQ(manager->DataManager().Language(), code);
    EXPECT_EQ(hud.CurrentMenuState(), MenuState::None);
}

TEST_F(MainMenuPanelTest, TheSettingsListTheirEntriesAndTheSupportMailNamesTheGame) {
    Panel& hud = Start();
    using Layout = Template::IdleTemplateGameManager::SettingsLayout;
    auto& settings = *Data().settingSelector;
    // The selector can hold several entries at once, so each is asked for by itself and not
    // compared with one current state.
    EXPECT_TRUE(settings.HasState(Layout::Haptic));
    EXPECT_TRUE(settings.HasState(Layout::Language));
    EXPECT_FALSE(settings.HasState(Layout::Discord));  // no Discord page is configured here
    EXPECT_FALSE(settings.HasState(Layout::SaveGame)); // until the hidden menu is unlocked
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // beginning of the subject.
    EXPECT_EQ(hud.SupportEmailSubject().rfind("Support for ", 0), 0u);
    EXPECT_NE(hud.SupportEmailSubject().find(" on Android ("), std::string::npos);
}

TEST_F(MainMenuPanelTest, TheGenericPopupRunsItsCloseActionOnceForTheCloseButtonOnly) {
    Panel& hud = Start();
    int closed = 0;
    ASSERT_TRUE(hud.ShowPopup("Title", nullptr, [&] { ++closed; }));
    // While a popup is open another is refused, and the refused one must not replace the waiting
    // close action: the next press still counts up once.
    EXPECT_FALSE(hud.ShowPopup("Other", nullptr, {}));
    Press(*Data().closeMenuButton);
    EXPECT_EQ(closed, 1);
    Press(*Data().closeMenuButton);
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(hud.ShowPopup("Title", nullptr, [&] { ++closed; }));
    // Leaving the popup by a change of state drops its close action without running it. The later
    // press finds nothing to run and the count stays at 1.
    hud.SetCurrentMenuState(MenuState::Settings);
    hud.CloseAll();
    Press(*Data().closeMenuButton);
    EXPECT_EQ(closed, 1);
}

/// The device's rate-this-app prompt, as the game configures and shows it.
class RecordingRatePrompt final : public Platform::IRatePrompt {
public:
    // Keeps the latest settings and counts the calls, so a test can tell one configuration from a
    // repeated one.
    void Configure(const Platform::RatePromptSettings& value) override {
        settings = value;
        ++configured;
    }
    // Stores the flag of every call in order, which lets one comparison check both how often the
    // prompt was shown and whether it was forced.
    void Show(bool forced) override { shows.push_back(forced); }

    Platform::RatePromptSettings settings;
    int configured = 0;
    std::vector<bool> shows;
};

TEST_F(MainMenuPanelTest, AnAcceptedReviewShowsTheRatePromptAtOnceAndIsNotAskedForAgain) {
    auto prompt = std::make_shared<RecordingRatePrompt>();
    // Has to be set before the launch that uses it. The lambda holds its own share of the prompt,
    // so the test and the game look at the same object.
    installServices = [prompt](Engine::Services& services) { services.Set<Platform::IRatePrompt>(prompt); };
    Panel& hud = Start();
    ASSERT_TRUE(hud.ShowReview());
    Press(*Data().closeMenuButton);
    EXPECT_TRUE(prompt->shows.empty()) << "closing the sheet does not ask";
    ASSERT_TRUE(hud.ShowReview()); // closing is not accepting
    Press(*Data().reviewButton);
    EXPECT_EQ(prompt->shows, std::vector<bool>{true}) << "forced past the prompt's own conditions";
    EXPECT_EQ(hud.CurrentMenuState(), MenuState::None);
    EXPECT_FALSE(hud.ShowReview());
    Quit();
    // The accepted review must outlast the session, since this asks a freshly launched game.
    EXPECT_FALSE(Start().ShowReview());
}

TEST_F(MainMenuPanelTest, TheRatePromptIsConfiguredOnceWithTheStorePageItsTextsAndNoConditions) {
    const std::filesystem::path settingsFile =
        folder.Path() / "content/configuration/runtimeconfiguration.yaml";
    std::stringstream settingsText;
    settingsText << std::ifstream(settingsFile).rdbuf();
    std::string settings = settingsText.str();
    const std::size_t line = settings.find("storePageUrl:");
    // Also catches a settings file that could not be read, as the text would then be empty.
    ASSERT_NE(line, std::string::npos);
    // Replaces the entry up to the end of its line but not the line break, so the lines after it
    // keep their place.
    settings.replace(line, settings.find('\n', line) - line,
                     "storePageUrl: \"https://store.example.org/app/{id}\"");
    std::ofstream(settingsFile) << settings;
    auto prompt = std::make_shared<RecordingRatePrompt>();
    installServices = [prompt](Engine::Services& services) {
        services.Set<Platform::IRatePrompt>(prompt);
        services.Set(std::make_shared<Torvane::PackageInfo>(Torvane::PackageInfo{7, "vantrel-test"}));
    };
    Start();
    EXPECT_EQ(prompt->configured, 1);
    const Platform::RatePromptSettings& configured = prompt->settings;
    // The "{id}" of the address is filled with the package name registered above.
    EXPECT_EQ(configured.storePage, "https://store.example.org/app/vantrel-test");
    EXPECT_EQ(configured.title, manager->Localise("rate_title", "idle"));
    // Compared with the plain words as well, because the check before it would also pass if both
    // sides held the same untranslated key.
    EXPECT_EQ(configured.title, "Rate Vantrel");
    EXPECT_EQ(configured.rateButton, "Rate now");
    EXPECT_EQ(configured.postponeButton, "Later");
    EXPECT_EQ(configured.rejectButton, "No, thanks");
    EXPECT_FALSE(configured.message.empty());
    EXPECT_EQ(configured.minimumSessions + configured.minimumCustomEvents, 0);
    EXPECT_EQ(
        configured.secondsAfterInstall + configured.secondsAfterLaunch + configured.secondsAfterPostpone, 0);
    EXPECT_TRUE(configured.requiresInternet);
    EXPECT_FALSE(configured.useSystemReview);
    EXPECT_FALSE(configured.debug);
    EXPECT_TRUE(prompt->shows.empty()) << "configuring shows nothing";
}

// At 60 frames a second the checks fall at 30, 49, 119, 121 and 170 frames in total. They lie just
// beside the moments of change, 48 frames for the fifth start, 120 for the first arrival and 168
// for the last, so that rounding in the summed frame times can't tip the result.
TEST_F(MainMenuPanelTest, FiveIconsStartAFifthOfASecondApartArriveAfterTwoSecondsAndAreReused) {
    Panel& hud = Start();
    hud.OnShowUIEarnSoftCurrencyEffect(5, glm::vec3(540, 960, 0));
    // A reference to the panel's own list, so `active` also counts icons added after this line.
    const auto& icons = hud.EarnSoftCurrencyUiEffectList();
    auto active = [&] {
        int count = 0;
        for (const auto& each : icons)
            count += each->Active();
        return count;
    };
    EXPECT_EQ(active(), 1);
    Frames(30); // half a second: three have started
    EXPECT_EQ(active(), 3);
    Frames(19); // the fifth starts at 0.8 s
    EXPECT_EQ(active(), 5);
    Frames(70); // just before 2 s
    EXPECT_EQ(active(), 5);
    Frames(2); // the first is home after 2 s
    EXPECT_EQ(active(), 4);
    Frames(49); // the fifth is home at 2.8 s
    EXPECT_EQ(active(), 0);
    EXPECT_EQ(icons.size(), 5u);
    hud.OnShowUIEarnSoftCurrencyEffect(2, glm::vec3(100, 100, 0));
    Frames(15);
    EXPECT_EQ(icons.size(), 5u); // idle icons fly again before new ones are made
    EXPECT_EQ(active(), 2);
}

TEST_F(MainMenuPanelTest, ACoinWaitsForItsDelayFliesStraightAndLandsOnTheCoinIconOnce) {
    Panel& hud = Start();
    auto& camera = Engine::SceneObject::Create("MainCamera").AddComponent<Engine::ViewCamera>();
    manager->SetMainCam(&camera);
    Frames(1); // the coin icon reports where it is
    hud.SetupCurrencyEarnTransform(*Data().earnSoftCurrencyUiTransform);
    // The effect camera is there only once the earn transform has been set up, and the coin below
    // is placed under it.
    ASSERT_NE(hud.EarnEffectCamera(), nullptr);
    const glm::vec3 target = hud.SoftEarnEffectCameraPosition();
    EXPECT_EQ(target.z, Template::EarnEffect::ViewDepth);
    EXPECT_GT(target.y, 0.5f); // the coin bar is at the top of the screen

    const auto& prefab = Data().softCurrencyEarnEffectPrefab->prefab;
    // The reference may be unassigned or assigned to nothing; both are ruled out before it is
    // followed.
    ASSERT_TRUE(prefab.Assigned() && prefab.Value().Get());
    auto& coin = Template::Pool::GetObject<Template::EarnEffect>(*prefab.Value().Get(),
                                                                 &hud.EarnEffectCamera()->GetTransform());
    const glm::vec2 screen = Template::EarnEffect::ScreenSize();
    // The coin starts in the middle of the screen's width at a quarter of its height, waits 0.2
    // seconds and then flies for 1.5.
    coin.MoveToTarget(camera, *manager, glm::vec3(screen.x / 2, screen.y / 4, 0), target, 1.5f, 0.2f);
    const glm::vec3 start = coin.GetTransform().LocalPosition();
    Frames(12); // 0.2 s standing still
    EXPECT_EQ(coin.GetTransform().LocalPosition(), start);
    Frames(1);
    const glm::vec3 moved = coin.GetTransform().LocalPosition() - start;
    // At constant speed one frame covers 1/90 of the way, as 1.5 seconds are 90 frames. An eased
    // flight would fail here.
    EXPECT_NEAR(glm::length(moved), glm::length(target - start) / 1.5f / 60.0f, 1e-4f);
    // Together with the 13 frames before, this makes 102, which is 1.7 seconds: the delay plus the
    // flight.
    Frames(89); // 1.7 s: not there yet
    EXPECT_TRUE(coin.Flying());
    EXPECT_NE(coin.GetTransform().LocalPosition(), target);
    int landing = 0;
    // The limit makes a coin that doesn't land fail the check below instead of holding the test up
    // for good.
    while (coin.Flying() && landing < 5) {
        Frames(1);
        ++landing;
    }
    EXPECT_LE(landing, 2); // the first frame after 1.7 s
    // The target is given in the effect camera's space and is turned into world space here, so the
    // comparison holds whichever parent the coin has after landing.
    const glm::vec3 landed = hud.EarnEffectCamera()->GetTransform().TransformPoint(target);
    EXPECT_NEAR(glm::distance(coin.GetTransform().Position(), landed), 0.0f, 1e-3f);
    EXPECT_FALSE(coin.GetSceneObject().ActiveSelf()); // back in the pool
}

} // namespace
