/*
 * Runs the tutorial's actions one by one against fakes of the game and the war, and checks what
 * they ask for or what ends up on the screen. The first fixture compares the recorded calls, so
 * order and arguments count. The second puts a mask of four pieces, with a hand and an arrow, on a
 * 1080 by 1920 screen and measures the hole they leave round a button. Executing an action sets
 * the mask at once; following, waiting and giving up happen in the frames after it, and the tests
 * of those start a phase first.
 */
#include "game/tutorial/TutorialActions.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/menus/AcademyMenus.h"
#include "game/menus/ManagementAcademyMenu.h"
#include "game/menus/UpgradeCell.h"
#include "game/tutorial/IdleTutorialGame.h"
#include "game/tutorial/TutorialFixture.h"
#include "game/tutorial/TutorialPhase.h"
#include "game/tutorial/UIBlocker.h"
#include "support/TempFolder.h"
#include "ui/widgets/buttons/TorvaneButton.h"
#include "ui/widgets/screen/RectTransformExtensions.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace TutorialTest {

using namespace Game::Tutorial;

class TutorialActions : public TutorialFixture {
protected:
    TutorialActions() {
        // The war is given before the start, and whatever starting asks of the game is cleared
        // after it; otherwise the exact comparisons below would include calls no action made.
        controller->SetWar(&war);
        Start();
        game.calls.clear(); // only what the actions ask is compared
    }
    // Skips phases and conditions: the action runs at once on the shared controller, whatever step
    // the tutorial is in.
    void Run(TutorialAction& action) { action.Execute(*controller); }
};

TEST_F(TutorialActions, OneCallEach) {
    // The action is held by reference, so the table runs the very assets set up below. Those made
    // in the table itself keep their defaults and show what an action does when none of its fields
    // is set.
    struct Case {
        TutorialAction& action;
        std::vector<std::string> calls;
    };
    auto& bus = Asset<TutorialActionEnableBus>();
    auto& noBus = Asset<TutorialActionEnableBus>();
    noBus.busEnabled = false;
    auto& hold = Asset<TutorialActionPauseAgents>();
    hold.pauseAgents = true;
    // Left at its default, this one lets the agents go: the same three calls as hold, each with
    // the opposite flag.
    auto& release = Asset<TutorialActionPauseAgents>();
    auto& pause = Asset<TutorialActionPauseGame>();
    pause.pauseGame = true;
    auto& zoom = Asset<TutorialActionSetZoomLevel>();
    zoom.setZoomLevel = 20;
    auto& open = Asset<TutorialActionOpenBuildingMenu>();
    open.openMenu = Template::AreaId::Area_Gym;
    auto& buttons = Asset<TutorialActionShowUIButtons>();
    buttons.showUIButtons = false;
    const Case cases[] = {
        {bus, {"SetBusEnabled 1", "BusTutorialArrive"}},
        {noBus, {"SetBusEnabled 0"}},
        {hold, {"SetBusEnabled 0", "SetSoldierAgentsActive 0", "SetAllAgentsPaused 1"}},
        {release, {"SetBusEnabled 1", "SetSoldierAgentsActive 1", "SetAllAgentsPaused 0"}},
        {pause, {"SetTimeScale 0"}},
        {Asset<TutorialActionPauseGame>(), {"SetTimeScale 1"}},
        {zoom, {"SetZoomLevel 20"}},
        {open, {"OpenPanel Area_Gym"}},
        {Asset<TutorialActionOpenManagementMenu>(), {"OpenPanel ManagementAcademy"}},
        {buttons, {"SetUIButtonsEnabled 0"}},
        {Asset<TutorialActionResetUpgrades>(), {"HackResetUpgrades", "RefreshData"}},
        {Asset<TutorialActionResetAirfield>(), {"HackHangarCapacity"}},
        {Asset<TutorialActionSpeedupAircraftOrder>(), {"SpeedupOrders Invasion1_Para"}},
        {Asset<TutorialActionCloseHangarMenu>(), {"CloseMenu"}},
        {Asset<TutorialActionCloseAllMenus>(), {"CloseAllMenus"}},
        {Asset<TutorialActionActivateWarButton>(), {"ActivateWarButton"}},
        {Asset<TutorialActionEnableAircrew>(), {"SetAircrewEnabled 1"}},
        {Asset<TutorialActionPauseEntrance>(), {"PauseEntrance 0"}},
        {Asset<TutorialActionPauseTraining>(), {"PauseTraining 0"}},
        {Asset<TutorialActionResetZoomLevel>(), {"ResetZoomLevel"}},
        {Asset<TutorialActionResetZoomDamping>(), {"ResetZoomDamping"}},
    };
    for (const Case& each : cases) {
        // The fake keeps adding to one list, so it is emptied before each action; a call left over
        // would fail the next row.
        game.calls.clear();
        Run(each.action);
        EXPECT_EQ(game.calls, each.calls) << each.action.Type().Name();
    }
}

TEST_F(TutorialActions, TheWarsOrdersGoToTheWarAndAreDroppedWithoutOne) {
    Run(Asset<TutorialActionPauseBattle>());
    Run(Asset<TutorialActionUnpauseWar>());
    Run(Asset<TutorialActionResetCurrentWar>());
    EXPECT_EQ(war.calls, (std::vector<std::string>{"PauseBattle", "UnPauseBattle", "ResetCurrentWar"}));
    // Without a war the order is dropped, not passed to the old one: the list still has its 3
    // entries.
    controller->SetWar(nullptr);
    Run(Asset<TutorialActionPauseBattle>());
    EXPECT_EQ(war.calls.size(), 3u);
}

