/*
 * Drives a paging scroll view, and a selector that scrolls to named rows, with simulated fingers
 * and stepped frames, and checks where the content comes to rest. Two fixtures build the scenes:
 * one lays three view-sized pages side by side under a page snap, the other makes a tall vertical
 * list. Tests feed in touches or calls, run frames, then read normalised positions, the active
 * page or values recorded from events. Movement happens as frames run, so a test has to step them
 * before it checks a glide.
 */
#include "../layout/WidgetScreen.h"
#include "engine/types/Register.h"
#include "engine/ui/graphics/UiImage.h"
#include "ui/widgets/scroll/ScrollViewPageSnap.h"
#include "ui/widgets/scroll/ScrollViewSelector.h"

#include <cmath>
#include <vector>

namespace Torvane::Ui::Testing {

namespace {

using Engine::RectTransform;
using Engine::SceneObject;

/// A full-screen pager of three pages side by side, each as large as the view.
class Pager : public WidgetScreen {
protected:
    Pager() {
        RectTransform& view = AddRect("View", nullptr, Phone);
        view.GetSceneObject().AddComponent<Engine::UiImage>(); // takes the touches
        // Three views wide, so the content can travel two widths: normalised positions 0, 0.5 and
        // 1 show pages 0, 1 and 2.
        content = &AddRect("Content", &view, {3 * Phone.x, Phone.y});
        // Anchor and pivot both sit on the left edge, so the anchored x reads directly as travel:
        // 0 on page 0, -Phone.x on page 1.
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetAnchoredPosition({0, 0});
        for (int i = 0; i < 3; ++i)
            AddPage(i);
        scroll = &view.GetSceneObject().AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetVertical(false);
        snap = &view.GetSceneObject().AddComponent<ScrollViewPageSnap>();
        snap->Set(scroll, content);
        Frames(2);
    }

    // The index decides where the page lies, not its place among the siblings, so a test can put
    // the page at position 3 second in order.
    RectTransform& AddPage(int index) {
        RectTransform& page = AddRect("Page", content, Phone);
        page.SetAnchors({0, 0.5f}, {0, 0.5f});
        page.SetPivot({0, 0.5f});
        page.SetAnchoredPosition({static_cast<float>(index) * Phone.x, 0});
        return page;
    }

