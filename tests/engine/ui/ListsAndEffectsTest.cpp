/*
 * Drives scrolling lists, a carousel, spline lines, particles and text through whole frames, and
 * checks what they show, where they come to rest and how many vertices they build. The list tests
 * share View, which makes a masked scroll view with a content rectangle that each test then fills
 * or arranges. CellProbe rides on the cell template and records the calls a recycling list makes
 * to its cells. Timed behaviour is driven by counting frames, so the frame counts in the loops
 * matter: they must outlast a particle's lifetime or the settling of a scroll.
 */
#include "UiFixture.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Carousel.h"
#include "engine/ui/controls/RecyclingList.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/graphics/SplineLine.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/graphics/UiParticles.h"
#include "engine/ui/layout/GridLayoutGroup.h"

namespace {

/// A cell part that remembers what the list told it.
class CellProbe : public Engine::Component, public Engine::IScrollCell {
    VANTREL_TYPE(CellProbe, Engine::Component)
public:
    // Stays -1 until a list gives the cell an item. CellCleared does not reset it, so a cleared
    // cell still shows its last index here.
    int index = -1;
    // A count of calls and not a flag, so that the test can add it up over all the cells found.
    int cleared = 0;
    void ScrollCellIndex(int value) override { index = value; }
    void CellCleared() override { ++cleared; }
};

} // namespace

VANTREL_REGISTER(CellProbe)

