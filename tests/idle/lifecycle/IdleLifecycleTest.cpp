/*
 * Runs the idle manager through launches, scene scans, menu changes, day changes and restarts, and
 * checks what it keeps and what it asks for. Launch brings up the manager, and Quit followed by
 * Launch shows which settings come back from the save. The fixture's clock replaces real time, and
 * the manager's list of interstitial reasons records each request for an advert. Tests clear that
 * list just before the step they measure, so that earlier requests do not count.
 */
#include "core/logging/DebugManager.h"
#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/world/camera/DragCameraController.h"
#include "game/world/manager/IdleController.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/support/IdleManagerFixture.h"

namespace IdleTest {

/// A world controller that counts how often it was set up.
class CountingController final : public Game::IdleController {
    VANTREL_TYPE(CountingController, Game::IdleController)
public:
    // The base set-up runs first, so the controller is in its normal state; the counter then
    // reveals a scan that sets the same controller up twice or leaves it out.
    void Setup(Template::IdleTemplateGameManager& manager) override {
        IdleController::Setup(manager);
        ++setups;
    }
    // The remaining reactions are empty, so the set-up count is all that this controller changes.
    void Reset() override {}
    void RefreshData() override {}
    void OnUpgradeLevelChanged(Template::IdleUpgrade, int) override {}
    void OnAreaUpgradeLevelChanged(Template::IdleUpgrade, const std::string&, int) override {}
    void OnHardCurrencyItemLevelChanged(const Template::MetaDataStorageIdleHardCurrencyItem&, int) override {}
    int setups = 0;
};

} // namespace IdleTest

VANTREL_REGISTER(IdleTest::CountingController)

namespace {

using IdleTest::CountingController;
using Template::AdvertServedReason;
using Template::IdleUpgrade;

class IdleLifecycleTest : public IdleTest::IdleManagerFixture {
protected:
    // The sheet is added in the constructor so that it is in place before a test calls Launch. The
    // first area is free and the second costs 500, which leaves one area locked for the unlock
    // test.
    IdleLifecycleTest() {
        AddSheet("MetaDataStorageIdleAreasModifier", "areaId,cost,productCurve,productValueMultiplier\n"
                                                     "Area_Simulator,0,Product,1\n"
                                                     "Area_Firefighting,500,Product,5\n");
    }

    // Components are added to the returned object afterwards, so those of a hidden child are
    // created on an object that is already inactive.
    static Engine::SceneObject& Child(Engine::SceneObject& parent, const std::string& name, bool active) {
        Engine::SceneObject& child = Engine::SceneObject::Create(name);
        child.GetTransform().SetParent(&parent.GetTransform());
        child.SetActive(active);
        return child;
    }