    /// Finger 0 from `from` by `by` pixels over `steps` frames, held still `hold` frames, lifted.
    void Drag(glm::vec2 from, glm::vec2 by, int steps, int hold = 0) {
        InputOf().FingerDown(0, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            // Measured from the start point rather than added up, so the last step lands exactly
            // on from + by. A drag of -700 in 20 steps moves 35 pixels a frame.
            InputOf().FingerMove(0, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        // Frames without movement let the measured velocity die away. With a hold of 0 the finger
        // leaves at speed and the release is a fling.
        Frames(hold);
        InputOf().FingerUp(0, from + by);
        Frame();
    }

    float X() { return scroll->HorizontalNormalizedPosition(); }
    // Returns at once if the snap already counts as finished, so the drag tests clear that flag
    // first. The cap of 300 frames turns a snap that does not end into a failed check instead of a
    // hang.
    void Settle() {
        for (int i = 0; i < 300 && !snap->Finished(); ++i)
            Frame();
    }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    ScrollViewPageSnap* snap = nullptr;
};

} // namespace

TEST_F(Pager, ASlowDragSnapsToThePageThatShowsMost) {
    EXPECT_EQ(snap->PageCount(), 3);
    snap->SetFinished(false);
    Drag({900, 960}, {-700, 0}, 20, 20);
    // A speed near zero shows that the hold worked, so the page is picked by what shows and not by
    // a fling.
    EXPECT_LE(glm::length(scroll->ScaledVelocity()), 0.5f);
    Settle();
    EXPECT_TRUE(snap->Finished());
    EXPECT_EQ(snap->ActivePage(), 1);
    EXPECT_FLOAT_EQ(X(), 0.5f) << "it lands exactly on the page";
    EXPECT_NEAR(content->AnchoredPosition().x, -Phone.x, 0.02f);
}

TEST_F(Pager, AFlingTurnsOnePageEachWayWithinTheEnds) {
    struct Case {
        glm::vec2 by;
        int expected;
    };
    // The cases share one pager and each starts where the last one stopped, so their order
    // matters: 0 to 1, 1 to 2, held at 2, back to 1, back to 0, held at 0.
    for (const Case& c : {Case{{-250, 0}, 1}, Case{{-250, 0}, 2}, Case{{-250, 0}, 2}, Case{{250, 0}, 1},
                          Case{{250, 0}, 0}, Case{{250, 0}, 0}}) {
        snap->SetFinished(false);
        // 250 pixels in 3 frames is about 83 a frame with no hold. That is under half a page, so
        // position alone would fall back to the old page; the speed has to turn it.
        Drag({540, 960}, c.by, 3);
        Settle();
        EXPECT_EQ(snap->ActivePage(), c.expected) << "fling by " << c.by.x;
        EXPECT_FLOAT_EQ(X(), static_cast<float>(c.expected) / 2);
    }
}

TEST_F(Pager, GlidesAboutSevenPercentAFrameAndNeverDividesByTheIdleAxis) {
    snap->SetFinished(false);
    snap->SetActivePage(7);
    EXPECT_EQ(snap->ActivePage(), 2) << "within the pages";
    Frame();
    // 0.01^(1/60) is about 0.926, so a frame covers 0.074 of the distance left and a second leaves
    // 1 % of it. Page 0 to page 2 is the whole range, so X() equals that share.
    EXPECT_NEAR(X(), 1 - std::pow(0.01f, 1.0f / 60), 1e-3f) << "7.4 % of the way";
    int frames = 1;
    for (; frames < 300 && !snap->Finished(); ++frames) {
        Frame();
        const glm::vec2 at = content->AnchoredPosition();
        // The content is exactly as tall as the view, so the vertical range is zero and dividing
        // by it would give NaN or infinity.
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << "frame " << frames;
        ASSERT_EQ(at.y, 0) << "the axis that does not scroll stays put";
    }
    EXPECT_TRUE(snap->Finished());
    EXPECT_FLOAT_EQ(X(), 1);
    // At 0.926 a frame, 1 % is left after 60 frames and a thousandth after about 90.
    EXPECT_GT(frames, 60) << "the last thousandth takes its time";
}

TEST_F(Pager, ActivePageSetDuringADragIsIgnored) {
    InputOf().FingerDown(0, {540, 960});
    Frame();
    InputOf().FingerMove(0, {500, 960});
    Frame();
    InputOf().FingerMove(0, {460, 960});
    Frame();
    // Guards the premise: if the two 40-pixel moves had not started a drag, the refusal below
    // would mean nothing.
    ASSERT_TRUE(scroll->Dragging());
    snap->SetActivePage(2);
    EXPECT_EQ(snap->ActivePage(), 0);
    InputOf().FingerUp(0, {460, 960});
    Frame();
}

TEST_F(Pager, PagesFollowTheContentsChildrenAndTheDotsFollowThePages) {
    std::vector<glm::vec3> sizes;
    scroll->ContentSizeHasChanged.Subscribe([&](glm::vec3 size) { sizes.push_back(size); });
    RectTransform& dotRect = AddRect("Dot", nullptr, {20, 20});
    auto& dot = dotRect.GetSceneObject().AddComponent<Engine::UiImage>();
    SceneObject& dotsObject = SceneObject::Create("Dots");
    // Kept inactive until its fields are assigned, so the dots first go live with their view,
    // template and colours in place.
    dotsObject.SetActive(false);
    auto& dots = dotsObject.AddComponent<ScrollViewPageDots>();
    dots.scrollView = snap;
    dots.dot = &dot;
    dots.activeColour = Engine::Colour::FromBytes(255, 255, 255);
    dots.inactiveColour = Engine::Colour::FromBytes(0, 0, 0);
    dotsObject.SetActive(true);
    Frame();
    EXPECT_TRUE(sizes.empty()) << "a frame with no change raises nothing";
    ASSERT_EQ(dots.Dots().size(), 3u);
    EXPECT_FALSE(dotRect.GetSceneObject().ActiveSelf()) << "the template hides";
    EXPECT_EQ(dots.Dots()[0]->GetColour(), dots.activeColour);
    EXPECT_EQ(dots.Dots()[1]->GetColour(), dots.inactiveColour);

    RectTransform& extra = AddPage(3);
    // The page lies last by position but second by sibling index, so the check on Pages()[1] can
    // tell the two orders apart.
    extra.SetSiblingIndex(1);
    Frames(3); // the content changes, the pages follow, then the dots
    EXPECT_EQ(sizes.size(), 1u);
    ASSERT_EQ(snap->PageCount(), 4);
    EXPECT_EQ(snap->Pages()[1].Transform, &extra) << "in sibling order";
    EXPECT_EQ(dots.Dots().size(), 4u);

    snap->SetActivePage(1);
    Frame();
    EXPECT_EQ(dots.Dots()[1]->GetColour(), dots.activeColour);
    EXPECT_EQ(dots.Dots()[0]->GetColour(), dots.inactiveColour);

    extra.GetSceneObject().SetActive(false);
    snap->RefreshPages(); // a page hidden without changing the content's size says so
    Frames(2);
    EXPECT_EQ(snap->PageCount(), 3);
    EXPECT_EQ(dots.Dots().size(), 3u);
}

TEST_F(Pager, OnePageNeverMovesTheView) {
    content->Children()[2]->GetSceneObject().SetActive(false);
    content->Children()[1]->GetSceneObject().SetActive(false);
    snap->RefreshPages();
    Frames(2);
    ASSERT_EQ(snap->PageCount(), 1);
    // Puts the content 300 off its page. With several pages a chosen page is glided to, but a
    // single page has to leave this offset alone.
    content->SetAnchoredPosition({-300, 0});
    snap->SetActivePage(0);
    Frame();
    EXPECT_EQ(content->AnchoredPosition().x, -300);
}

TEST_F(Pager, DraggingPastTheEndReportsHowFarUntilRelease) {
    std::vector<std::pair<glm::vec2, bool>> over;
    snap->draggingOverLimit.Subscribe(
        [&](glm::vec2 amount, glm::vec2, bool still) { over.emplace_back(amount, still); });
    Drag({300, 960}, {400, 0}, 4);
    ASSERT_GE(over.size(), 2u);
    // Stops one short to leave out the report made at release. Writing i + 1 avoids size() - 1,
    // which would wrap round on an empty vector.
    for (std::size_t i = 0; i + 1 < over.size(); ++i) {
        EXPECT_LT(over[i].first.x, 0) << "before the start";
        EXPECT_EQ(over[i].first.y, 0);
        EXPECT_TRUE(over[i].second);
    }
    EXPECT_FALSE(over.back().second) << "once more at release";
    EXPECT_EQ(std::count_if(over.begin(), over.end(), [](const auto& item) { return !item.second; }), 1);
}

TEST_F(Pager, SwitchingInteractionOffMidDragEndsTheDragOnce) {
    std::vector<bool> changes;
    scroll->draggingChanged.Subscribe([&](bool value) { changes.push_back(value); });
    InputOf().FingerDown(0, {300, 960});
    Frame();
    for (float x : {360.0f, 420.0f, 480.0f}) {
        InputOf().FingerMove(0, {x, 960});
        Frame();
    }
    ASSERT_EQ(changes, std::vector<bool>{true});
    // The end is reported inside this call, before a frame runs. The finger is still down, so its
    // later move and release must not add a second report.
    snap->SetInteractable(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    InputOf().FingerMove(0, {700, 960});
    Frame();
    InputOf().FingerUp(0, {700, 960});
    Frames(60);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_NEAR(content->AnchoredPosition().x, 0, 1) << "the stretched content sprang back";
}

namespace {

/// A list of cells that tells where its cells are, as a list populator does.
class CellList : public Engine::Component, public IUiLocatorContainer {
    VANTREL_TYPE(CellList, Engine::Component)
public:
    std::map<std::string, IUiLocator*> GetLocators() override { return locators; }
    std::map<std::string, IUiLocator*> locators;
};

class ListView : public WidgetScreen {
protected:
    /// A vertical list of 20 rows of 200, from the top of a full-screen view.
    ListView() {
        RectTransform& view = AddRect("View", nullptr, Phone);
        view.GetSceneObject().AddComponent<Engine::UiImage>();
        content = &AddRect("Content", &view, {Phone.x, 4000});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        // The anchors now span the view's width and the size delta adds to that span, so x is 0
        // here; Phone.x would double the width.
        content->SetSizeDelta({0, 4000});
        content->SetAnchoredPosition({0, 0});
        scroll = &view.GetSceneObject().AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
    }

    // y is negative downwards from the content's top, so -3000 puts the row 3000 below it.
    ScrollViewLocator& Locator(const char* id, float y) {
        RectTransform& row = AddRect(id, content, {Phone.x, 200});
        row.SetAnchors({0.5f, 1}, {0.5f, 1});
        row.SetPivot({0.5f, 1});
        row.SetAnchoredPosition({0, y});
        auto& locator = row.GetSceneObject().AddComponent<ScrollViewLocator>();
        locator.locatorId = id;
        return locator;
    }

    // The object stays inactive while its fields and locators are filled in, because two equal ids
    // are reported as it goes live, before a frame has run.
    ScrollViewSelector& Selector(std::vector<ScrollViewLocator*> own) {
        SceneObject& object = SceneObject::Create("Selector");
        object.SetActive(false);
        auto& selector = object.AddComponent<ScrollViewSelector>();
        selector.scrollRect = scroll;
        selector.content = content;
        for (ScrollViewLocator* locator : own)
            selector.locatorList.emplace_back(locator);
        object.SetActive(true);
        return selector;
    }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

} // namespace

VANTREL_REGISTER(CellList)

TEST_F(ListView, SelectorIsReadyAFrameLaterAndGlidesToItsOwnOrAContainersLocator) {
    ScrollViewLocator& own = Locator("own", -3000);
    ScrollViewLocator& cell = Locator("cell", -1000);
    SceneObject& listObject = SceneObject::Create("List");
    auto& list = listObject.AddComponent<CellList>();
    list.locators["cell"] = &cell;
    ScrollViewSelector& selector = Selector({&own});
    selector.locatorContainerList.emplace_back(&list);
    EXPECT_FALSE(selector.Select("own")) << "not ready before its first frame";
    Frame();
    ASSERT_TRUE(selector.Ready());
    ASSERT_TRUE(selector.Select("own"));
    Frame();
    EXPECT_TRUE(selector.Finished()) << "smoothing 0 arrives in one step";
    const float afterOwn = scroll->VerticalNormalizedPosition();
    EXPECT_TRUE(std::isfinite(afterOwn));
    EXPECT_LT(afterOwn, 1);

    EXPECT_TRUE(selector.Select("missing")) << "true whether or not it is found";
    EXPECT_TRUE(selector.Select("cell"));
    Frame();
    // Position 1 is the top. The cell lies 1000 down against 3000 for the first locator, so the
    // value has to rise.
    EXPECT_GT(scroll->VerticalNormalizedPosition(), afterOwn) << "a cell nearer the top";
    EXPECT_TRUE(std::isfinite(scroll->HorizontalNormalizedPosition()));
}

TEST_F(ListView, SelectorWaitsForAnInactiveLocator) {
    ScrollViewLocator& hidden = Locator("hidden", -3000);
    hidden.GetSceneObject().SetActive(false);
    ScrollViewSelector& selector = Selector({&hidden});
    Frame();
    ASSERT_TRUE(selector.Select("hidden"));
    Frames(3);
    EXPECT_FALSE(selector.Finished());
    // Still at the top: the request waits instead of moving towards a hidden row.
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1);
    // Select is not called again; the waiting request goes ahead once the row is active.
    hidden.GetSceneObject().SetActive(true);
    Frames(2);
    EXPECT_TRUE(selector.Finished());
}

TEST_F(ListView, TwoLocatorsOfOneIdStopTheSelectorForGood) {
    ScrollViewLocator& a = Locator("same", -100);
    ScrollViewLocator& b = Locator("same", -900);
    ScrollViewSelector& selector = Selector({&a, &b});
    ASSERT_EQ(app.Errors().size(), 1u);
    EXPECT_NE(app.Errors().front().message.find("same"), std::string::npos);
    Frames(2);
    EXPECT_FALSE(selector.Select("same"));
    app.ClearErrors();
}

TEST_F(ListView, AdaptiveContentIsCentredWhileItFitsAndTopAlignedOnceItOverflows) {
    content->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    content->SetPivot({0.5f, 0.5f});
    content->SetSizeDelta({Phone.x, 600});
    content->SetAnchoredPosition({0, 0});
    scroll->SetAdaptiveMode(ScrollRect::AdaptiveMode::TopCentre);
    Frame();
    EXPECT_FALSE(scroll->Vertical());
    EXPECT_EQ(content->Pivot(), glm::vec2(0.5f, 0.5f));
    // Corner 0 is the bottom left. With content 600 high in a view of 1920, (1920 - 600) / 2
    // leaves 660 below it.
    EXPECT_EQ(glm::vec2(content->GetWorldCorners()[0]), glm::vec2(0, 660)) << "centred";
    content->SetSizeDelta({Phone.x, 3000});
    Frames(60);
    EXPECT_TRUE(scroll->Vertical());
    EXPECT_EQ(content->Pivot(), glm::vec2(0.5f, 1));
    EXPECT_NEAR(content->GetWorldCorners()[1].y, Phone.y, 1) << "its top at the view's top";
}

} // namespace Torvane::Ui::Testing