TEST_F(TutorialActions, MoneyForUpgradesPaysTheNextLevelAsOftenAsAsked) {
    game.currency = 10;
    // Levels are kept under upgrade and area joined by a slash, and costs under that key with the
    // present level.
    game.levels["ProcessingCapacity1/Area_Simulator"] = 2;
    game.costs[{"ProcessingCapacity1/Area_Simulator", 2}] = 50; // the price of level 3
    game.costs[{"ProcessingCapacity1/Area_Simulator", 3}] = 200;
    auto& money = Asset<TutorialActionAddMoneyForUpgrade>();
    money.upgrade = Template::IdleUpgrade::ProcessingCapacity1;
    money.areaId = Template::AreaId::Area_Simulator;
    money.numUpgrades = 3;
    Run(money);
    // The price of the next level, 50, is paid three times: 10 + 3 * 50 = 160. The 200 for the
    // level after it shows that the levels are not climbed, which would give at least 260.
    EXPECT_DOUBLE_EQ(game.currency, 160);
}

TEST_F(TutorialActions, ResettingMoneyGivesTheFirstWorldsBalanceAndNoAircrew) {
    game.currency = 999;
    game.aircrew = 4;
    Run(Asset<TutorialActionResetMoney>());
    // Both are set outright, not added to: 999 falls to 25 and 4 to 0. The aircrew action then
    // leaves 1 with its default.
    EXPECT_EQ(game.currency, 25);
    EXPECT_EQ(game.aircrew, 0);
    auto& crew = Asset<TutorialActionSetAircrew>();
    Run(crew);
    EXPECT_EQ(game.aircrew, 1);
}

TEST_F(TutorialActions, ThePointsAreFoundBelowTheTutorialAndNoneStopsTheCamera) {
    // The paths are searched from the tutorial's own transform, so Points is parented to it; in
    // Points/Hangar the slash steps down to a child.
    Engine::SceneObject& points = Engine::SceneObject::Create("Points");
    points.GetTransform().SetParent(&object.GetTransform(), false);
    Engine::SceneObject& hangar = Engine::SceneObject::Create("Hangar");
    hangar.GetTransform().SetParent(&points.GetTransform(), false);
    auto& pan = Asset<TutorialActionPanCamera>();
    pan.panCameraToTarget = "Points/Hangar";
    auto& panFollow = Asset<TutorialActionPanCameraAndSetFocus>();
    panFollow.panAndFocusCamera = "Points/Hangar";
    auto& follow = Asset<TutorialActionSetCameraFocus>();
    follow.focusCamera = "Points/Hangar";
    auto& missing = Asset<TutorialActionPanCamera>();
    missing.panCameraToTarget = "Points/Nowhere";
    for (TutorialAction* each : std::vector<TutorialAction*>{&pan, &panFollow, &follow, &missing,
                                                             &Asset<TutorialActionPanCameraAndSetFocus>(),
                                                             &Asset<TutorialActionSetCameraFocus>()})
        Run(*each);
    // Six actions leave five calls. The last three find no point: two of them stop the camera's
    // following, and one asks for nothing.
    EXPECT_EQ(game.calls,
              (std::vector<std::string>{"PanCamera Hangar 1", "FollowCamera Hangar overwrite 1",
                                        "FollowCamera Hangar 0", "StopFollowing", "StopFollowing"}));
}

TEST_F(TutorialActions, TheCameraFollowsTheFirstRecruitWhenThereIsOne) {
    Run(Asset<TutorialActionSetCameraFocusOnFirstCharacter>());
    // With no recruit yet the action asks for nothing, not even for the following to stop.
    EXPECT_TRUE(game.calls.empty());
    Engine::SceneObject& recruit = Engine::SceneObject::Create("Recruit");
    game.firstTransform = &recruit.GetTransform();
    Run(Asset<TutorialActionSetCameraFocusOnFirstCharacter>());
    EXPECT_EQ(game.calls, (std::vector<std::string>{"FollowCamera Recruit overwrite 0.3"}));
}

TEST_F(TutorialActions, TheWorldArrowStandsOverItsPointAtItsOwnHeight) {
    Engine::SceneObject& arrow = Engine::SceneObject::Create("Arrow");
    // The height of 9 differs from the point's 2 so that the source of each coordinate shows: the
    // arrow takes x and z from the point and keeps its own y. An action that names no point hides
    // it.
    arrow.GetTransform().SetPosition({0, 9, 0});
    controller->arrow = &arrow;
    Engine::SceneObject& point = Engine::SceneObject::Create("Hangar");
    point.GetTransform().SetParent(&object.GetTransform(), false);
    point.GetTransform().SetPosition({-18, 2, 196});
    auto& show = Asset<TutorialActionSetArrowLocation>();
    show.showArrowLocation = "Hangar";
    Run(show);
    EXPECT_TRUE(arrow.ActiveSelf());
    EXPECT_EQ(arrow.GetTransform().Position(), glm::vec3(-18, 9, 196));
    Run(Asset<TutorialActionSetArrowLocation>());
    EXPECT_FALSE(arrow.ActiveSelf());
}

TEST(TutorialHand, ALowElementGetsTheHandAboveItAndAnyOtherAtItsLowerLeft) {
    struct Case {
        Engine::Rect rect;
        glm::vec2 position;
        float rotation;
    };
    // A screen 1920 high: a quarter is 480.
    for (const Case& each :
         {Case{{100, 474, 200, 120}, {105, 599}, -135}, Case{{100, 475, 200, 120}, {105, 480}, -45},
          Case{{10, 1500, 80, 80}, {15, 1505}, -45}}) {
        // The choice hangs on where the hand would stand, 5 in from the lower-left corner. At y
        // 474 that is 479, under the 480, so the hand goes 5 above the top edge, 474 + 120 + 5 =
        // 599, turned to -135. At 475 it is exactly 480 and stays at the corner.
        const HandPlacement hand = PlaceHand(each.rect, 1920);
        EXPECT_EQ(hand.position, each.position) << each.rect.y;
        EXPECT_EQ(hand.rotation, each.rotation) << each.rect.y;
    }
}

