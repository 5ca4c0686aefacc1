/*
 * Presses a single buy row with simulated fingers and checks when a purchase passes from the
 * button through the cell to the probe menu, which counts it. Each test calls Prepare first, and
 * finger input is followed by a frame so that it takes effect. A row held to buy sells at the
 * press and at each repeat, a plain one at the release, and both only while the animator allows
 * it. Two tests leave the fingers aside at first, to check the looks of each state and the reuse
 * of a row by a recycling list.
 */
#include "MenuFixture.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/graphics/UiImage.h"
#include "ui/widgets/buttons/TorvaneButton.h"

#include <tuple>

namespace MenuTest {

namespace {

using State = Game::UpgradeCell::UpgradeState;

/// One row in the middle of the screen, owned by a probe menu, with a 300 x 200 buy button.
class CellTest : public MenuFixture {
protected:
    CellTest() {
        menu = &AddRect("Menu", nullptr, {1080, 1920}).GetSceneObject().AddComponent<ProbeMenu>();
        Engine::RectTransform& row =
            AddRect("Row", static_cast<Engine::RectTransform*>(&menu->GetTransform()), {1000, 240});
        Engine::RectTransform& buy = AddRect("Buy", &row, {300, 200});
        buy.GetSceneObject().AddComponent<Engine::UiImage>();
        lockedLook = &AddRect("Locked", &row).GetSceneObject();
        upgradableLook = &AddRect("Upgradable", &row).GetSceneObject();
        auto& animator = row.GetSceneObject().AddComponent<Engine::Animator>();
        // This is the animator that the menu fixture wrote, with the parameters that Bool reads
        // below.
        animator.SetController(app.GetResources().Load<Engine::AnimatorController>("animations/Row"));
        cell = &row.GetSceneObject().AddComponent<Game::UpgradeCell>();
        cell->buyButton = Engine::Ref<Torvane::Ui::TorvaneButton>(
            &buy.GetSceneObject().AddComponent<Torvane::Ui::TorvaneButton>());
        cell->locked = Engine::Ref<Engine::SceneObject>(lockedLook);
        cell->upgradable = Engine::Ref<Engine::SceneObject>(upgradableLook);
        cell->BuyFailed.Subscribe([this] { ++failed; });
        Frame();
    }

    // The state comes last, on a cell that is already set up. One test calls this twice on the
    // same cell, so a second setup must not add a second purchase per press.
    void Prepare(bool holdToBuy, State state = State::upgradeable) {
        cell->Setup(*menu, "Area_Simulator", static_cast<Template::IdleUpgrade>(5), true, holdToBuy);
        cell->OnInstantiate();
        cell->SetState(state);
        Frame();
    }
    // Counts 60 frames to the second. The added half rounds to the nearest frame, so 2.55 seconds
    // give 153 frames even if the product falls just short of that.
    void Hold(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            Frame();
    }
    [[nodiscard]] bool Bool(const char* name) const { return cell->animator->GetBool(name); }

