/*
 * Builds a canvas by hand, without a panel file, and checks the traffic in both directions between
 * scroll components and their data nodes: node values move or switch a view, and page changes and
 * drags come back as node events. The fixture makes components and nodes but leaves them unbound,
 * so each test decides what is set before binding and what after. Some changes act at once and
 * others with the next frame, and the tests place their frames accordingly.
 */
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerInputModule.h"
#include "engine/ui/events/Raycaster.h"
#include "ui/binding/BindingFixture.h"
#include "ui/binding/scroll/UiScrollBinding.h"

namespace BindingTest {

namespace {

using namespace Torvane::Ui;
using Engine::RectTransform;
using Engine::SceneObject;

/// A canvas with a pager of three full-width pages and a tall vertical list, each bound to a node.
class ScrollBinding : public BindingFixture {
protected:
    ScrollBinding() {
        app.SetActiveScene(app.CreateScene("Main"));
        SceneObject& root = SceneObject::Create("Canvas");
        canvas = &root.AddComponent<RectTransform>();
        root.AddComponent<Engine::Canvas>();
        root.AddComponent<Engine::CanvasScaler>();
        root.AddComponent<Engine::Raycaster>();
        SceneObject::Create("EventSystem").AddComponent<Engine::EventSystem>();

        RectTransform& pager = AddRect("Pager", canvas, {1080, 1920});
        RectTransform& pages = AddRect("Pages", &pager, {3 * 1080, 1920});
        // Pages hangs from the left middle of the pager, and so do the pages within it, so page i
        // starts at i × 1080: 0, 1080 and 2160 in a strip 3240 wide.
        pages.SetAnchors({0, 0.5f}, {0, 0.5f});
        pages.SetPivot({0, 0.5f});
        for (int i = 0; i < 3; ++i) {
            RectTransform& page = AddRect("Page", &pages, {1080, 1920});
            page.SetAnchors({0, 0.5f}, {0, 0.5f});
            page.SetPivot({0, 0.5f});
            page.SetAnchoredPosition({static_cast<float>(i) * 1080, 0});
            // Stored in page order, so priorities[2] belongs to the third page.
            priorities.push_back(&page.GetSceneObject().AddComponent<ScrollViewPagePriority>());
        }
        auto& pagerScroll = pager.GetSceneObject().AddComponent<ScrollRect>();
        pagerScroll.SetContent(&pages);
        pagerScroll.SetVertical(false);
        snap = &pager.GetSceneObject().AddComponent<ScrollViewPageSnap>();
        snap->Set(&pagerScroll, &pages);

        RectTransform& list = AddRect("List", canvas, {1000, 1000});
        // The list shows 1000 of 3000 units, which leaves 2000 to scroll. Rows no taller than the
        // list would give the vertical position nothing to act on.
        RectTransform& rows = AddRect("Rows", &list, {1000, 3000});
        scroll = &list.GetSceneObject().AddComponent<ScrollRect>();
        scroll->SetContent(&rows);
        // Off here, so that a test can see the node switch it on.
        scroll->SetHorizontal(false);

        Torvane::Ui::UiDataStorageAsset& asset = MakeAsset();
        pageData = &MakeNode<UiDataStorageNodeScrollViewPageSnap>(asset, "Pages");
        listData = &MakeNode<UiDataStorageNodeScrollView>(asset, "List");
        priorityData = &MakeNode<UiDataStorageNodeScrollViewPagePriority>(asset, "Third");
    }
    RectTransform& AddRect(const char* name, RectTransform* parent, glm::vec2 size) {
        SceneObject& object = SceneObject::Create(name);
        auto& rect = object.AddComponent<RectTransform>();
        if (parent)
            rect.SetParent(parent, false);
        rect.SetSizeDelta(size);
        return rect;
    }
    // Puts the populator on the object that holds the scroll component and then hands it the node.
    // The test with an id does these steps itself, because it also calls SetId before the first
    // frame.
    template <typename T, typename TNode>
    T& Bind(SceneObject& object, TNode& node) {
        T& populator = object.AddComponent<T>();
        populator.Register(node);
        return populator;
    }