/// A tutorial with its mask on a real screen.
class TutorialFocus : public Engine::Testing::UiFixture {
protected:
    TutorialFocus() {
        // The flag is static and outlives a test, so it is reset before a controller is made; a
        // tutorial left active by an earlier test would otherwise carry over.
        Game::Tutorial::TutorialController::active = false;
        Engine::SceneObject& root = Engine::SceneObject::Create("Tutorial");
        controller = &root.AddComponent<TutorialController>();
        Engine::RectTransform& mask = AddRect("Blocker", nullptr, {0, 0});
        blocker = &mask.GetSceneObject().AddComponent<UIBlocker>();
        // The order is what the index of Size means: 0 below, 1 above, 2 left, 3 right. Below and
        // above take the screen's full width, left and right only the hole's height.
        for (const char* piece : {"Below", "Above", "Left", "Right"}) {
            Engine::RectTransform& rect = AddRect(piece, &mask, {0, 0});
            rect.GetSceneObject().AddComponent<Engine::UiImage>();
            blocker->blockers.emplace_back(&rect);
        }
        blocker->hand = &AddRect("Hand", &mask, {10, 10});
        blocker->arrow = &AddRect("Arrow", &mask, {10, 10});
        mask.GetSceneObject().SetActive(false);
        controller->uiBlocker = blocker;
        // Setup runs here with no phase added; a test that needs the tutorial running adds one and
        // calls Setup again.
        controller->Setup(game);
        button = &AddRect("Button", nullptr, {200, 120});
        // With anchors and pivot in the lower-left corner the anchored position is the hole's
        // corner on the screen: the button covers x 300 to 500 and y 900 to 1020, the numbers many
        // tests below count with.
        button->SetAnchors({0, 0}, {0, 0});
        button->SetPivot({0, 0});
        button->SetAnchoredPosition({300, 900});
        Frame();
    }
    [[nodiscard]] glm::vec2 Size(int piece) const { return blocker->blockers[piece]->SizeDelta(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    /// A phase that runs, with its mask on the tutorial's own canvas.
    void Running() {
        // A test that placed its own panel keeps it; only a missing one is made.
        if (!controller->tutorialNode.Get())
            controller->tutorialNode = &AddRect("Panel").GetSceneObject();
        auto& phase = controller->GetSceneObject().AddComponent<TutorialPhase>();
        phase.name = "Base";
        auto& step = Engine::DataAsset::Create<TutorialState>();
        // The condition keeps the phase on this one step while the test moves things about.
        step.conditions.emplace_back(&Engine::DataAsset::Create<TutorialConditionWaitForMenuOpen>());
        phase.states.emplace_back(&step);
        controller->SetWar(&war);
        controller->Setup(game);
        // ASSERT_TRUE leaves only this function, so a failure is recorded here but the calling
        // test goes on.
        ASSERT_TRUE(controller->Enabled());
    }

    FakeGame game;
    FakeWar war;
    TutorialController* controller = nullptr;
    UIBlocker* blocker = nullptr;
    Engine::RectTransform* button = nullptr;
};

TEST_F(TutorialFocus, TheMaskLeavesAHoleOverTheButtonAndTheHandAtItsLowerLeft) {
    auto& focus = Engine::DataAsset::Create<TutorialActionFocusOnButtonByTag>();
    focus.buttonTag = "Buy";
    // An element is found through the game by its tag, so the fake has to know the button before
    // the action runs.
    game.tagged["Buy"] = button;
    focus.Execute(*controller);
    ASSERT_TRUE(blocker->GetSceneObject().ActiveSelf());
    EXPECT_EQ(focus.screenRect.x, 300);
    EXPECT_EQ(focus.screenRect.y, 900);
    // The hole is the button's 300, 900, 200 by 120, and the pieces fill the rest: 900 under it,
    // 1920 - 1020 = 900 over it, 300 to its left and 1080 - 500 = 580 to its right. The hand
    // stands 5 in from the hole's lower-left corner.
    EXPECT_EQ(Size(0), glm::vec2(1080, 900));         // below
    EXPECT_EQ(Size(1), glm::vec2(1080, 1920 - 1020)); // above
    EXPECT_EQ(Size(2), glm::vec2(300, 120));          // left
    EXPECT_EQ(Size(3), glm::vec2(1080 - 500, 120));   // right
    EXPECT_EQ(blocker->hand->AnchoredPosition(), glm::vec2(305, 905));
    EXPECT_TRUE(blocker->hand->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(blocker->arrow->GetSceneObject().ActiveSelf());
}

// The plain focus as content writes it: its element, and maybe its canvas, named in the tutorial's own
// template, stand for their copies in the running tutorial.
TEST_F(TutorialFocus, AWrittenFocusPointsAtItsElementInTheRunningTutorial) {
    TestSupport::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "templates");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the content folder is read.
    std::ofstream(folder.Path() / "templates/Focus.yaml") << R"(name: Tutorial
components:
  - TutorialPhase:
      states:
        - actions:
            - { class: TutorialActionFocusOnButton, focusOn: Screen/Target }
            - { class: TutorialActionFocusOnButton, focusOn: Screen/Target, canvas: Other, arrow: true }
children:
  - name: Screen
    components: { RectTransform: {}, Canvas: {} }
    children:
      - name: Target
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [300, 900], sizeDelta: [200, 120] }
  - name: Other
    components: { RectTransform: {}, Canvas: {} }
)";
    app.UseContent(folder.Path());
    Engine::SceneObject* written = app.GetResources().LoadTemplate("templates/Focus");
    ASSERT_NE(written, nullptr);
    const auto& actions = written->GetComponent<TutorialPhase>()->states.at(0)->actions;
    // The first action names no canvas and has to find it from its element; the second names Other
    // and asks for the arrow. Both are the template's own assets, and running them changes their
    // references.
    auto& own = static_cast<TutorialActionFocusOnButton&>(*actions.at(0).Get());
    auto& named = static_cast<TutorialActionFocusOnButton&>(*actions.at(1).Get());
    // The two canvases are copied under the controller, where the references are expected to end;
    // Screen/Target has to be found there under the same names as in the template.
    Engine::Instantiate(
        *written->GetTransform().Find("Screen")->GetSceneObject().GetComponent<Engine::Canvas>(),
        &controller->GetTransform());
    auto& other = Engine::Instantiate(
        *written->GetTransform().Find("Other")->GetSceneObject().GetComponent<Engine::Canvas>(),
        &controller->GetTransform());
    Frame();
    Engine::Transform* target = controller->GetTransform().Find("Screen/Target");
    ASSERT_NE(target, nullptr);

