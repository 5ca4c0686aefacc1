/*
 * Drives the UI manager through test frames: loading and closing panels, blocking input, cloning
 * and sorting list rows, delayed actions, sounds, and the formatting of numbers and times. The
 * Panels fixture writes its content, starts a manager on it and records opened and closed
 * notifications as text. A typical test loads a panel, changes its data nodes, runs frames so that
 * the populators catch up, and then looks at the scene objects. Loading takes frames and holds
 * input blocked, so the order of loads, frames and checks matters.
 */
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/graphics/TextLabel.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/manager/ShopPanel.h"
#include "ui/binding/manager/UiManagerReference.h"
#include "ui/binding/nodes/UiDataStorageNodeAnimate.h"
#include "ui/binding/populators/UiListPopulator.h"
#include "ui/widgets/images/GreyscaleImage.h"
#include "ui/widgets/images/WidgetMaterials.h"

#include <map>

namespace BindingTest {

namespace {

using Torvane::Ui::GreyscaleImage;
using Torvane::Ui::NotificationUiPanel;
using Torvane::Ui::UiDataStorageNodeButton;
using Torvane::Ui::UiDataStorageNodeCell;
using Torvane::Ui::UiDataStorageNodeText;
using Torvane::Ui::UiManager;
using Torvane::Ui::WidgetMaterials;

// A list shown in a display order of its own.
constexpr const char* SortedPanel = R"(nodes:
  Rows: { class: UiDataStorageNodeList, element: Row, order: Order }
  Order: UiDataStorageNodeListOrder
  Row: UiDataStorageNodeCell
objects:
  - name: List
    components:
      RectTransform: {}
      UiListPopulator: { listData: Rows, element: Row, order: List }
      UiListOrderPopulator: { orderData: Order }
    children:
      - name: Row
        components:
          RectTransform: {}
          UiCellPopulator: { cellData: Row }
)";

class Panels : public BindingFixture {
protected:
    // The files are written before UseContent and StartManager, so the content is complete when
    // the manager starts. Listening begins here, ahead of the test body, so notes also holds the
    // first panel a test opens.
    Panels() {
        folder.Write("panels/shop.yaml", ShopPanel);
        folder.Write("panels/sorted.yaml", SortedPanel);
        folder.Write("panels/twin.yaml", "nodes:\n  First: TestPanelData\n  Second: TestPanelData\n");
        folder.Write("scenes/uiscene_bare.yaml", "objects:\n  - name: Nothing\n");
        app.UseContent(folder.root);
        manager = &StartManager();
        manager->Listen<NotificationUiPanel>(&listener, [this](const NotificationUiPanel& note) {
            notes.push_back(note.Panel->Name() +
                            (note.PanelState == NotificationUiPanel::State::Opened ? " opened" : " closed"));
        });
    }

    [[nodiscard]] Engine::SceneObject& Find(UiManager::Panel& panel, const std::string& path) const {
        return FindObject(panel, path);
    }
    // The path must lead to an object with a TextLabel, as the component is used without a check.
    [[nodiscard]] std::string TextOf(UiManager::Panel& panel, const std::string& path) const {
        return Find(panel, path).GetComponent<Engine::TextLabel>()->Text();
    }

    TestUiManager* manager = nullptr;
    Listener listener;
    Strings notes;
};

} // namespace

TEST_F(Panels, TheManagerIsReadyWithTheGreyscaleMaterialThatGreyscaleImagesShare) {
    EXPECT_TRUE(manager->Ready());
    // Asserted first because two empty materials would also compare equal in the next check.
    ASSERT_TRUE(manager->GreyscaleMaterial());
    EXPECT_EQ(manager->GreyscaleMaterial(), WidgetMaterials::Of(app).Get(GreyscaleImage::BaseMaterialName));
}

