/*
 * Drives one menu controller through opening, switching, closing and flushing, and reads the
 * results from probe menus that count their hooks. A slide takes many frames and the controller
 * refuses opens and closes while it runs, so the tests call Settle between steps unless the slide
 * itself is under test. A camera whose mask starts at 0x5 shows when the world is drawn.
 */
#include "MenuFixture.h"
#include "engine/ui/controls/Selectable.h"

VANTREL_REGISTER(MenuTest::ProbeMenu)
VANTREL_REGISTER(MenuTest::TestEconomy)

namespace MenuTest {

TEST_F(MenuFixture, AKeyMakesItsMenuOnceAndOpensItAgainFromTheCache) {
    ProbeMenu* first = Open("Probe");
    ASSERT_NE(first, nullptr);
    Settle();
    controller->CloseMenu();
    Settle();
    EXPECT_FALSE(first->GetSceneObject().ActiveSelf()) << "a closed menu is hidden once it has left";
    ProbeMenu* second = Open("Probe");
    Settle();
    EXPECT_EQ(second, first);
    EXPECT_EQ(app.FindAll<ProbeMenu>(true).size(), 1u);
    EXPECT_EQ(first->setups, 1) << "set up once, when first made";
    EXPECT_EQ(first->enabled, 2);
    EXPECT_EQ(first->disabled, 1);
    // The instance hangs under the controller's root rect, not under the object that carries the
    // controller.
    EXPECT_EQ(&first->GetTransform().Parent()->GetSceneObject(), &controller->root->GetSceneObject());
}

TEST_F(MenuFixture, AKeyWithoutAnEntryOpensNothing) {
    ProbeMenu* shown = Open("Probe");
    Settle();
    // The fixture's table holds only Probe and Popup. The failed look-up must come before the
    // shown menu is touched, or that menu would be gone with nothing in its place.
    EXPECT_EQ(controller->OpenMenu("Hangar", 0), nullptr);
    EXPECT_EQ(controller->CurrentMenu(), shown);
    EXPECT_EQ(camera->layerMask, 0) << "the camera stays off behind the full-screen menu";
    // The key is "Probe" while its panel is "probe", so this also shows that a panel's name does
    // not serve as a key.
    EXPECT_EQ(controller->GetMenuPrefab("probe"), "") << "keys match exactly";
}

TEST_F(MenuFixture, AMenuSlidesUpFromBelowAndRefusesOpensAndClosesMeanwhile) {
    ProbeMenu* menu = Open("Probe");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(controller->Animating());
    EXPECT_FLOAT_EQ(Height(*menu), -1920) << "placed just below the screen before the first frame";
    EXPECT_EQ(menu->enabled, 1) << "enabled before the slide begins";
    EXPECT_EQ(Open("Popup"), nullptr);
    controller->CloseMenu();
    EXPECT_TRUE(controller->MenuOpen());
    // Nine frames end partway through the slide, so the height lies strictly between its start at
    // -1920 and its rest at 0.
    for (int i = 0; i < 9; ++i)
        Frame();
    EXPECT_LT(Height(*menu), 0);
    EXPECT_GT(Height(*menu), -1920);
    Settle();
    EXPECT_TRUE(controller->MenuFullyOpened());
    EXPECT_FLOAT_EQ(Height(*menu), 0);
}

TEST_F(MenuFixture, TheCameraDrawsNothingOnlyBehindAnOpenFullScreenMenu) {
    Open("Probe");
    EXPECT_EQ(camera->layerMask, 0x5) << "the world shows while the menu slides in";
    Settle();
    EXPECT_EQ(camera->layerMask, 0);
    controller->CloseMenu();
    EXPECT_EQ(camera->layerMask, 0x5) << "restored as the slide-out begins";
    // During the slide-out the menu counts neither as open nor as fully closed, so one is not the
    // negation of the other.
    EXPECT_FALSE(controller->MenuOpen());
    EXPECT_FALSE(controller->MenuFullyClosed());
    Settle();
    EXPECT_TRUE(controller->MenuFullyClosed());
    Open("Popup");
    Settle();
    EXPECT_EQ(camera->layerMask, 0x5) << "a popup leaves the world drawn";
}

TEST_F(MenuFixture, OpeningTheCurrentMenuAgainLeavesItShown) {
    ProbeMenu* menu = Open("Probe");
    Settle();
    // Asking for the current key must not count as a switch, which would slide the menu out and
    // call its disabled hook.
    EXPECT_EQ(Open("Probe"), menu);
    Settle();
    EXPECT_TRUE(menu->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Height(*menu), 0);
    EXPECT_EQ(controller->CurrentMenu(), menu);
    EXPECT_EQ(menu->disabled, 0);
}

TEST_F(MenuFixture, SwitchingMenusSlidesTheOldOneOutAndReportsEachEnd) {
    std::vector<Game::GameMenu*> done;
    controller->TransitionDoneAction.Subscribe([&](Game::GameMenu* menu) { done.push_back(menu); });
    ProbeMenu* probe = Open("Probe");
    Settle();
    ProbeMenu* popup = Open("Popup");
    Settle();
    EXPECT_FALSE(probe->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Height(*probe), -1920);
    EXPECT_EQ(probe->disabled, 1);
    EXPECT_TRUE(controller->IsMenuOfTypeOpen<ProbeMenu>());
    EXPECT_FALSE(controller->IsMenuOfTypeOpen<Game::GameMenu>()) << "the exact class counts";
    controller->CloseMenu();
    Settle();
    // A switch moves two menus but reports once, with the menu that is now current. A close
    // reports null.
    EXPECT_EQ(done, (std::vector<Game::GameMenu*>{probe, popup, nullptr}));
}

TEST_F(MenuFixture, ForceCloseHidesAtOnceWithoutTheClosedHook) {
    ProbeMenu* menu = Open("Probe");
    Settle();
    controller->ForceCloseMenu();
    // No frame runs since the call, so the hiding and the camera's mask are both settled inside
    // it.
    EXPECT_FALSE(menu->GetSceneObject().ActiveSelf());
    EXPECT_EQ(menu->disabled, 0);
    EXPECT_EQ(camera->layerMask, 0x5);
    EXPECT_FALSE(controller->MenuOpen());
    controller->ForceCloseMenu(); // nothing current: nothing happens
}

TEST_F(MenuFixture, FlushingForgetsEveryMenuButTheCurrentOne) {
    ProbeMenu* probe = Open("Probe");
    Settle();
    ProbeMenu* popup = Open("Popup");
    Settle();
    controller->DestroyMenu("Popup"); // the current one stays
    controller->FlushUI();
    Frame();
    EXPECT_EQ(controller->CachedMenu("Probe"), nullptr);
    EXPECT_EQ(controller->CachedMenu("Popup"), popup);
    // The flushed menu is gone from the scene as well as from the cache, so probe dangles here and
    // must not be dereferenced.
    EXPECT_EQ(app.FindAll<ProbeMenu>(true), (std::vector<ProbeMenu*>{popup}));
    (void)probe;
    // The popup has to finish leaving first, since an open during its slide would answer null.
    controller->CloseMenu();
    Settle();
    EXPECT_NE(Open("Probe"), nullptr) << "a flushed key is made again";
}

TEST_F(MenuFixture, ClosingFromTheMenuSlidesItAway) {
    ProbeMenu* menu = Open("Popup");
    Settle();
    menu->CloseFromClick();
    EXPECT_FALSE(controller->MenuOpen());
    Settle();
    EXPECT_EQ(menu->disabled, 1);
}

} // namespace MenuTest