    own.Execute(*controller);
    // Before Execute the reference led to the template's Target; after it, to the copy on the
    // screen. The canvas left unnamed comes from the element's parents.
    EXPECT_EQ(own.focusOn.Get(), target);
    EXPECT_EQ(own.canvas.Get(), target->GetSceneObject().GetComponentInParent<Engine::Canvas>(true));
    EXPECT_EQ(Size(0), glm::vec2(1080, 900));
    EXPECT_EQ(Size(2), glm::vec2(300, 120));

    named.Execute(*controller);
    EXPECT_EQ(named.canvas.Get(), &other);
    // The mask moves under the named canvas although the element stands in Screen; both canvases
    // give the same numbers here, so the hole keeps its size.
    EXPECT_EQ(blocker->GetTransform().Parent(), &other.GetTransform());
    EXPECT_EQ(Size(0), glm::vec2(1080, 900));
    EXPECT_TRUE(blocker->arrow->GetSceneObject().ActiveSelf());
}

// The hole takes the rounded corners of the button's sliced picture (its side and top borders, in the
// canvas's units), or the kit's rounding over an element that draws none; a hole too small for its
// corners is rounded by half its side; the whole-screen mask shows no rim.
TEST_F(TutorialFocus, TheRimRoundsTheHoleLikeTheButtonInIt) {
    Engine::RectTransform& rim =
        AddRect("Rim", dynamic_cast<Engine::RectTransform*>(&blocker->GetTransform()), {0, 0});
    auto& rimImage = rim.GetSceneObject().AddComponent<Engine::UiImage>();
    Engine::Bitmap pixels(10, 10, 4);
    rimImage.SetSprite(&ui.Sprites().AddBitmap("rim", pixels, {4, 4, 4, 4}));
    rimImage.SetImageType(Engine::UiImage::ImageType::Sliced);
    blocker->rim = &rim;
    auto& picture = button->GetSceneObject().AddComponent<Engine::UiImage>();
    // The corner is measured from the sliced border: 3 pixels at a multiplier of 0.1 make 30
    // units. The 6 is the one border that differs, and it would give 60 if it were taken.
    picture.SetSprite(&ui.Sprites().AddBitmap("rounded", pixels, {3, 6, 3, 3}));
    picture.SetImageType(Engine::UiImage::ImageType::Sliced);
    picture.SetPixelsPerUnitMultiplier(0.1f); // 30 units a corner
    game.tagged["Buy"] = button;
    auto& focus = Engine::DataAsset::Create<TutorialActionFocusOnButtonByTag>();
    focus.buttonTag = "Buy";
    struct Case {
        glm::vec2 size;
        Engine::UiImage::ImageType type;
        float radius;
    };
    // A hole 40 high cannot hold two corners of 30, so its radius is 40 / 2 = 20. Drawn as Simple,
    // the picture has no sliced corners and the rounding falls back to 24.
    for (const Case& each : {Case{{200, 120}, Engine::UiImage::ImageType::Sliced, 30},
                             Case{{200, 40}, Engine::UiImage::ImageType::Sliced, 20},
                             Case{{200, 120}, Engine::UiImage::ImageType::Simple, 24}}) {
        button->SetSizeDelta(each.size);
        picture.SetImageType(each.type);
        // The frame lays the button out at its new size before the action measures it.
        Frame();
        focus.Execute(*controller);
        EXPECT_FLOAT_EQ(focus.holeRadius, each.radius) << each.size.y;
        ASSERT_TRUE(rim.GetSceneObject().ActiveSelf());
        EXPECT_EQ(rim.AnchoredPosition(), glm::vec2(300, 900));
        EXPECT_EQ(rim.SizeDelta(), each.size);
        // The rim's border is 4 pixels, so its drawn width is 4 divided by the product of these
        // two settings: for a radius of 30 that product has to be 4 / 30, about 0.133.
        EXPECT_NEAR(rimImage.PixelsPerUnit() * rimImage.PixelsPerUnitMultiplier() * each.radius, 4, 1e-3)
            << "the rim's border is drawn as wide as the corner";
    }
    // This form of Show takes no hole, so there are no corners to draw a rim round.
    blocker->Show(*canvas, false);
    EXPECT_FALSE(rim.GetSceneObject().ActiveSelf()) << "the whole screen masked";
}

// The hangar's menu covers the world's lower part, and on a tall screen the arrow over the hangar
// stood in the strip above it, beside the hand that points into the menu.
TEST_F(TutorialFocus, TheWorldArrowWaitsHiddenWhileAMenuIsOpen) {
    // The arrow is hidden and shown again in the controller's update, so the phase has to run.
    Running();
    Engine::SceneObject& arrow = Engine::SceneObject::Create("Arrow");
    controller->arrow = &arrow;
    Engine::SceneObject& hangar = Engine::SceneObject::Create("Hangar");
    game.menuOpen = true;
    // Asked for while a menu is open, the arrow is remembered but not shown; the frame after the
    // menu closes brings it out without a second request.
    controller->ShowWorld3DArrow(&hangar.GetTransform());
    EXPECT_FALSE(arrow.ActiveSelf());
    game.menuOpen = false;
    Frame();
    EXPECT_TRUE(arrow.ActiveSelf());
    game.menuOpen = true;
    Frame();
    EXPECT_FALSE(arrow.ActiveSelf()) << "a menu opened over it";
    game.menuOpen = false;
    Frame();
    EXPECT_TRUE(arrow.ActiveSelf()) << "the menu closed without the step done";
    // Skipping the tutorial leaves no arrow behind, though the controller stops updating it.
    controller->SkipAll();
    // The arrow was showing just before and no frame runs in between, so it is the skip itself
    // that hides it.
    EXPECT_FALSE(arrow.ActiveSelf());
}