    // The centre of the 1080 x 1920 screen, inside the button. The other point lies well outside
    // its 300 x 200.
    const glm::vec2 on{540, 960};
    const glm::vec2 off{100, 100};
    ProbeMenu* menu = nullptr;
    Game::UpgradeCell* cell = nullptr;
    Engine::SceneObject* lockedLook = nullptr;
    Engine::SceneObject* upgradableLook = nullptr;
    int failed = 0;
};

} // namespace

TEST_F(CellTest, AHeldRowBuysAtThePressAndAtEveryRepeatAndNothingOnRelease) {
    Prepare(true);
    int repeats = 0;
    // Counting the button's own repeats keeps the test free of the exact repeat rate: purchases
    // must equal the press plus the repeats, however many there are.
    cell->buyButton->PressHasRepeated.Subscribe([&](bool) { ++repeats; });
    InputOf().FingerDown(0, on);
    Frame();
    EXPECT_EQ(menu->bought, 1) << "the press itself buys";
    Hold(0.45);
    EXPECT_EQ(menu->bought, 1) << "no repeat before half a second";
    Hold(2.55);
    EXPECT_GT(repeats, 10);
    EXPECT_EQ(menu->bought, 1 + repeats);
    InputOf().FingerUp(0, on);
    Frame();
    Frame();
    EXPECT_EQ(menu->bought, 1 + repeats) << "the release buys nothing more";
    EXPECT_EQ(failed, 0);
}

// The tutorial ends the press of the row whose purchase moved it on: the row no longer looks pressed,
// the hold buys no more under the tutorial's mask, and the finger's lift buys nothing, for a held
// row and for a plain one.
TEST_F(CellTest, APressEndedByTheMenuStopsBuyingAndLooksReleased) {
    for (const bool holdToBuy : {true, false}) {
        SCOPED_TRACE(holdToBuy ? "held row" : "plain row");
        // The menu ends the press when its count reaches endPressAtPurchase, so the count has to
        // restart for the second kind of row. The call to OnPointerUp then arrives from inside the
        // purchase itself.
        menu->bought = 0;
        menu->endPressAtPurchase = 1;
        Prepare(holdToBuy);
        InputOf().FingerDown(0, on);
        Frame();
        Hold(1.5);
        // Only the held row has bought by now, so only its press has been ended while the finger
        // is still down. The plain row buys at the lift below.
        if (holdToBuy) {
            EXPECT_EQ(menu->bought, 1);
            EXPECT_FALSE(cell->buyButton->IsHeld());
        }
        InputOf().FingerUp(0, on);
        Frame();
        Frame();
        EXPECT_EQ(menu->bought, 1) << "the lift buys nothing more";
        EXPECT_FALSE(Bool("Pressed"));
        EXPECT_EQ(failed, 0);
    }
}

TEST_F(CellTest, APlainRowBuysOnceOnReleaseAndOnlyOverTheButton) {
    Prepare(false);
    InputOf().FingerDown(0, on);
    Frame();
    // Well past the half second after which a held row would start to repeat.
    Hold(1.5);
    EXPECT_EQ(menu->bought, 0);
    InputOf().FingerUp(0, on);
    Frame();
    EXPECT_EQ(menu->bought, 1);
    InputOf().FingerDown(0, on);
    Frame();
    InputOf().FingerMove(0, off);
    Frame();
    InputOf().FingerUp(0, off);
    Frame();
    EXPECT_EQ(menu->bought, 1) << "a finger lifted off the button buys nothing";
}

TEST_F(CellTest, ARowThatCannotBePaidBuysNothingAndReportsItsFailures) {
    // This state turns off both the button and the animator's Interactable, yet the press must
    // still be reported. In 1.2 seconds the hold passes the first repeat, which gives the second
    // failure.
    Prepare(true, State::cantafford);
    InputOf().FingerDown(0, on);
    Frame();
    Hold(1.2);
    InputOf().FingerUp(0, on);
    Frame();
    EXPECT_EQ(menu->bought, 0);
    EXPECT_GE(failed, 2) << "at the press and at each repeat";
}

TEST_F(CellTest, ABuyNeedsTheAnimatorToSayInteractable) {
    Prepare(false, State::upgradeable);
    // Only the animator's flag is cleared. The state remains upgradeable and TriggerBuy goes past
    // the button, so the refusal can come from the flag alone.
    cell->animator->SetBool("Interactable", false);
    cell->TriggerBuy();
    EXPECT_EQ(menu->bought, 0);
    cell->animator->SetBool("Interactable", true);
    cell->TriggerBuy();
    EXPECT_EQ(menu->bought, 1);
}

TEST_F(CellTest, EachStateSetsTheLooksTheButtonAndTheAnimator) {
    // state, locked shown, upgradable shown, button interactable, Interactable, Complete, Locked
    const std::vector<std::tuple<State, bool, bool, bool, bool, bool, bool>> table = {
        {State::locked, true, false, false, false, false, true},
        {State::upgradeable, false, true, true, true, false, false},
        {State::cantafford, false, true, false, false, false, false},
        {State::maxedOut, false, true, false, false, true, false},
    };
    Prepare(false);
    for (const auto& [state, lockedShown, upgradableShown, interactable, animInteractable, complete, locked] :
         table) {
        SCOPED_TRACE(static_cast<int>(state));
        // The states follow one another on the same cell, so each must also undo the one before:
        // upgradeable has to hide the locked look and clear Locked. The last two rows of the table
        // differ in Complete alone.
        cell->SetState(state);
        EXPECT_EQ(cell->State(), state);
        EXPECT_EQ(lockedLook->ActiveSelf(), lockedShown);
        EXPECT_EQ(upgradableLook->ActiveSelf(), upgradableShown);
        EXPECT_EQ(cell->buyButton->Interactable(), interactable);
        EXPECT_EQ(Bool("Interactable"), animInteractable);
        EXPECT_EQ(Bool("Complete"), complete);
        EXPECT_EQ(Bool("Locked"), locked);
    }
}

TEST_F(CellTest, ARowFirstShownByARecyclingListIsNeverHeldToBuy) {
    Prepare(true);
    cell->CellCleared();
    // The first index after the clearing sets the row up again as a plain one, although Prepare
    // asked for holding. The next index only refreshes it through the menu.
    cell->ScrollCellIndex(4);
    EXPECT_FALSE(cell->CanHoldBuy());
    EXPECT_TRUE(cell->Initialised());
    cell->ScrollCellIndex(5);
    EXPECT_EQ(menu->updatedIndices, (std::vector<int>{4, 5}));
    EXPECT_EQ(cell->Index(), 5);
    // The cell has now been set up twice, so a subscription left over from the first time would
    // show as a second purchase.
    InputOf().FingerDown(0, on);
    Frame();
    EXPECT_EQ(menu->bought, 0) << "a plain row waits for the release";
    InputOf().FingerUp(0, on);
    Frame();
    EXPECT_EQ(menu->bought, 1) << "one subscription, one purchase";
}

} // namespace MenuTest