TEST_F(Panels, APanelLoadsThroughTheAssetManagerWithItsDataInitialisedAndInputBlockedUntilTheNextFrame) {
    std::shared_ptr<TestPanel> panel;
    int framesFromHandOver = 0; // counting the frame of the hand-over
    Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<TestPanel>> operation(
        [&](std::shared_ptr<TestPanel> made) {
            panel = made;
            EXPECT_TRUE(manager->InputBlocked()); // the caller's set-up cannot be interrupted
            EXPECT_EQ(made->Data().UiAsset()->Manager(), manager);
        });
    manager->Load<TestPanel>("uiscene_shop", std::move(operation));
    EXPECT_TRUE(manager->InputBlocked());
    // The loop ends when input returns, with ten frames as a limit. The counter goes up in the
    // hand-over frame, which still ends blocked, and in the next, which ends unblocked, so it must
    // read 2.
    for (int frame = 0; frame < 10 && manager->InputBlocked(); ++frame) {
        Frame();
        framesFromHandOver += panel != nullptr;
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(framesFromHandOver, 2);
    EXPECT_EQ(notes, (Strings{"uiscene_shop opened"}));
    EXPECT_EQ(&manager->GetPanelByName("uiscene_shop"), panel.get());
    EXPECT_THROW((void)manager->GetPanelByName("uiscene_other"), Engine::KeyNotFoundError);
    EXPECT_EQ(panel->CanvasList().front()->SortingOrder(), 5);

    auto* data = panel->GetPanelData<TestPanelData>();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->title && data->buy && data->rows); // fields name the nodes of the same names
    EXPECT_EQ(data->title->Identifier(), "Title");
    EXPECT_EQ(panel->FindDataStorageNode<UiDataStorageNodeButton>("Buy"), data->buy.Get());
    Frame();
    EXPECT_EQ(TextOf(*panel, "Title"), "Shop");
    data->title->text.SetValue("Armoury");
    Frame();
    EXPECT_EQ(TextOf(*panel, "Title"), "Armoury");
}

TEST_F(Panels, ButtonsAndListRowsAnswerRealTouchesOnceInputReturns) {
    std::shared_ptr<TestPanel> panel = LoadPanel<TestPanel>(*manager, "uiscene_shop");
    ASSERT_NE(panel, nullptr);
    auto& data = *panel->GetPanelData<TestPanelData>();
    Strings presses;
    data.buy->pressedAction.Subscribe([&] { presses.push_back("buy"); });
    for (const char* id : {"a", "b", "c"}) {
        auto& row = manager->CloneListElement<UiDataStorageNodeCell>(*panel, *data.rows, id);
        auto* name = row.FirstComponent<UiDataStorageNodeText>();
        name->text.SetValue(std::string("Squad ") + id);
        // A copy is searched by the template's node: given the Buy node of the element Row,
        // FindNode returns its counterpart in this copy. Subscribing to the template's node would
        // not tell the rows apart.
        auto* buy = row.FindNode<UiDataStorageNodeButton>(
            data.rows->Element() ? static_cast<UiDataStorageNodeCell*>(data.rows->Element())
                                       ->FirstComponent<UiDataStorageNodeButton>()
                                 : nullptr);
        ASSERT_NE(buy, nullptr);
        // The id is captured by value because the loop variable ends with each pass. It points to
        // a string literal, so it is still valid when the taps come.
        buy->pressedAction.Subscribe([&presses, id] { presses.push_back(std::string("row ") + id); });
    }
    Frames(2);
    auto& list = *Find(*panel, "List").GetComponent<Torvane::Ui::UiListPopulator>();
    ASSERT_EQ(list.Elements().size(), 3u);
    Engine::SceneObject& second = list.Elements()[1].second->GetSceneObject();
    EXPECT_TRUE(second.ActiveInHierarchy());
    const auto& rows = Find(*panel, "List").GetTransform().Children();
    ASSERT_EQ(rows.size(), 4u); // the copies, in list order, before the template, which stays hidden
    EXPECT_FALSE(rows.back()->GetSceneObject().ActiveSelf());
    EXPECT_EQ(rows[1]->Find("Name")->GetSceneObject().GetComponent<Engine::TextLabel>()->Text(), "Squad b");
    EXPECT_EQ(second.GetTransform().Find("Name")->GetSceneObject().GetComponent<Engine::TextLabel>()->Text(),
              "Squad b");

    Tap(CentreOf(Find(*panel, "Buy")));
    Tap(CentreOf(second.GetTransform().Find("Buy")->GetSceneObject()));
    EXPECT_EQ(presses, (Strings{"buy", "row b"}));

    // The touch inside the block adds nothing, so the third entry of presses comes from the last
    // tap alone. A handle can be disposed once, and a second call throws.
    auto block = manager->BlockInput(); // a blocked panel takes no touch
    Tap(CentreOf(Find(*panel, "Buy")));
    block->Dispose();
    EXPECT_THROW(block->Dispose(), Engine::InvalidOperationError);
    Frame();
    Tap(CentreOf(Find(*panel, "Buy")));
    EXPECT_EQ(presses, (Strings{"buy", "row b", "buy"}));
}