TEST_F(TutorialFocus, TheArrowKindShowsTheArrowInsteadOfTheHand) {
    auto& focus = Engine::DataAsset::Create<TutorialActionArrowOnButtonByTag>();
    focus.arrowOnTag = "Row";
    game.tagged["Row"] = button;
    focus.Execute(*controller);
    // The kind of the action picks the pointer, and the other one is switched off, so the two do
    // not show together.
    EXPECT_TRUE(blocker->arrow->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(blocker->hand->GetSceneObject().ActiveSelf());
}

// The button stands in the bottom row: a hand below it would be off the screen.
TEST_F(TutorialFocus, TheWarButtonGetsTheHandAboveItsUpperRightPointingDown) {
    game.tagged["WarButton"] = button;
    Engine::DataAsset::Create<TutorialActionFocusOnWarButton>().Execute(*controller);
    // The button's right edge is 500 and its top 1020: 5 in from the one and 5 over the other give
    // 495, 1025.
    EXPECT_EQ(blocker->hand->AnchoredPosition(), glm::vec2(495, 1025));
    // The direction is tested instead of the angle, because more than one angle means the same
    // rotation. Up turned by 135 degrees is about (-0.71, -0.71), down and to the left, towards
    // the button.
    const glm::vec3 pointing = blocker->hand->LocalRotation() * glm::vec3(0, 1, 0);
    EXPECT_LT(pointing.x, -0.5f);
    EXPECT_LT(pointing.y, -0.5f);
}

// What is not on the screen yet is waited for under a full mask; what never comes lifts the mask, so
// that the player is let go rather than held.
TEST_F(TutorialFocus, NothingToPointAtYetMasksTheScreenUntilItComesOrTheWaitEnds) {
    Running();
    // The fake war has no battle button yet, so the piece below takes the whole screen.
    Engine::DataAsset::Create<TutorialActionFocusOnBattleButton>().Execute(*controller);
    ASSERT_TRUE(blocker->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Size(0), glm::vec2(1080, 1920));
    // Half a second at 60 frames a second, still within the wait; the button that then appears is
    // taken up in the next frame, without running the action again.
    Frames(30);
    war.battleButton = button;
    Frames(1);
    EXPECT_EQ(Size(0), glm::vec2(1080, 900));

    for (auto* focus : std::vector<TutorialActionFocusOnButton*>{
             &Engine::DataAsset::Create<TutorialActionFocusOnButtonByTag>(),
             &Engine::DataAsset::Create<TutorialActionFocusOnUpgradeButton>(),
             &Engine::DataAsset::Create<TutorialActionFocusOnCloseButton>(),
             &Engine::DataAsset::Create<TutorialActionFocusOnAreaButton>(),
             &Engine::DataAsset::Create<TutorialActionFocusOnFirstWarButton>(),
             &Engine::DataAsset::Create<TutorialActionFocusOnWarButton>()}) {
        focus->Execute(*controller);
        EXPECT_EQ(Size(0), glm::vec2(1080, 1920)) << focus->Type().Name();
        // None of these finds its target in the fakes, so each has to wait its full time. The
        // seconds are turned into frames at 60 a second, and the 2 added make up for the fraction
        // cut off and carry the count past the end of the wait.
        Frames(static_cast<int>(TutorialController::FocusGiveUpSeconds * 60) + 2);
        EXPECT_FALSE(blocker->GetSceneObject().ActiveSelf()) << focus->Type().Name();
    }
}

// A canvas laid out with no size of its own (a point inside its parent) still gets a mask over its
// whole screen: the screen's pixels in the canvas's units.
TEST_F(TutorialFocus, OnACanvasWithoutASizeTheMaskCoversTheScreenInItsUnits) {
    Engine::RectTransform& popup = AddRect("Popup", nullptr, {0, 0});
    popup.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto& canvas = popup.GetSceneObject().AddComponent<Engine::Canvas>();
    // At 2 screen pixels to a unit the screen is 1080 / 2 = 540 by 1920 / 2 = 960 units; the
    // popup's own size of 0 by 0 would give a mask that covers nothing.
    canvas.SetScaleFactor(2);
    Frame();
    ASSERT_EQ(popup.GetRect().Size(), glm::vec2(0, 0));
    // The hole is given in the canvas's units: it reaches to 150 across and 260 up, which leaves
    // 390 on the right and 700 above.
    blocker->Show(canvas, {100, 200, 50, 60}, {105, 205}, -45, false);
    EXPECT_EQ(&blocker->GetTransform().Parent()->GetSceneObject(), &popup.GetSceneObject());
    EXPECT_EQ(static_cast<Engine::RectTransform&>(blocker->GetTransform()).SizeDelta(), glm::vec2(540, 960));
    EXPECT_EQ(Size(0), glm::vec2(540, 200));       // below
    EXPECT_EQ(Size(1), glm::vec2(540, 960 - 260)); // above
    EXPECT_EQ(Size(2), glm::vec2(100, 60));        // left
    EXPECT_EQ(Size(3), glm::vec2(540 - 150, 60));  // right
    EXPECT_TRUE(blocker->GetSceneObject().ActiveSelf());
}

// A hole over the whole screen leaves no piece of the mask that could take a touch.
TEST_F(TutorialFocus, AHoleOverTheWholeScreenLeavesNoPiece) {
    blocker->Show(*canvas, {0, 0, 1080, 1920}, {5, 5}, -45, false);
    // One side of zero leaves a piece no area, whatever its other side: with the hole starting at
    // 0 and 1920 high, the strips below and above it have no height left.
    for (int piece = 0; piece < 4; ++piece)
        EXPECT_TRUE(Size(piece).x == 0 || Size(piece).y == 0) << piece;
}

// A management row scrolled off the screen is pointed at inside its list's frame: below the list's
// top padding and spacing, one row high, with the hand at its lower left.
TEST_F(TutorialFocus, AnAreaRowOffTheScreenIsPointedAtInsideItsList) {
    Engine::RectTransform& list = AddRect("List", nullptr, {1080, 800});
    list.SetAnchors({0, 0}, {0, 0});
    list.SetPivot({0, 0});
    // Standing at -1000 and 800 high, the list ends at -200, wholly below the screen.
    list.SetAnchoredPosition({0, -1000});
    auto& group = list.GetSceneObject().AddComponent<Engine::VerticalLayoutGroup>();
    group.SetPadding({20, 0, 30, 0});
    group.SetSpacing(10);
    Engine::RectTransform& row = AddRect("Row", &list, {1000, 200});
    row.GetSceneObject().AddComponent<Engine::LayoutElement>().SetPreferredHeight(200);
    Engine::RectTransform& buy = AddRect("Buy", &row, {260, 144});
    Frame();
    // Where the button really is, taken before the action runs. The expected place is counted from
    // it, and it has to lie below the screen or the test would not reach the case it is about.
    const Engine::Rect off = Torvane::Ui::RectTransformExtensions::GetScreenRectangle(buy, canvas);
    ASSERT_LT(off.y, 0);
    game.areaButton = &buy;
    auto& focus = Engine::DataAsset::Create<TutorialActionFocusOnAreaButton>();
    focus.Execute(*controller);
    EXPECT_FLOAT_EQ(focus.screenRect.x, off.x + 20);
    // The left padding moves the corner 20 to the right. Upwards it is the list's height less the
    // top padding, the spacing and one row: 800 - 30 - 10 - 200 = 560 above where the button is.
    EXPECT_FLOAT_EQ(focus.screenRect.y, off.y + 800 - 30 - 10 - 200);
    EXPECT_EQ(blocker->hand->AnchoredPosition(), glm::vec2(focus.screenRect.x + 5, focus.screenRect.y + 5));
    EXPECT_TRUE(blocker->GetSceneObject().ActiveSelf());
}

// An area's buy button is looked for in the management menu's rows; the two-page academy's rows
// of the same area are another menu's.
TEST_F(TutorialFocus, TheAreaButtonIsTheManagementMenusRowForTheArea) {
    // The return type is written out because a lambda would otherwise return by value, and the
    // test compares addresses.
    const auto row = [&](Engine::RectTransform& menu, const char* area) -> Engine::RectTransform& {
        Engine::RectTransform& cell = AddRect("Row", &menu, {1000, 200});
        auto& upgrade = cell.GetSceneObject().AddComponent<Game::UpgradeCell>();
        upgrade.id = area;
        Engine::RectTransform& buy = AddRect("Buy", &cell, {260, 144});
        upgrade.buyButton = &buy.GetSceneObject().AddComponent<Torvane::Ui::TorvaneButton>();
        return buy;
    };
    Engine::RectTransform& academy = AddRect("Academy");
    academy.GetSceneObject().AddComponent<Game::ManagementAcademyMenu>();
    // The academy's row for the same area is made first, so a search by area alone would find it
    // here and return a button instead of null.
    row(academy, "Area_Gym");
    EXPECT_EQ(IdleTutorialGame::ManagementAreaButton(app, Template::AreaId::Area_Gym), nullptr)
        << "no management menu shows";

    Engine::RectTransform& management = AddRect("Management");
    management.GetSceneObject().AddComponent<Game::ManagementMenu>();
    row(management, "Area_Simulator");
    Engine::RectTransform& gym = row(management, "Area_Gym");
    EXPECT_EQ(IdleTutorialGame::ManagementAreaButton(app, Template::AreaId::Area_Gym), &gym);
    // A menu that shows but has no row for the area gives null as well, not some other row.
    EXPECT_EQ(IdleTutorialGame::ManagementAreaButton(app, Template::AreaId::Area_FreeFalling), nullptr);
}

// A menu that slides in: the hole keeps on its button until it stands still, then stays put.
TEST_F(TutorialFocus, TheHoleFollowsAButtonThatSlidesInUntilItStandsStill) {
    Running();
    auto& focus = Engine::DataAsset::Create<TutorialActionFocusOnButtonByTag>();
    focus.buttonTag = "Buy";
    game.tagged["Buy"] = button;
    button->SetAnchoredPosition({300, 600});
    focus.Execute(*controller);
    // Steps of 50 are exact in a float, so the loop does reach 900. One frame after each move the
    // hole and the hand stand at the new place, which makes 900 the place kept in the end.
    for (float y = 650; y <= 900; y += 50) {
        button->SetAnchoredPosition({300, y});
        Frames(1);
        EXPECT_EQ(Size(0), glm::vec2(1080, y));
        EXPECT_EQ(blocker->hand->AnchoredPosition(), glm::vec2(305, y + 5));
    }
    EXPECT_TRUE(controller->FollowingFocus());
    // The button now rests for as many frames as the following asks for, and one more; then the
    // following ends, and the later move to 1000 leaves the hole at 900.
    Frames(TutorialController::FocusStillFrames + 1);
    EXPECT_FALSE(controller->FollowingFocus());
    button->SetAnchoredPosition({300, 1000});
    Frames(2);
    EXPECT_EQ(Size(0), glm::vec2(1080, 900));
}

// A menu closed while the hand points into it: the mask goes, so that the player can open it again,
// and once it is back the hand points at its button again.
TEST_F(TutorialFocus, WhatWentAwayUnderTheHandLiftsTheMaskAndIsPointedAtWhenItComesBack) {
    Running();
    auto& focus = Engine::DataAsset::Create<TutorialActionFocusOnButtonByTag>();
    focus.buttonTag = "Buy";
    game.tagged["Buy"] = button;
    focus.Execute(*controller);
    // The following has to be over first, so that the test shows the button still being watched
    // after the hole has come to rest.
    Frames(TutorialController::FocusStillFrames + 2);
    ASSERT_FALSE(controller->FollowingFocus());
    button->GetSceneObject().SetActive(false);
    Frames(1);
    EXPECT_FALSE(blocker->GetSceneObject().ActiveSelf());
    // Longer than the wait for a button that never came: the watch on one that has been there does
    // not run out.
    Frames(static_cast<int>(TutorialController::FocusGiveUpSeconds * 60) + 2);
    button->SetAnchoredPosition({300, 700});
    button->GetSceneObject().SetActive(true);
    Frames(1);
    ASSERT_TRUE(blocker->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Size(0), glm::vec2(1080, 700));
    EXPECT_EQ(blocker->hand->AnchoredPosition(), glm::vec2(305, 705));
    // Another change of the mask ends the watch.
    Engine::DataAsset::Create<TutorialActionDisableUIBlocker>().Execute(*controller);
    button->GetSceneObject().SetActive(false);
    Frames(1);
    button->GetSceneObject().SetActive(true);
    Frames(2);
    EXPECT_FALSE(blocker->GetSceneObject().ActiveSelf());
}

// The mask lets no finger scroll a list: a button cut by the list's edge is scrolled into view with
// its row before the hole is cut round it.
TEST_F(TutorialFocus, AButtonCutByItsListsEdgeIsScrolledIntoViewWithItsRow) {
    Engine::RectTransform& view = AddRect("List", nullptr, {1000, 600});
    view.SetAnchors({0.5f, 0}, {0.5f, 0});
    view.SetPivot({0.5f, 0});
    view.SetAnchoredPosition({0, 24});
    view.GetSceneObject().AddComponent<Engine::RectMask>();
    auto& scroll = view.GetSceneObject().AddComponent<Engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    // The list's bottom edge is 24 above the screen's, and 600 of the content's 1200 units show at
    // a time. Content hangs from the list's top, so a larger y scrolls it up.
    Engine::RectTransform& content = AddRect("Content", &view, {0, 1200});
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    scroll.SetContent(&content);
    Engine::RectTransform& row = AddRect("Row", &content, {0, 216});
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1});
    row.SetAnchoredPosition({0, -480}); // 120 units of it below the list's bottom
    Engine::RectTransform& buy = AddRect("Buy", &row, {260, 144});
    buy.SetAnchors({1, 0.5f}, {1, 0.5f});
    buy.SetPivot({1, 0.5f});
    Frame();
    auto& focus = Engine::DataAsset::Create<TutorialActionFocusOnButtonByTag>();
    focus.buttonTag = "Buy";
    game.tagged["Buy"] = &buy;
    focus.Execute(*controller);
    // The row reaches from 480 to 480 + 216 = 696 down the content and the list shows 600, so the
    // content has to rise by 96. Scrolling for the button alone, which ends at 660, would have
    // stopped at 60.
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 96); // the row's bottom on the list's
    // The button is centred in its row: (216 - 144) / 2 = 36 over the row's bottom, which now lies
    // on the list's at 24, so the hole starts at 60.
    EXPECT_FLOAT_EQ(focus.screenRect.y, 24 + 36);      // the button, whole, above the list's bottom
    EXPECT_EQ(Size(0), glm::vec2(1080, 60));
}