namespace Engine::Testing {

namespace {

class Lists : public UiFixture {
protected:
    /// A scroll view of 800 x 1000 at the screen's centre with a content rectangle.
    ScrollRect& View(bool horizontal) {
        // The view reaches 500 units above and below its centre, which the mask test counts on.
        RectTransform& view = AddRect("View", nullptr, {800, 1000});
        view.GetSceneObject().AddComponent<UiImage>();
        view.GetSceneObject().AddComponent<RectMask>();
        auto& scroll = view.GetSceneObject().AddComponent<ScrollRect>();
        // Exactly one axis is switched on; the other is turned off explicitly.
        scroll.SetHorizontal(horizontal);
        scroll.SetVertical(!horizontal);
        scroll.SetContent(&AddRect("Content", &view));
        return scroll;
    }
};

using Effects = UiFixture;

} // namespace

TEST_F(Lists, RecyclingListMakesOnlyTheCellsInViewAndTellsThemTheirItems) {
    ScrollRect& scroll = View(false);
    RectTransform& cell = AddRect("Cell");
    cell.GetSceneObject().AddComponent<UiImage>();
    cell.GetSceneObject().AddComponent<CellProbe>();
    auto& list = scroll.GetSceneObject().AddComponent<RecyclingList>();
    list.SetCellSize(200);
    // The template carries the CellProbe, so the cells made from it can be found and questioned
    // through theirs.
    list.SetCellTemplate(&cell);
    list.SetItemCount(1000);
    Frame();
    // 1000 units of view over cells of 200 gives five, plus one at each end. The content is still
    // as tall as all the items: 1000 * 200 = 200000.
    EXPECT_LE(list.CellCount(), 7) << "five in view and one beyond each end";
    EXPECT_FLOAT_EQ(scroll.Content()->GetRect().height, 200000);

    // Subscribed after the first frame, so it records the cells shown by the jump and not those of
    // the first filling.
    std::vector<int> shown;
    list.onCellShown.Subscribe([&](SceneObject&, int index) { shown.push_back(index); });
    // Item 500 is far from the first seven, so no cell already in place can be showing it: one has
    // to be given the new index.
    list.ScrollTo(500);
    Frame();
    EXPECT_LE(list.CellCount(), 7) << "cells are reused, not made anew";
    EXPECT_NE(std::find(shown.begin(), shown.end(), 500), shown.end());
    std::vector<CellProbe*> probes;
    // The true takes in switched-off cells as well, whose cleared counts belong in the sum.
    scroll.Content()->GetSceneObject().GetComponentsInChildren(probes, true);
    int showingFiveHundred = 0, cleared = 0;
    for (const CellProbe* probe : probes) {
        // A switched-off cell may still hold an old index, so a match counts only on an active
        // one. The comparison adds 0 or 1, and the total must be exactly 1: two cells showing the
        // same item would fail.
        showingFiveHundred += probe->index == 500 && probe->GetSceneObject().ActiveSelf();
        cleared += probe->cleared;
    }
    EXPECT_EQ(showingFiveHundred, 1);
    EXPECT_GT(cleared, 0) << "cells that left the view were cleared before being given new items";
}

// A row scrolled out of a masked view is neither drawn nor touched there, so what stands over it
// (a menu's header, its close button) takes the tap.
TEST_F(Lists, AMaskedViewTakesNoTapsOutsideItself) {
    ScrollRect& scroll = View(false);
    Frame();
    const auto rowAt = [&](float y) -> UiImage& {
        RectTransform& row = AddRect("Row", scroll.Content(), {200, 100});
        // A row is 100 tall, so the one at 700 lies past the view's edge at 500 with its whole
        // height.
        row.SetAnchoredPosition({0, y});
        return row.GetSceneObject().AddComponent<UiImage>();
    };
    const UiImage& inside = rowAt(0);
    const UiImage& outside = rowAt(700);
    Frame();
    // The middle of the image's screen rectangle. Each image is asked about its own centre, so
    // without a mask both would answer yes.
    const auto centre = [](const UiImage& image) {
        const Rect area = RectTransformUtility::ScreenRect(*image.GetRectTransform(), nullptr);
        return glm::vec2(area.x + area.width / 2, area.y + area.height / 2);
    };
    EXPECT_TRUE(inside.Raycast(centre(inside), nullptr));
    EXPECT_FALSE(outside.Raycast(centre(outside), nullptr)) << "700 up is beyond the view's 500";
    // No frame runs before the next check: the mask's state counts for the very next Raycast. The
    // hit that follows also proves that the miss above came from the mask and not from a badly
    // placed point.
    scroll.GetSceneObject().GetComponent<RectMask>()->SetEnabled(false);
    EXPECT_TRUE(outside.Raycast(centre(outside), nullptr)) << "without the mask the row is in reach";
}

// The content's top is `scrolled` units above the view's: the view shows from there 1000 units down.
TEST_F(Lists, RevealingARowScrollsTheLeastThatShowsItWhole) {
    ScrollRect& scroll = View(false);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    RectTransform& content = *scroll.Content();
    // Anchored and pivoted at the top, the content has an anchored y equal to the distance
    // scrolled. The row is set up the same way inside it, so a y of -top puts its upper edge that
    // far below the content's top.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 3000});
    RectTransform& row = AddRect("Row", &content);
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1});
    struct Case {
        float top, height, scrolled, revealed;
    };
    // Worked through: the first row ends at 900 + 200 = 1100, which is 100 past the 1000 in view.
    // The last would need 2900 + 200 - 1000 = 2100, but a content of 3000 in a view of 1000
    // scrolls no further than 2000.
    for (const Case each : {Case{900, 200, 0, 100},      // cut by the bottom: up by what is hidden
                            Case{100, 200, 500, 100},    // above the view: down until its top shows
                            Case{300, 200, 0, 0},        // whole already: nothing moves
                            Case{1500, 1400, 0, 1500},   // taller than the view: its top at the view's top
                            Case{2900, 200, 0, 2000}}) { // past the content's end: no further than it
        content.SetAnchoredPosition({0, each.scrolled});
        row.SetAnchoredPosition({0, -each.top});
        row.SetSizeDelta({0, each.height});
        Frame();
        scroll.RevealChild(row);
        EXPECT_FLOAT_EQ(content.AnchoredPosition().y, each.revealed) << each.top;
        // Clamped movement would pull back a position out of range on the next frame, so the
        // second check shows that the revealed position is one the view can hold.
        Frame();
        EXPECT_FLOAT_EQ(content.AnchoredPosition().y, each.revealed) << each.top << ", a frame later";
    }
}