    // These point to components in the scene and nodes of the asset; the constructor fills them
    // and the fixture does not delete them.
    RectTransform* canvas = nullptr;
    ScrollViewPageSnap* snap = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<ScrollViewPagePriority*> priorities;
    UiDataStorageNodeScrollViewPageSnap* pageData = nullptr;
    UiDataStorageNodeScrollView* listData = nullptr;
    UiDataStorageNodeScrollViewPagePriority* priorityData = nullptr;
};

} // namespace

TEST_F(ScrollBinding, APageSnapReportsItsPagesUnderItsIdAndGoesToEveryAssignedPage) {
    // Set before the populator exists, so the target has to be picked up from the node's present
    // value and not from a change.
    pageData->targetPage.SetValue(2);
    Bind<UiScrollViewPageSnapPopulator>(snap->GetSceneObject(), *pageData);
    Frames(2);
    EXPECT_EQ(pageData->InstanceCount(), 0); // no id: nothing is reported
    EXPECT_EQ(snap->ActivePage(), 2);        // but the first frame with pages went to the target
}

TEST_F(ScrollBinding, AnIdentifiedPageSnapRegistersOnceAndReportsEachChange) {
    // Only the third page is given a priority node, so with priority 5 it is the one reported, by
    // its index 2.
    Bind<UiScrollViewPagePriorityPopulator>(priorities[2]->GetSceneObject(), *priorityData);
    priorityData->priority.SetValue(5);
    SceneObject& pager = snap->GetSceneObject();
    auto& populator = pager.AddComponent<UiScrollViewPageSnapPopulator>();
    populator.Register(*pageData);
    populator.SetId("pager");
    Strings heard;
    // The listeners are added before the first frame, so that the registration and the first
    // reports are not missed.
    pageData->InstanceHasRegistered.Subscribe(
        [&](const std::string& name) { heard.push_back("registered " + name); });
    pageData->InstancePageHasChanged.Subscribe([&](const std::string&, const auto& instance) {
        heard.push_back("page " + std::to_string(instance.page) + " of " +
                        std::to_string(instance.pageCount));
    });
    pageData->InstancePageCountHasChanged.Subscribe([&](const std::string&, const auto& instance) {
        heard.push_back("count " + std::to_string(instance.pageCount));
    });
    pageData->InstancePriorityPageHasChanged.Subscribe([&](const std::string&, const auto& instance) {
        heard.push_back("priority " + std::to_string(instance.priorityPage));
    });
    Frames(2);
    // The page does not change from 0, so only the count and the priority page are news.
    EXPECT_EQ(heard, (Strings{"registered pager", "count 3", "priority 2"}));
    EXPECT_EQ(pageData->FirstInstancePageCount(), 3);

    pageData->targetPage.SetValue(1);
    // The limit of 200 frames ends the wait if the view does not arrive, so the test fails at the
    // check below and does not hang.
    for (int i = 0; i < 200 && snap->ActivePage() != 1; ++i)
        Frame();
    Frames(2);
    EXPECT_EQ(pageData->FirstInstancePage(), 1);
    pageData->targetPage.Unset(); // the default, 0, is assigned and so moves the view back
    // Read with no frame in between, so the move comes from the change itself.
    EXPECT_EQ(snap->ActivePage(), 0);

    priorityData->modifier.SetValue(-5); // 5 - 5: no priority, so none wins
    // The component gets the sum of priority and modifier as soon as either changes; the node's
    // report of the winning page needs the frames below.
    EXPECT_EQ(priorities[2]->priority, 0);
    Frames(2);
    EXPECT_EQ(pageData->FirstInstancePriorityPage(), 0);

    // Dragging past an end: only a fast pull back against the overshoot counts, once a frame.
    std::vector<std::string> drags;
    pageData->InstanceHasDraggedOverLimit.Subscribe(
        [&](const std::string& name, glm::vec2 overshoot, bool held) {
            // The overshoot is cut to a whole number so that the expected text reads -60 and not
            // -60.000000.
            drags.push_back(name + " " + std::to_string(static_cast<int>(overshoot.x)) +
                            (held ? " held" : " let go"));
        });
    // The arguments are the overshoot, the speed and whether the finger still holds. A pull back
    // has the opposite sign to the overshoot: 4 against -60 is reported below, while 0.5 against
    // -40 is not.
    snap->draggingOverLimit.Invoke({-40, 0}, {0.5f, 0}, true); // too slow
    Frame();
    snap->draggingOverLimit.Invoke({-40, 0}, {3, 0}, true);
    // Two events fall into one frame, and the list holds a single entry for them, with the values
    // of the second.
    snap->draggingOverLimit.Invoke({-60, 0}, {4, 0}, false); // the latest of the frame
    Frame();
    snap->draggingOverLimit.Invoke({-60, 0}, {-4, 0}, false); // same sign as the overshoot
    Frame();
    EXPECT_EQ(drags, (std::vector<std::string>{"pager -60 let go"}));
}

TEST_F(ScrollBinding, AScrollViewTakesItsSwitchesAndPositionAndTellsWhenTheDragStarts) {
    Bind<UiScrollViewPopulator>(scroll->GetSceneObject(), *listData);
    int started = 0;
    listData->startedScrolling.Subscribe([&] { ++started; });
    Frames(2);
    // The two switches are checked after the next frame, while the position is checked at once.
    listData->interactable.SetValue(false);
    listData->horizontal.SetValue(true);
    listData->normalizedVerticalPosition.SetValue(0.5f); // applied as it changes
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4);
    Frame();
    EXPECT_FALSE(scroll->Interactable());
    EXPECT_TRUE(scroll->Horizontal());

    scroll->startedScrolling.Invoke();
    Frame();
    EXPECT_EQ(started, 1);
    listData->normalizedVerticalPosition.Unset(); // the change to 0 scrolls to the bottom
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4);

    // This is a plain field that announces no change, so it works through the next frame: the 0.8
    // written straight to the view is put back to the node's position, 0.
    listData->resetNormalizedPosition = true;
    scroll->SetVerticalNormalizedPosition(0.8f);
    Frame();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4);
}

} // namespace BindingTest