// The guide takes the first of her places that covers nothing the step shows: the hole, the hand,
// a dialog tagged to be kept clear; else the one that covers least.
TEST_F(TutorialFocus, TheGuideStandsWhereSheCoversNothingTheStepShows) {
    Engine::RectTransform& panel = AddRect("Panel");
    controller->tutorialNode = &panel.GetSceneObject();
    std::map<std::string, Engine::RectTransform*> places;
    // One anchor value serves for both the screen edge and the pivot, so y is counted from the top
    // edge at 1 and from the bottom at 0. The order of the calls is the guide's order of
    // preference.
    const auto place = [&](const char* name, float anchor, float y, float height) {
        Engine::RectTransform& rect = AddRect(name);
        rect.SetAnchors({0, anchor}, {1, anchor});
        rect.SetPivot({0.5f, anchor});
        rect.SetAnchoredPosition({0, y});
        rect.SetSizeDelta({-40, height});
        controller->guidePlaces.emplace_back(&rect);
        places[name] = &rect;
    };
    place("Top", 1, -196, 330);   // 1394 to 1724 above the screen's bottom
    place("Bottom", 0, 260, 330); // 260 to 590
    place("Lowest", 0, 0, 250);   // 0 to 250
    Engine::RectTransform& dialog = AddRect("Dialog", nullptr, {1000, 1300}); // 310 to 1610
    // The tag is what makes the guide keep clear of the dialog, and only while the dialog is
    // active.
    dialog.GetSceneObject().SetTag(TutorialController::GuideClearTag);
    dialog.GetSceneObject().SetActive(false);
    // The panel was set above, so Running keeps it as the tutorial's node.
    Running();
    auto& focus = Engine::DataAsset::Create<TutorialActionFocusOnButtonByTag>();
    focus.buttonTag = "Buy";
    game.tagged["Buy"] = button;
    struct Case {
        float y;
        bool dialog;
        const char* place;
    };
    // A hole at 1500 lies in Top, so Bottom is next. With the dialog too, Top and Bottom both run
    // into its 310 to 1610, and Lowest is left. At 100 the hole lies in Lowest as well, but it
    // takes only 200 by 120 there, while Top would cover 1000 by 216 of the dialog and Bottom 1000
    // by 280.
    for (const Case each : {Case{900, false, "Top"}, Case{1500, false, "Bottom"}, Case{300, false, "Top"},
                            Case{1500, true, "Lowest"}, Case{100, true, "Lowest"}}) { // the least
        dialog.GetSceneObject().SetActive(each.dialog);
        button->SetAnchoredPosition({300, each.y});
        // No frame runs between the move and the checks: the action itself measures the button and
        // places the guide.
        focus.Execute(*controller);
        const Engine::RectTransform* chosen = places.at(each.place);
        EXPECT_EQ(panel.AnchorMin(), chosen->AnchorMin()) << each.y << " " << each.place;
        EXPECT_EQ(panel.AnchoredPosition(), chosen->AnchoredPosition()) << each.y << " " << each.place;
        EXPECT_EQ(panel.SizeDelta(), chosen->SizeDelta()) << each.y << " " << each.place;
    }
    // A dialog that comes with a step's text, with no hole: the guide goes below it.
    Engine::DataAsset::Create<TutorialActionDisableUIBlocker>().Execute(*controller);
    // The last case left the dialog active; with the hole gone it alone decides, and Lowest at 0,
    // 0 is the only place clear of it.
    EXPECT_EQ(panel.AnchoredPosition(), glm::vec2(0, 0));
    dialog.GetSceneObject().SetActive(false);
    Engine::DataAsset::Create<TutorialActionDisableUIBlocker>().Execute(*controller);
    // With nothing to keep clear of, the first place is taken again.
    EXPECT_EQ(panel.AnchoredPosition(), glm::vec2(0, -196));
}