TEST_F(Panels, ASortedListKeepsSortingAfterRowsAreRemovedAndAdded) {
    auto panel = LoadPanel(*manager, "uiscene_sorted");
    auto& rows = *panel->FindDataStorageNode<Torvane::Ui::UiDataStorageNodeList>("Rows");
    auto& order = *panel->FindDataStorageNode<Torvane::Ui::UiDataStorageNodeListOrder>("Order");
    std::map<std::string, UiDataStorageNodeCell*> made;
    auto add = [&](const std::vector<std::string>& ids) {
        for (const std::string& id : ids)
            made[id] = &manager->CloneListElement<UiDataStorageNodeCell>(*panel, rows, id);
    };
    // Sorts by descending id and gives the ids as shown, first child first. Comparing b with a
    // reverses the order, so a, b, c reads cba. The hidden template is left out by the ActiveSelf
    // check, and children without a populator are passed over.
    auto sortedBackwards = [&] {
        order.Sort([](Torvane::Ui::UiDataStorageNode& a, Torvane::Ui::UiDataStorageNode& b) {
            return b.CustomIdentifier().compare(a.CustomIdentifier());
        });
        Frame();
        std::string shown;
        for (const auto& child : Find(*panel, "List").GetTransform().Children())
            if (auto* cell = child->GetSceneObject().GetComponent<Torvane::Ui::UiPopulator>();
                cell && child->GetSceneObject().ActiveSelf())
                shown += cell->Node()->CustomIdentifier();
        return shown;
    };
    add({"a", "b", "c"});
    Frames(2);
    EXPECT_EQ(sortedBackwards(), "cba");
    // Removed after the list's refresh, the row is destroyed before the list takes the change.
    manager->AtEndOfNextFrame([&] { manager->RemoveListElement(*panel, rows, *made["b"]); });
    Frames(2);
    EXPECT_EQ(sortedBackwards(), "ca");
    // The same order node serves the refilled list and must sort ids it has not seen before.
    rows.RemoveAll();
    add({"x", "y"});
    Frame();
    EXPECT_EQ(sortedBackwards(), "yx");
}

TEST_F(Panels, ClosingShutsTheDataDownAndTheNextVisitStartsFromTheAuthoredNodes) {
    std::shared_ptr<TestPanel> panel = LoadPanel<TestPanel>(*manager, "uiscene_shop");
    auto& data = *panel->GetPanelData<TestPanelData>();
    manager->CloneListElement(*panel, *data.rows, "extra");
    // The shop panel has six nodes at the top and two inside Row, which makes 8. Cloning the
    // element adds a cell with its own Name and Buy, so the storage grows by 3 to 11.
    const std::size_t authored = 8;
    EXPECT_EQ(panel->Data().UiAsset()->UiDataStorage().size(), authored + 3);
    bool shutdown = false;
    data.title->shutdownEvent.Subscribe([&] { shutdown = true; });
    // A copy of the handle outlives the close and can be tested afterwards, whereas data is a
    // plain reference and must not be used once the panel is unloaded.
    const auto title = data.title; // the panel's data goes with the panel
    panel->Close();
    // The shutdown event and the removal from the manager happen within Close, before another
    // frame runs.
    EXPECT_TRUE(shutdown);
    EXPECT_FALSE(manager->HasPanel("uiscene_shop"));
    Frame();
    EXPECT_EQ(notes, (Strings{"uiscene_shop opened", "uiscene_shop closed"}));
    EXPECT_FALSE(title); // unloaded
    std::shared_ptr<TestPanel> again = LoadPanel<TestPanel>(*manager, "uiscene_shop");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Data().UiAsset()->UiDataStorage().size(), authored);
    EXPECT_EQ(again->GetPanelData<TestPanelData>()->rows->Count(), 0);
}

TEST_F(Panels, APanelMayCloseInsideItsOwnPopulatorsRefresh) {
    std::shared_ptr<TestPanel> panel = LoadPanel<TestPanel>(*manager, "uiscene_shop");
    auto& counter = *Find(*panel, "Counter").GetComponent<CountingPopulator>();
    int refreshes = 0;
    counter.onRefresh = [&] {
        if (++refreshes == 2)
            panel->Close();
        // The populator goes on after the close: its node reads as gone, not as freed memory.
        (void)counter.countValue->Value();
    };
    // Four frames leave room for more than two refreshes, so a populator that kept running after
    // the close would raise the count.
    Frames(4);
    EXPECT_EQ(refreshes, 2);
    EXPECT_FALSE(manager->HasPanel("uiscene_shop"));
}