TEST_F(Lists, CarouselSnapsBackAfterASlowDragAndMovesOnAfterAFlick) {
    ScrollRect& scroll = View(true);
    RectTransform& content = *scroll.Content();
    auto& grid = content.GetSceneObject().AddComponent<GridLayoutGroup>();
    // A page is as wide as the view. Three pages make the content 2400 wide with 1600 to scroll,
    // so page 1 rests at 800 / 1600 = 0.5.
    grid.SetCellSize({800, 1000});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetConstraintCount(1);
    content.GetSceneObject().AddComponent<ContentSizeFitter>().SetHorizontalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    // Pivot and anchors at the left edge make the content grow to the right when the fitter widens
    // it, leaving the first page in place.
    content.SetPivot({0, 0.5f});
    content.SetAnchors({0, 0}, {0, 1});
    for (int i = 0; i < 3; ++i)
        AddRect("Page", &content).GetSceneObject().AddComponent<UiImage>();
    auto& carousel = scroll.GetSceneObject().AddComponent<Carousel>();
    Frame();
    Frame();
    ASSERT_EQ(carousel.PageCount(), 3);

    // Drags by dx in equal steps, holds, lets go and waits for the snap to finish. The last step
    // ends exactly where the finger is lifted, so the release adds no movement of its own.
    const auto drag = [&](float dx, int frames) {
        InputOf().FingerDown(0, {700, 960});
        Frame();
        for (int i = 1; i <= frames; ++i) {
            InputOf().FingerMove(0, {700 + dx * static_cast<float>(i) / static_cast<float>(frames), 960});
            Frame();
        }
        for (int i = 0; i < 30; ++i) // hold still, so that the speed dies down
            Frame();
        InputOf().FingerUp(0, {700 + dx, 960});
        for (int i = 0; i < 180; ++i)
            Frame();
    };
    // 200 units are a quarter of a page. With the speed gone, the nearest page is still the first,
    // so the carousel returns to it.
    drag(-200, 10);
    EXPECT_EQ(carousel.ActivePage(), 0);
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0, 1e-3f);

    // The flick covers 180 units, less than the slow drag did, but in three frames and with no
    // hold before the release. Speed, not distance, turns the page here, so a pause before
    // FingerUp would spoil the case.
    InputOf().FingerDown(0, {700, 960});
    Frame();
    for (int i = 1; i <= 3; ++i) {
        InputOf().FingerMove(0, {700 - 60.0f * static_cast<float>(i), 960});
        Frame();
    }
    InputOf().FingerUp(0, {520, 960});
    for (int i = 0; i < 180; ++i)
        Frame();
    EXPECT_EQ(carousel.ActivePage(), 1) << "a quick flick to the left shows the next page";
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0.5f, 1e-3f);
}

TEST_F(Effects, SplinePassesThroughItsPointsAndParticlesLiveTheirTime) {
    RectTransform& rect = AddRect("Line", nullptr, {400, 400});
    auto& line = rect.GetSceneObject().AddComponent<SplineLine>();
    line.SetPoints({{0, 0}, {100, 50}, {200, -50}, {300, 0}});
    // Whole numbers name the points themselves: 1 is the second point and 3 the last of the four.
    EXPECT_EQ(line.Evaluate(1), glm::vec2(100, 50));
    EXPECT_EQ(line.Evaluate(3), glm::vec2(300, 0));
    EXPECT_NE(line.Evaluate(0.5f), glm::vec2(50, 25)) << "a curve, not a straight line";
    Frame();
    // Four points make three spans of 8 steps each, plus one closing position: 25 positions with a
    // vertex on either side, 50 in all.
    EXPECT_EQ(line.Mesh().Vertices().size(), 2u * (3 * 8 + 1));

    auto& burst = AddRect("Coins").GetSceneObject().AddComponent<UiParticles>();
    burst.lifetime = 0.5f;
    burst.Burst(12);
    Frame();
    // An exact count, so the component must emit nothing of its own at its default settings. Each
    // particle is a quad of four vertices.
    EXPECT_EQ(burst.AliveCount(), 12);
    EXPECT_EQ(burst.Mesh().Vertices().size(), 12u * 4);
    // These frames together must last longer than the lifetime of half a second.
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_EQ(burst.AliveCount(), 0);
    EXPECT_TRUE(burst.Mesh().Empty());
}