// Blocking after a focus leaves no hole where the focus was.
TEST_F(TutorialFocus, BlockingTheScreenCoversItAllAndHidingLetsGo) {
    Engine::SceneObject& node = AddRect("Panel").GetSceneObject();
    controller->tutorialNode = &node;
    auto& focus = Engine::DataAsset::Create<TutorialActionFocusOnButtonByTag>();
    focus.buttonTag = "Buy";
    game.tagged["Buy"] = button;
    focus.Execute(*controller);
    // Run after a focus, so that sizes left over from its hole would show in pieces 1 to 3.
    Engine::DataAsset::Create<TutorialActionBlockUI>().Execute(*controller);
    ASSERT_TRUE(blocker->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Size(0), glm::vec2(1080, 1920));
    for (int piece = 1; piece < 4; ++piece)
        EXPECT_EQ(Size(piece), glm::vec2(0, 0)) << piece;
    // With nothing to point at, the hand is parked far outside the 1080 by 1920 screen.
    EXPECT_EQ(blocker->hand->AnchoredPosition(), glm::vec2(20000, 20000));
    Engine::DataAsset::Create<TutorialActionDisableUIBlocker>().Execute(*controller);
    EXPECT_FALSE(blocker->GetSceneObject().ActiveSelf());
    // Hiding also takes the mask out of the canvas it was put under, so it no longer depends on
    // that canvas.
    EXPECT_EQ(blocker->GetTransform().Parent(), nullptr);
}