TEST_F(Panels, MalformedPanelScenesFailWithTheirNameAndReleaseInput) {
    std::shared_ptr<TestPanel> panel;
    // This scene has a single object and no panel, so the load fails. The error is recorded by the
    // app instead of being thrown at the caller, and panel stays null.
    manager->Load<TestPanel>("uiscene_bare",
                             Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<TestPanel>>(
                                 [&](std::shared_ptr<TestPanel> made) { panel = made; }));
    Frames(3);
    EXPECT_EQ(panel, nullptr);
    Strings messages;
    for (const Engine::RecordedError& error : app.Errors())
        messages.push_back(error.message);
    app.ClearErrors();
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.front().find("Could not find the UiPanel object in the scene: uiscene_bare"),
              std::string::npos);
    // A failed load must give back the block it took at the start, or the interface would stay
    // deaf to touches.
    EXPECT_FALSE(manager->InputBlocked());
}

TEST_F(Panels, TwoLoadsInOneFrameHoldInputUntilTheFrameAfterTheSecond) {
    std::vector<std::shared_ptr<TestPanel>> loaded;
    auto record = [&](std::shared_ptr<TestPanel> made) { loaded.push_back(made); };
    manager->Load<TestPanel>("uiscene_shop",
                             Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<TestPanel>>(record));
    manager->Load<TestPanel>("uiscene_twin",
                             Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<TestPanel>>(record));
    EXPECT_EQ(manager->BlockCount(), 2);
    int frame = 0;
    // Waits for both panels, ten frames at most. If they arrive in different frames, the first is
    // seen here alone while the second load still blocks input, so its raycaster must be off.
    while (loaded.size() < 2 && frame++ < 10) {
        Frame();
        if (loaded.size() == 1) {
            auto& raycaster = *loaded.front()->CanvasList().front()->GetComponent<Engine::Raycaster>();
            EXPECT_FALSE(raycaster.Enabled()); // registered blocked
        }
    }
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_TRUE(manager->InputBlocked());
    Frame();
    EXPECT_FALSE(manager->InputBlocked());
    EXPECT_TRUE(loaded.front()->CanvasList().front()->GetComponent<Engine::Raycaster>()->Enabled());
}

TEST_F(Panels, PanelDataIsTheOnlyCandidateOrTheOneNamed) {
    std::shared_ptr<TestPanel> twin = LoadPanel<TestPanel>(*manager, "uiscene_twin");
    // With two nodes of the type and no identifier the choice is ambiguous, and the error lists
    // both candidates by class and name.
    try {
        (void)twin->GetPanelData<TestPanelData>();
        FAIL() << "two candidates and no identifier";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "There are two configs in the data and no identifier was specified: "
                                   "TestPanelData[First], TestPanelData[Second]");
    }
    EXPECT_EQ(twin->GetPanelData<TestPanelData>("Second")->Identifier(), "Second");
    EXPECT_EQ(twin->GetPanelData<TestPanelData>("Third"), nullptr);
    std::shared_ptr<TestPanel> shop = LoadPanel<TestPanel>(*manager, "uiscene_shop");
    // The shop has one TestPanelData, so the name does not matter and Data is returned. In the
    // twin panel, with two candidates, an unknown name gives null.
    EXPECT_EQ(shop->GetPanelData<TestPanelData>("Unrelated")->Identifier(), "Data");
    EXPECT_EQ(shop->GetPanelData<UiDataStorageNodeCell>("x")->Identifier(), "Row");
    EXPECT_EQ(shop->GetPanelData<Torvane::Ui::UiDataStorageNodeAnimate>(), nullptr);
}

TEST_F(Panels, DelayedActionsRunInUiTimeAndNeverAfterTheirPanelCloses) {
    std::shared_ptr<TestPanel> panel = LoadPanel<TestPanel>(*manager, "uiscene_shop");
    Frame();
    Strings ran;
    // A delay of 0 runs the action inside the call, with no frame needed.
    panel->DelayedAction(0, [&] { ran.push_back("now"); });
    EXPECT_EQ(ran, (Strings{"now"}));
    manager->timeScale = 2;
    panel->DelayedAction(0.1f, [&] { ran.push_back("later"); });
    Frames(3); // 2/60 s of frames at double speed covers 0.1 s in three steps
    EXPECT_EQ(ran, (Strings{"now", "later"}));
    // Input is blocked from the call until the action has run, which four frames cover at double
    // speed: 4 * 2/60 s is about 0.133 s.
    panel->DelayedActionBlocked(0.1f, [&] { ran.push_back("blocked"); });
    EXPECT_TRUE(manager->InputBlocked());
    Frames(4);
    EXPECT_EQ(ran.back(), "blocked");
    EXPECT_FALSE(manager->InputBlocked());
    panel->DelayedAction(1, [&] { ran.push_back("never"); });
    panel->DelayedActionBlocked(1, [&] { ran.push_back("never blocked"); });
    panel->Close(); // the blocked action's handle goes with its routine
    EXPECT_FALSE(manager->InputBlocked());
    // 120 frames are two seconds, or four seconds of UI time at double speed. That is well past
    // the delay of 1, so both actions would have run by now had the close not dropped them.
    Frames(120);
    EXPECT_EQ(ran, (Strings{"now", "later", "blocked"}));
}