    // Goes through the running manager without a null check, so a test has to call Launch first.
    Torvane::DebugManager& Debug() const {
        return *manager->GetInitialiser()->GetManager<Torvane::DebugManager>();
    }
};

TEST_F(IdleLifecycleTest, AScanKeepsWhatWasFoundAndSetsUpEveryWorldControllerOfItsOwnObjects) {
    Launch();
    Game::GameMenuController* firstMenus = manager->GameMenuController();
    ASSERT_NE(firstMenus, nullptr) << "the first scene's menu controller is found at set-up";

    Engine::SceneObject& world = Engine::SceneObject::Create("World");
    Engine::SceneObject& hidden = Child(world, "Hidden", false);
    auto& hiddenCamera = hidden.AddComponent<Game::DragCameraController>();
    auto& hiddenController = hidden.AddComponent<CountingController>();
    Child(world, "Menus", true).AddComponent<Game::GameMenuController>(); // only the object itself counts
    // One scan shows three different search rules: a menu controller counts only on the scanned
    // object itself, a camera also on an active child, and a world controller on inactive children
    // as well.
    manager->LoadObjectsFromScene({&world});
    EXPECT_EQ(manager->CameraController(), nullptr) << "a camera on an inactive child is not taken";
    EXPECT_EQ(hiddenController.setups, 1) << "world controllers are set up also on inactive children";
    EXPECT_EQ(manager->GameMenuController(), firstMenus);

    Engine::SceneObject& second = Engine::SceneObject::Create("Second");
    // This one sits on the scanned object itself and would qualify, so keeping firstMenus shows
    // that an earlier find wins.
    second.AddComponent<Game::GameMenuController>();
    auto& camera = Child(second, "Camera", true).AddComponent<Game::DragCameraController>();
    auto& controller = second.AddComponent<CountingController>();
    manager->LoadObjectsFromScene({&second});
    EXPECT_EQ(manager->CameraController(), &camera);
    EXPECT_NE(manager->CameraController(), &hiddenCamera);
    EXPECT_EQ(manager->GameMenuController(), firstMenus) << "a controller found once is never replaced";
    EXPECT_EQ(controller.setups, 1);
    EXPECT_EQ(hiddenController.setups, 1) << "a later scan sets up only its own objects";
}

TEST_F(IdleLifecycleTest, OnlyATransitionThatLeavesNoMenuOpenAsksForAnInterstitial) {
    Launch();
    Game::GameMenuController* menus = manager->GameMenuController();
    ASSERT_NE(menus, nullptr);
    manager->interstitialReasons.clear();
    auto& menu = Engine::SceneObject::Create("Menu").AddComponent<Game::GameMenu>();
    // Raising the action by hand stands in for a finished transition. Its argument is the menu
    // that is now open, and null means that none is left.
    menus->TransitionDoneAction.Invoke(&menu);
    EXPECT_TRUE(manager->interstitialReasons.empty());
    menus->TransitionDoneAction.Invoke(nullptr);
    EXPECT_EQ(manager->interstitialReasons, std::vector<AdvertServedReason>{AdvertServedReason::CloseMenu});
}

TEST_F(IdleLifecycleTest, TheHudClosingBackToTheWorldAsksForAnInterstitialUnlessAPromptClosed) {
    Launch();
    Template::IdleTemplateGameManager::MainMenuPanel* hud = manager->MainMenu();
    ASSERT_NE(hud, nullptr) << "the HUD loads in the asset phase";
    using MenuState = Template::IdleTemplateGameManager::MenuState;
    struct Case {
        MenuState open;
        std::size_t asked;
    };
    // The answer depends on the state being left: Settings and Language ask once each, while
    // Review, BuyAircrew and Survey ask for nothing.
    for (const Case& each :
         {Case{MenuState::Settings, 1}, Case{MenuState::Review, 0}, Case{MenuState::BuyAircrew, 0},
          Case{MenuState::Survey, 0}, Case{MenuState::Language, 1}}) {
        hud->SetCurrentMenuState(each.open);
        // Cleared after opening, so that only the step back to None is measured.
        manager->interstitialReasons.clear();
        hud->SetCurrentMenuState(MenuState::None);
        EXPECT_EQ(manager->interstitialReasons.size(), each.asked) << static_cast<int>(each.open);
    }
    manager->interstitialReasons.clear();
    hud->SetCurrentMenuState(MenuState::Settings);
    EXPECT_TRUE(manager->interstitialReasons.empty()) << "opening a menu asks for nothing";
}

TEST_F(IdleLifecycleTest, DaysFollowTheLocalCalendarAndTheFirstLaunchDayIsKept) {
    // 1.7e9 s is 2023-11-14 22:13:20 UTC, day 19675 since 1970.
    struct Case {
        int offset;
        int day;
    };
    // Two hours ahead makes it 00:13:20 on the 15th, day 19676; 23 hours behind makes it 23:13:20
    // on the 13th, day 19674. The offset changes while the game runs, so the day has to be worked
    // out at each call.
    for (const Case& each : {Case{0, 19675}, Case{2 * 3600, 19676}, Case{-23 * 3600, 19674}}) {
        clock->SetUtcOffsetSeconds(each.offset);
        // Launches in the first round only, while the offset is 0, which fixes the first launch
        // day at 19675.
        if (!app)
            Launch();
        EXPECT_EQ(manager->CurrentDay(), each.day) << each.offset;
    }
    clock->SetUtcOffsetSeconds(0);
    EXPECT_EQ(manager->FirstLaunchDay(), 19675) << "written at the first initialisation";
    EXPECT_EQ(manager->DaysPlayed(), 0);
    // 22:13:20 plus two hours is 00:13:20 of the next day. One day counts as played although only
    // two hours have passed, because calendar days are compared and not spans of 24 hours.
    clock->Advance(2 * 3600); // past local midnight
    EXPECT_EQ(manager->DaysPlayed(), 1);
    Quit();
    // A further day brings the calendar to 19677. The second launch must not overwrite the stored
    // 19675, hence 19677 - 19675 = 2.
    clock->Advance(86400);
    Launch();
    EXPECT_EQ(manager->FirstLaunchDay(), 19675);
    EXPECT_EQ(manager->DaysPlayed(), 2);
}

TEST_F(IdleLifecycleTest, SoundHoldsOneMuteWhileOffAndHapticsStoreOnlyAChange) {
    Launch();
    EXPECT_FALSE(manager->SoundMuted());
    manager->SetSoundEnabled(false);
    // The repeated call must not take a second mute; otherwise the single switch back on would
    // leave the sound muted.
    manager->SetSoundEnabled(false);
    EXPECT_TRUE(manager->SoundMuted());
    manager->SetSoundEnabled(true);
    EXPECT_FALSE(manager->SoundMuted()) << "the one token is released";

    manager->SetSoundEnabled(false);
    Quit();
    Launch();
    EXPECT_FALSE(manager->SoundEnabled());
    EXPECT_TRUE(manager->SoundMuted()) << "the stored switch is applied at initialisation";

    Torvane::SaveGameManager& save = manager->SaveGameManager();
    // Haptics are on by default, so this is no change and no key may appear in the save.
    manager->SetHapticEnabled(true);
    EXPECT_FALSE(save.HasKey(Template::IdleTemplateGameManager::HapticKey));
    manager->SetHapticEnabled(false);
    // The fallback is true, so reading false proves that the value was really written.
    EXPECT_FALSE(save.GetBoolean(Template::IdleTemplateGameManager::HapticKey, true));
}

TEST_F(IdleLifecycleTest, LanguagesOutsideTheSupportedOnesChangeNothing) {
    Launch();
    int raised = 0;
    manager->LanguageHasChanged.Subscribe(manager->Token(), [&] { ++raised; });
    manager->SetLanguage("xx");
    EXPECT_EQ(raised, 0);
}

TEST_F(IdleLifecycleTest, TheDebugSwitchesReachTheEconomyByName) {
    Launch();
    std::vector<std::string> unlocked;
    manager->AreaHasUnlocked.Subscribe(manager->Token(),
                                       [&](const std::string& area) { unlocked.push_back(area); });

    EXPECT_TRUE(Debug().SetOption("Idle/Money", "5000"));
    EXPECT_EQ(manager->Currency(), 5000);
    EXPECT_TRUE(Debug().SetOption("Hard Money", "-3")) << "the last part of a name is enough";
    EXPECT_EQ(manager->HardCurrency(), -3);

    EXPECT_TRUE(Debug().SetOption("Idle/Unlock Area", "Area_Firefighting"));
    // The second call still returns true, since the option was found, but the area is already open
    // and AreaHasUnlocked is not raised again.
    EXPECT_TRUE(Debug().SetOption("Idle/Unlock Area", "Area_Firefighting"));
    EXPECT_TRUE(manager->GetAreaUnlocked("Area_Firefighting"));
    EXPECT_EQ(unlocked, std::vector<std::string>{"Area_Firefighting"}) << "once, and without payment";
    EXPECT_EQ(manager->Currency(), 5000);

    EXPECT_TRUE(Debug().SetOption("Idle/Upgrade", "Product Area_Simulator 1"));
    EXPECT_EQ(manager->GetUpgradeLevel(IdleUpgrade::Product, "Area_Simulator"), 1);
    // The number is the level to set and not a count of steps to buy, so the option can also lower
    // a level.
    EXPECT_TRUE(Debug().SetOption("Idle/Upgrade", "Product Area_Simulator 0"));
    EXPECT_EQ(manager->GetUpgradeLevel(IdleUpgrade::Product, "Area_Simulator"), 0);

    // Text that cannot be read throws instead of returning false, and the balance checked below
    // stays at 5000.
    EXPECT_THROW(Debug().SetOption("Idle/Money", "lots"), Engine::ArgumentError);
    EXPECT_THROW(Debug().SetOption("Idle/Upgrade", "NoSuchKind 1"), Engine::ArgumentError);
    EXPECT_THROW(Debug().SetOption("Idle/Offline", ""), Engine::InvalidOperationError);
    EXPECT_EQ(manager->Currency(), 5000);
    EXPECT_NE(Debug().FindOption("Idle/Offline")->get().find("gap"), std::string::npos);
}

} // namespace