TEST_F(Effects, ParticlesStreamFromTheStartOrPlayABurstWhenToldAndLiveOnAfterAStop) {
    auto& stream = AddRect("Stream").GetSceneObject().AddComponent<UiParticles>();
    stream.rate = 60;
    stream.lifetime = 0.5f;
    auto& puff = AddRect("Puff").GetSceneObject().AddComponent<UiParticles>();
    // The rate is set as well as the burst, so that the later count of 5 shows a play without
    // looping to ignore the rate.
    puff.playOnStart = false;
    puff.looping = false;
    puff.burst = 5;
    puff.rate = 60;
    puff.lifetime = 0.5f;
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_TRUE(stream.IsEmitting());
    EXPECT_GT(stream.AliveCount(), 5);
    EXPECT_EQ(puff.AliveCount(), 0) << "it waits for a play";

    stream.Stop();
    // Read after the stop and compared one frame later. That works while the oldest particle is
    // younger than its lifetime, so the ten frames above must stay well under half a second.
    const int alive = stream.AliveCount();
    puff.Play();
    // The burst appears within Play itself, before any frame has run.
    EXPECT_EQ(puff.AliveCount(), 5);
    Frame();
    EXPECT_EQ(stream.AliveCount(), alive) << "no more after a stop; those thrown live on";
    EXPECT_TRUE(stream.IsAlive());
    EXPECT_EQ(puff.AliveCount(), 5) << "a play that does not loop is its burst alone";
    EXPECT_TRUE(puff.IsAlive());
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_FALSE(stream.IsAlive());
    EXPECT_FALSE(puff.IsAlive());
}

TEST_F(Effects, TextSizesItsRectangleAndShowsOnlyItsVisibleCharacters) {
    RectTransform& rect = AddRect("Caption", nullptr, {400, 10});
    auto& label = rect.GetSceneObject().AddComponent<TextLabel>();
    label.SetText("A line long enough to wrap inside four hundred units");
    label.SetFontSize(40);
    rect.GetSceneObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    Frame();
    EXPECT_GT(label.Metrics().lineCount, 1);
    // The fitter takes the height for the wrapped text at the width of 400, replacing the 10 the
    // rectangle began with.
    EXPECT_NEAR(rect.GetRect().height, label.GetPreferredHeight(400), 1e-3f);
    EXPECT_GT(label.PreferredWidth(), 400) << "unwrapped, the text is wider than its box";
    const std::size_t all = label.Mesh().Vertices().size();
    // The space counts towards the five characters but has no quad, hence four glyphs of four
    // vertices.
    label.SetVisibleCharacters(5);
    Frame();
    EXPECT_LT(label.Mesh().Vertices().size(), all);
    EXPECT_EQ(label.Mesh().Vertices().size(), 4u * 4) << "'A', 'l', 'i', 'n' and a space that draws nothing";
    // The limit of five characters still holds: the same four quads are built twice, 16 vertices
    // becoming 32.
    label.SetOutline(Colour{0, 0, 0, 1}, 3);
    Frame();
    EXPECT_EQ(label.Mesh().Vertices().size(), 2u * 4 * 4) << "an outline pass under the fill";
}

TEST_F(Effects, BoldTakesTheHeavyFaceAndItalicLeansEachGlyphAboutItsBaseline) {
    RectTransform& rect = AddRect("Caption", nullptr, {800, 100});
    auto& label = rect.GetSceneObject().AddComponent<TextLabel>();
    label.SetText("Hangar");
    label.SetWrap(false);
    Frame();
    const float normalWidth = label.PreferredWidth();
    // A copy, because the label's mesh is rebuilt by the frames that follow.
    const std::vector<UiVertex> upright = label.Mesh().Vertices();
    label.SetFontStyle(FontStyle::Bold);
    Frame();
    EXPECT_NE(label.PreferredWidth(), normalWidth) << "the heavy face has other advances";
    // Replaces the bold style and does not add to it, which is why the width returns to exactly
    // the normal one.
    label.SetFontStyle(FontStyle::Italic);
    Frame();
    const std::vector<UiVertex>& leaning = label.Mesh().Vertices();
    // The loop below uses one index for both meshes, so a difference in size has to end the test
    // here.
    ASSERT_EQ(leaning.size(), upright.size());
    EXPECT_EQ(label.PreferredWidth(), normalWidth) << "italic keeps the face";
    // Per glyph: corners 0 and 3 at its bottom, 1 and 2 at its top. Tops move right of bottoms.
    for (std::size_t glyph = 0; glyph + 3 < leaning.size(); glyph += 4) {
        const float uprightLean = upright[glyph + 1].position.x - upright[glyph].position.x;
        const float lean = leaning[glyph + 1].position.x - leaning[glyph].position.x;
        EXPECT_NEAR(uprightLean, 0, 1e-4f);
        const float height = leaning[glyph + 1].position.y - leaning[glyph].position.y;
        // The lean grows with the quad's own height: one 100 units tall has its top 21 units to
        // the right of its bottom.
        EXPECT_NEAR(lean, height * 0.21f, 1e-3f) << "glyph " << glyph / 4;
    }
}

} // namespace Engine::Testing