TEST_F(Panels, SingleTouchAndTheUiTimeStep) {
    // The first caller in a frame gets the touch, and the next is refused until another frame has
    // run.
    EXPECT_TRUE(manager->AcquireSingleTouch());
    EXPECT_FALSE(manager->AcquireSingleTouch());
    Frame();
    EXPECT_TRUE(manager->AcquireSingleTouch());
    // The long frame of 0.5 s counts as 0.06666667 s, and the scale is applied on top, which gives
    // about 0.0333. The scale is set after the frame, so DeltaTime uses the value current at the
    // call.
    app.RunFrame(0.5);
    manager->timeScale = 0.5f;
    EXPECT_FLOAT_EQ(manager->DeltaTime(), 0.06666667f * 0.5f);
}

TEST(ShortValue, ShortensWholeNumbersOfFiveDigitsAndMore) {
    const std::vector<std::pair<double, std::string>> cases = {
        {9999, "9999"},     {10000, "10.0K"},   {99999, "99.9K"},    {99999.6, "100K"},   {123456, "123K"},
        {1234567, "1.23M"}, {1999999, "1.99M"}, {12345678, "12.3M"}, {999999999, "999M"}, {1e12, "1.00T"},
        {1e15, "1.00AA"},   {-123456, "-123K"}, {1e92, "100ZZ"},     {1e93, "1.00??"},    {12.5, "13"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(UiManager::ShortValue(value, "0"), expected) << value;
    EXPECT_EQ(UiManager::ShortValue(12.345, "0.##"), "12.35");
    // The largest double has 309 digits: far beyond the suffixes, and still no crash.
    EXPECT_EQ(UiManager::ShortValue(std::numeric_limits<double>::max(), "0"), "179??");
    EXPECT_EQ(UiManager::ShortValue(std::numeric_limits<double>::infinity(), "0"), "Infinity");
}

TEST(FormatTimeDynamic, WritesHoursMinutesOrSecondsIntoTheBuilder) {
    struct Case {
        float time;
        int threshold;
        const char* expected;
    };
    // Zero units are left out, as in 1h for 3600, except that a time of 0 gives 0s. Smaller units
    // are cut, not rounded: 3700 s is 1 h 1 min 40 s and 7199 s is 1 h 59 min 59 s, yet both stop
    // at the minutes.
    const Case cases[] = {{3600, 5, "1h"},   {3700, 5, "1h 1m"}, {7199, 5, "1h 59m"}, {45, 5, "45s"},
                          {90, 5, "1m 30s"}, {299, 5, "4m 59s"}, {0, 5, "0s"},        {600, 5, "10m"},
                          {59, 0, "59s"},    {60, 0, "1m"},      {3660, 0, "1h 1m"}};
    // The old text must vanish, as the result replaces the builder's content and is not appended
    // to it.
    std::string builder = "left over";
    for (const Case& each : cases) {
        UiManager::FormatTimeDynamic(builder, each.time, each.threshold);
        EXPECT_EQ(builder, each.expected) << each.time;
    }
    // With 64 characters reserved the short result fits, so an unchanged data pointer shows that
    // the buffer was reused.
    builder.reserve(64);
    const char* storage = builder.data();
    UiManager::FormatTimeDynamic(builder, 90, 5);
    EXPECT_EQ(builder.data(), storage); // written in place
    EXPECT_EQ(UiManager::FormatTime(3725, "hh\\:mm\\:ss"), "01:02:05");
}

} // namespace BindingTest

namespace BindingTest {

TEST_F(Panels, SoundsAndLanguageChangesReachTheirListeners) {
    std::vector<std::string> heard;
    manager->SoundHasTriggered.Subscribe([&](Torvane::Ui::ButtonSound sound, const std::string& id) {
        heard.push_back(std::to_string(static_cast<int>(sound)) + id);
    });
    manager->TriggerSound(Torvane::Ui::ButtonSound::None, "quiet");
    manager->TriggerSound(Torvane::Ui::ButtonSound::Tap, "a"); // heard, but nothing plays it
    manager->withSounds = true;
    manager->TriggerSound(Torvane::Ui::ButtonSound::Close, "b");
    // None reaches no listener. The digit before each id is the enum's value, 2 for Tap and 4 for
    // Close. Tap came before withSounds was set, so Close alone is played.
    EXPECT_EQ(heard, (std::vector<std::string>{"2a", "4b"}));
    EXPECT_EQ(manager->played, (std::vector<int>{41}));
    int changes = 0;
    manager->LanguageHasChanged.Subscribe([&] { ++changes; });
    manager->LanguageChanged();
    EXPECT_EQ(changes, 1);
}

TEST_F(Panels, AReferenceFindsTheUiManagerOnceTheInitialiserIsActive) {
    // The fixture's constructor has already started the manager, so the reference resolves within
    // AddComponent and needs no frame.
    auto& early = Engine::SceneObject::Create("Early").AddComponent<Torvane::Ui::UiManagerReference>();
    EXPECT_EQ(early.UiManager(), manager);
}

TEST_F(Panels, DeactivationShutsPanelsDownUnlessKeptAcrossScenes) {
    std::shared_ptr<TestPanel> kept;
    manager->Load<TestPanel>("uiscene_twin",
                             Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<TestPanel>>(
                                 [&](std::shared_ptr<TestPanel> made) { kept = made; }),
                             nullptr, {}, true);
    std::shared_ptr<TestPanel> plain = LoadPanel<TestPanel>(*manager, "uiscene_shop");
    ASSERT_TRUE(kept && plain);
    // The twin was loaded with true as the last argument, which keeps it through the deactivation.
    // The shop was not, so notes has a closed entry for the shop alone.
    manager->OnDeactivate();
    EXPECT_FALSE(manager->HasPanel("uiscene_shop"));
    EXPECT_TRUE(manager->HasPanel("uiscene_twin"));
    EXPECT_EQ(notes, (Strings{"uiscene_twin opened", "uiscene_shop opened", "uiscene_shop closed"}));
}

} // namespace BindingTest

namespace BindingTest {

// Uses the base fixture directly, because Panels starts a manager in its constructor and this test
// needs the time before that.
class EarlyReference : public BindingFixture {};

TEST_F(EarlyReference, AReferenceMadeBeforeActivationWaitsForIt) {
    Engine::Scene& scene = app.CreateScene("Main");
    app.SetActiveScene(scene);
    auto& made = Engine::SceneObject::Create("Initialiser").AddComponent<BindingInitialiser>();
    auto& reference = Engine::SceneObject::Create("Early").AddComponent<Torvane::Ui::UiManagerReference>();
    // Null is the expected answer until the initialiser is active. The reference is then filled in
    // with no further call on it, and the loop waits ten frames at most.
    EXPECT_EQ(reference.UiManager(), nullptr);
    for (int frame = 0; frame < 10 && !made.Activated(); ++frame)
        Frame();
    EXPECT_EQ(reference.UiManager(), made.Ui());
}

} // namespace BindingTest

namespace BindingTest {

TEST_F(Panels, AButtonWhoseHandlerThrowsEndsThatPressQuietlyAndAnswersTheNextPress) {
    std::shared_ptr<TestPanel> panel = LoadPanel<TestPanel>(*manager, "uiscene_shop");
    ASSERT_NE(panel, nullptr);
    auto& buy = *panel->GetPanelData<TestPanelData>()->buy;
    int presses = 0;
    int shared = 0;
    // Throws on the first press but stays subscribed, and the count of 2 at the end shows that the
    // second press reached it.
    buy.pressedAction.Subscribe([&presses] {
        if (++presses == 1)
            throw Engine::InvalidOperationError("the shop is shut");
    });
    buy.pressedActionShared.Subscribe([&shared](Torvane::Ui::UiDataStorageNodeButton&) { ++shared; });
    buy.OnPressed();
    EXPECT_EQ(shared, 0) << "the throw ends the press";
    EXPECT_TRUE(app.Errors().empty()) << "a press never breaks the frame, nor reports";
    Frame(); // one touch a frame
    buy.OnPressed();
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(shared, 1);
}

} // namespace BindingTest