// A HUD popup holds the tutorial and shows over the mask until it closes.
// The popup also stands clear of the guide, who would cover it and take its touches.
TEST_F(TutorialFocus, AHudPopupLiftsTheMaskAndTheGuideUntilItCloses) {
    Engine::SceneObject& guide = AddRect("Panel").GetSceneObject();
    controller->tutorialNode = &guide;
    auto& phase = controller->GetSceneObject().AddComponent<TutorialPhase>();
    phase.name = "Base";
    auto& step = Engine::DataAsset::Create<TutorialState>();
    step.id = "base_09";
    // The condition is not met in this test, so the step stays current while the popup opens and
    // closes.
    auto& never = Engine::DataAsset::Create<TutorialConditionWaitForMenuOpen>();
    step.conditions.emplace_back(&never);
    phase.states.emplace_back(&step);
    controller->Setup(game);
    game.tagged["Buy"] = button;
    auto& focus = Engine::DataAsset::Create<TutorialActionFocusOnButtonByTag>();
    focus.buttonTag = "Buy";
    focus.Execute(*controller);
    // Switched on by hand, so that the false checked below can only come from the popup.
    guide.SetActive(true);
    game.blockingMenus = true;
    Frame();
    EXPECT_FALSE(blocker->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(guide.ActiveSelf());
    game.blockingMenus = false;
    Frame();
    // The mask and the guide come back in the frame after the popup closes, without the action
    // being run again.
    EXPECT_TRUE(blocker->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(guide.ActiveSelf());
}

TEST_F(TutorialFocus, TheTextPanelStaysWhenShownAgainBeforeItsHideEnds) {
    Engine::SceneObject& panel = AddRect("Panel").GetSceneObject();
    Engine::SceneObject& body =
        AddRect("Body", static_cast<Engine::RectTransform*>(&panel.GetTransform())).GetSceneObject();
    auto& listener = panel.AddComponent<TutorialCanvasListener>();
    // The listener sits on the panel and switches the body below it, so hiding the body does not
    // switch off the listener itself.
    listener.toHide = &body;
    listener.Show();
    listener.Hide();
    for (int i = 0; i < 10; ++i)
        Frame(); // a sixth of a second
    // This Show comes while the hide is still under way and has to cancel it: 60 more frames,
    // longer than the 40 that are enough for a hide below, leave the body on.
    listener.Show();
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_TRUE(body.ActiveSelf());
    listener.Hide();
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_FALSE(body.ActiveSelf());
}

TEST_F(TutorialFocus, OnlyThePoseOfItsNameShows) {
    Engine::SceneObject& guide = AddRect("Guide").GetSceneObject();
    auto& character = guide.AddComponent<TutorialCharacter>();
    Engine::RectTransform& poses =
        AddRect("Poses", static_cast<Engine::RectTransform*>(&guide.GetTransform()));
    character.poses = &poses;
    std::vector<Engine::SceneObject*> children;
    for (const char* name : {"pose_01", "pose_02", "pose_07", "spare"})
        children.push_back(&AddRect(name, &poses).GetSceneObject());
    // The pose's name is matched with the children's names, and the rest are switched off, the
    // spare included.
    character.SetPose(TutorialCharacter::Pose::pose_07);
    EXPECT_EQ((std::vector<bool>{children[0]->ActiveSelf(), children[1]->ActiveSelf(),
                                 children[2]->ActiveSelf(), children[3]->ActiveSelf()}),
              (std::vector<bool>{false, false, true, false}));
    // The pose shown before goes off too, so an unmatched name leaves the guide without a picture
    // rather than with the old one.
    character.SetPose(TutorialCharacter::Pose::pose_04); // no child of that name
    for (Engine::SceneObject* child : children)
        EXPECT_FALSE(child->ActiveSelf()) << child->Name();
}

} // namespace TutorialTest
