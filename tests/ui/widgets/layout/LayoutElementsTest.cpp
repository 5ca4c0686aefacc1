/*
 * Checks the layout elements and groups by building small trees on a test screen, running frames
 * and measuring the resulting rectangles. Sizes are authored unscaled; the scaled variants
 * multiply them by a factor taken from a reference rectangle, the canvas or the screen density.
 * Groups turn these sizes into child positions, so many checks compare the distance between two
 * siblings. The resizing and encapsulating elements change over several frames, and their expected
 * values rest on 60 frames a second. Forced expansion is turned off where leftover space would
 * hide the size under test.
 */
#include "WidgetScreen.h"
#include "engine/base/Errors.h"
#include "engine/ui/graphics/TextLabel.h"
#include "ui/widgets/layout/EncapsulatingLayoutElement.h"
#include "ui/widgets/layout/ResizableLayoutElement.h"
#include "ui/widgets/layout/ScaledLayoutElement.h"
#include "ui/widgets/layout/TorvaneGridLayoutGroup.h"
#include "ui/widgets/layout/TorvaneLayoutGroup.h"

#include <algorithm>
#include <vector>

namespace Torvane::Ui::Testing {

namespace {

using Engine::RectTransform;

class LayoutElements : public WidgetScreen {
protected:
    /// A child with a plain layout element of these preferred sizes.
    RectTransform& Item(RectTransform& parent, const char* name, glm::vec2 preferred) {
        // The item's size comes from its layout element, so it shows only once a group above it
        // has been laid out.
        RectTransform& rect = AddRect(name, &parent);
        auto& element = rect.GetSceneObject().AddComponent<Engine::LayoutElement>();
        element.SetPreferredWidth(preferred.x);
        element.SetPreferredHeight(preferred.y);
        return rect;
    }

    /// A column that gives its children their preferred sizes.
    RectTransform& Column(glm::vec2 size = {1080, 1920}) {
        RectTransform& column = AddRect("Column", nullptr, size);
        auto& group = column.GetSceneObject().AddComponent<Engine::VerticalLayoutGroup>();
        // With forced expansion the spare room would be shared out among the children, and
        // measured sizes would no longer equal the preferred ones.
        group.SetChildForceExpandWidth(false);
        group.SetChildForceExpandHeight(false);
        return column;
    }

    /// A row or column with two 100 x 100 children, set up through its stored fields as content
    /// does: spacing 40 against a reference at half the target width. Returns the step from the
    /// first child to the second.
    template <typename Group>
    glm::vec2 ReferenceSpacedStep(RectTransform& reference) {
        RectTransform& area = AddRect("Area", nullptr, {1000, 1000});
        auto& group = area.GetSceneObject().AddComponent<Group>();
        group.SetChildForceExpandWidth(false);
        group.SetChildForceExpandHeight(false);
        // Fields are found by their stored name and reached through an untyped address. Each cast
        // below must therefore match the field's declared type exactly; the compiler can't check
        // it.
        const auto field = [&group](const char* name) {
            return group.Type().FindField(name)->address(&group);
        };
        *static_cast<Engine::Ref<RectTransform>*>(field("referenceTransform")) =
            Engine::Ref<RectTransform>(&reference);
        *static_cast<ScaleMode*>(field("mode")) = ScaleMode::Width;
        *static_cast<float*>(field("targetSize")) = 1080;
        *static_cast<float*>(field("unscaledSpacing")) = 40;
        RectTransform& first = Item(area, "First", {100, 100});
        RectTransform& second = Item(area, "Second", {100, 100});
        Frame();
        // The reference is 540 wide against a target of 1080, so the factor is 0.5. The children
        // stay at 100 and only the spacing shrinks to 20, which makes the step 120.
        EXPECT_EQ(group.Scale(), 0.5f);
        // The sign shows the direction: rows advance along +x, columns along -y.
        return glm::vec2(second.LocalPosition() - first.LocalPosition());
    }
};

glm::vec2 Size(const RectTransform& rect) { return rect.GetRect().Size(); }
glm::vec2 LowerLeft(const RectTransform& rect) { return glm::vec2(rect.GetWorldCorners()[0]); }

} // namespace

TEST_F(LayoutElements, ScaledPixelAndPointElementsScaleOnlyWhenRead) {
    SetScreen({2160, 3840}, 320); // the canvas scale factor is 2, the density twice a point's
    RectTransform& column = Column();
    RectTransform& reference = AddRect("Reference", nullptr, {540, 100});
    RectTransform& scaledItem = AddRect("Scaled", &column);
    auto& scaled = scaledItem.GetSceneObject().AddComponent<ScaledLayoutElement>();
    // 540 / 1080 = 0.5, the same factor the pixel element reaches through the canvas.
    scaled.SetReference(&reference, ScaleMode::Width, 1080);
    RectTransform& pixelItem = AddRect("Pixel", &column);
    auto& pixel = pixelItem.GetSceneObject().AddComponent<PixelLayoutElement>();
    pixel.SetCanvas(canvas);
    RectTransform& pointItem = AddRect("Point", &column);
    auto& point = pointItem.GetSceneObject().AddComponent<PointLayoutElement>();
    point.SetCanvas(canvas);
    for (Engine::LayoutElement* element : std::vector<Engine::LayoutElement*>{&scaled, &pixel, &point}) {
        element->SetPreferredWidth(200);
        element->SetPreferredHeight(100);
    }
    Frame();
    struct Case {
        RectTransform* item;
        float scale;
    };
    // At a canvas factor of 2, 200 pixels are 100 units. A point is 320 / 160 = 2 pixels here, so
    // 200 points are 400 pixels, or 200 units, and the scale is 1.
    for (const Case& c : {Case{&scaledItem, 0.5f}, Case{&pixelItem, 0.5f}, Case{&pointItem, 1.0f}})
        EXPECT_EQ(Size(*c.item), glm::vec2(200, 100) * c.scale) << c.item->GetSceneObject().Name();
    EXPECT_EQ(point.DevicePointDpi(), 160);

    scaled.SetPreferredHeight(300);
    Frame();
    // The qualified call asks the base class for the stored number, bypassing the scaled reading.
    EXPECT_EQ(scaled.LayoutElement::PreferredHeight(), 300) << "the authored value is stored unscaled";
    EXPECT_EQ(Size(scaledItem), glm::vec2(100, 150)) << "and only the height changed";
    // -1 means unset; multiplying it by 0.5 would give -0.5, so it must pass through untouched.
    EXPECT_EQ(scaled.FlexibleWidth(), -1) << "flexible sizes are not scaled and stay unset";
}

TEST_F(LayoutElements, UnrotatedGroupsFollowTheScreensShapeAtTheNextLayout) {
    RectTransform& area = AddRect("Area", nullptr, {600, 600});
    auto& group = area.GetSceneObject().AddComponent<TorvaneLayoutGroup>();
    group.SetMode(TorvaneLayoutGroup::Mode::VerticalUnrotated);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    RectTransform& first = Item(area, "First", {100, 100});
    RectTransform& second = Item(area, "Second", {100, 100});
    struct Case {
        glm::vec2 screen;
        bool vertical;
    };
    // Only the wide screen lays the children side by side; a square one still counts as upright.
    for (const Case& c : {Case{{1080, 1920}, true}, Case{{1920, 1080}, false}, Case{{1000, 1000}, true},
                          Case{Tall, true}, Case{Tablet, true}}) {
        SetScreen(c.screen);
        // The test requests the rebuild itself, so the direction is checked at a layout that is
        // known to run after the screen change.
        Engine::UiSystem::Of(app).MarkLayoutForRebuild(area);
        Frame();
        const glm::vec2 step = glm::vec2(second.LocalPosition() - first.LocalPosition());
        EXPECT_EQ(group.Vertical(), c.vertical) << c.screen.x << "x" << c.screen.y;
        EXPECT_EQ(step, c.vertical ? glm::vec2(0, -100) : glm::vec2(100, 0))
            << c.screen.x << "x" << c.screen.y;
    }
    // A value outside the enumeration has no direction, and asking for one throws. The cast to
    // void only discards the result.
    group.SetMode(static_cast<TorvaneLayoutGroup::Mode>(7));
    EXPECT_THROW(static_cast<void>(group.Vertical()), Engine::NotSupportedError);
}

TEST_F(LayoutElements, ScaledGroupsScaleSpacingCellsAndPaddingRoundedHalfToEven) {
    RectTransform& reference = AddRect("Reference", nullptr, {540, 100});
    RectTransform& grid = AddRect("Grid", nullptr, {1000, 1000});
    auto& cells = grid.GetSceneObject().AddComponent<ScaledGridLayoutGroup>();
    cells.SetReference(&reference, ScaleMode::Width, 1080);
    // At a factor of 0.5 the cells become 50 and the gaps 10, which puts the second cell 60 to the
    // right of the first.
    cells.SetUnscaled({100, 100}, {20, 20});
    RectTransform& a = AddRect("A", &grid);
    RectTransform& b = AddRect("B", &grid);

    RectTransform& row = AddRect("Row", nullptr, {1000, 200});
    auto& group = row.GetSceneObject().AddComponent<ScaledTorvaneLayoutGroup>();
    group.SetMode(TorvaneLayoutGroup::Mode::Horizontal);
    group.SetChildForceExpandWidth(false);
    group.SetChildControlHeight(false);
    group.SetReference(&reference, ScaleMode::Width, 1080);
    // Spacing 40 becomes 20. The odd paddings are chosen to land on halves, where rounding to even
    // differs from rounding up: 2.5 becomes 2, not 3.
    group.SetUnscaled(40, {5, 7, 3, 9});
    RectTransform& c = Item(row, "C", {100, 100});
    RectTransform& d = Item(row, "D", {100, 100});
    Frame();

    EXPECT_EQ(Size(a), glm::vec2(50, 50)) << "the default 100 x 100 at half the reference";
    EXPECT_EQ(LowerLeft(b).x - LowerLeft(a).x, 60) << "50 wide and 10 apart";
    // 2.5 -> 2, 3.5 -> 4, 1.5 -> 2, 4.5 -> 4
    EXPECT_EQ(group.GetPadding(), (Engine::Padding{2, 4, 2, 4}));
    // The children keep their own 100; the group scales the space around them, not the items.
    EXPECT_EQ(LowerLeft(d).x - LowerLeft(c).x, 120) << "100 wide and 20 apart";
    // The rounded left padding of 2 is also what the layout uses, not just what is reported.
    EXPECT_EQ(LowerLeft(c).x - row.GetWorldCorners()[0].x, 2);
}

TEST_F(LayoutElements, ReferenceSpacedRowsAndColumnsScaleTheirStoredSpacing) {
    RectTransform& reference = AddRect("Reference", nullptr, {540, 100});
    EXPECT_EQ(ScaledHorizontalLayoutGroup::StaticType().Name(), "ScaledHorizontalLayoutGroup");
    EXPECT_EQ(ScaledVerticalLayoutGroup::StaticType().Name(), "ScaledVerticalLayoutGroup");
    // Each call builds its own area, so both kinds can share one reference.
    EXPECT_EQ(ReferenceSpacedStep<ScaledHorizontalLayoutGroup>(reference), glm::vec2(120, 0));
    EXPECT_EQ(ReferenceSpacedStep<ScaledVerticalLayoutGroup>(reference), glm::vec2(0, -120));
}

TEST_F(LayoutElements, OrientedGridTakesItsSizesWhenEnabled) {
    RectTransform& grid = AddRect("Grid", nullptr, {1000, 1000});
    // The grid is kept inactive while its mode and sizes are set, because they are taken over at
    // the moment of enabling.
    grid.GetSceneObject().SetActive(false);
    auto& group = grid.GetSceneObject().AddComponent<TorvaneGridLayoutGroup>();
    group.SetMode(TorvaneGridLayoutGroup::Mode::Orientation);
    // Portrait comes before landscape: first the two cell sizes, then the two spacings.
    group.SetOrientationSizes({200, 100}, {100, 200}, {10, 10}, {30, 30});
    grid.GetSceneObject().SetActive(true);
    EXPECT_EQ(group.CellSize(), glm::vec2(200, 100)) << "portrait";
    SetScreen({1920, 1080});
    Frame();
    EXPECT_EQ(group.CellSize(), glm::vec2(200, 100)) << "a rotation is followed only at the next enable";
    // Switching the component off and on is enough to pick up the landscape cells and spacing; the
    // object itself stays active.
    group.SetEnabled(false);
    group.SetEnabled(true);
    EXPECT_EQ(group.CellSize(), glm::vec2(100, 200));
    EXPECT_EQ(group.Spacing(), glm::vec2(30, 30));
}

TEST_F(LayoutElements, ResizableElementExpandsFromCollapsedAndContractsFromWhereItIs) {
    RectTransform& column = Column();
    RectTransform& item = AddRect("Section", &column);
    auto& section = item.GetSceneObject().AddComponent<ResizableLayoutElement>();
    section.SetPreferredWidth(300);
    section.SetPreferredHeight(600);
    std::vector<float> resizing, resized;
    section.ElementIsResizing.Subscribe([&](float value) { resizing.push_back(value); });
    section.ElementHasResized.Subscribe([&](float value) { resized.push_back(value); });
    Frame();
    EXPECT_EQ(resized, std::vector<float>{0}) << "a new element arrives at 0 in its first frame";
    EXPECT_EQ(Size(item), glm::vec2(0, 0));
    // Expansion is 0 here, yet the unset minimum is not multiplied to 0 but stays -1.
    EXPECT_EQ(section.MinWidth(), -1) << "an unset size stays unset at every expansion";

    section.Expand();
    Frames(10);
    // 10 frames are 1/6 s, and at 3 a second that is 0.5; the height follows as 0.5 x 600 = 300.
    EXPECT_NEAR(section.Expansion(), 0.5f, 1e-4f) << "3 a second";
    EXPECT_NEAR(Size(item).y, 300, 0.1f);
    section.Contract();
    Frame();
    // One frame takes off 3 / 60 = 0.05, from 0.5 down to 0.45.
    EXPECT_NEAR(section.Expansion(), 0.45f, 1e-4f) << "a contract goes on from where it is";
    section.Expand();
    EXPECT_EQ(section.Expansion(), 0) << "an expand starts from collapsed";
    // Earlier arrivals are cleared, so the next entry can only come from this expansion.
    resized.clear();
    // 19 frames x 0.05 = 0.95, just short of the end; the 20th arrives at 1 and is announced once.
    Frames(19);
    EXPECT_TRUE(resized.empty());
    Frame();
    EXPECT_EQ(resized, std::vector<float>{1}) << "1/3 s of scaled time";
    EXPECT_TRUE(section.Expanded());
    EXPECT_EQ(Size(item), glm::vec2(300, 600));

    // The count is taken before the repeated call, so even a single progress event from it would
    // show.
    const std::size_t before = resizing.size();
    section.Expand();
    Frames(2);
    EXPECT_FALSE(section.Active()) << "expanding an expanded element does nothing";
    EXPECT_EQ(resizing.size(), before);
}

TEST_F(LayoutElements, ContractingACollapsedElementLeavesItIdle) {
    RectTransform& item = AddRect("Section", &Column());
    auto& section = item.GetSceneObject().AddComponent<ResizableLayoutElement>();
    // A new element is busy until its first frame has brought it to 0, so that frame must pass
    // before idleness can be tested.
    Frame();
    ASSERT_FALSE(section.Active());
    // Already at 0, it has nowhere to go, and no frame is needed for it to be idle.
    section.Contract();
    EXPECT_FALSE(section.Active());
}

TEST_F(LayoutElements, EncapsulatingElementTakesItsLargestChildCapped) {
    RectTransform& column = Column();
    RectTransform& holder = AddRect("Holder", &column);
    auto& wrap = holder.GetSceneObject().AddComponent<EncapsulatingLayoutElement>();
    // The cap limits what the children ask for. Each axis is taken separately: width from Wide,
    // 500 cut to 300, and height from Narrow, 120. The ignored child's 900 counts for neither.
    wrap.SetMaximumWidth(300);
    Item(holder, "Narrow", {200, 120});
    RectTransform& wide = Item(holder, "Wide", {500, 80});
    RectTransform& ignored = Item(holder, "Ignored", {900, 900});
    ignored.GetSceneObject().GetComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    Frames(2);
    EXPECT_EQ(Size(holder), glm::vec2(300, 120));

    // The element's own 400 is not held to the maximum of 300, which applies to the children's
    // share only.
    wrap.SetPreferredWidth(400);
    Frame();
    EXPECT_EQ(Size(holder).x, 400) << "its own authored size wins when larger";

    wide.GetSceneObject().GetComponent<Engine::LayoutElement>()->SetPreferredHeight(250);
    // Two frames are needed: the late step of the first notices the change, and the layout of the
    // next applies it.
    Frames(2);
    EXPECT_EQ(Size(holder).y, 250) << "a child's new size is noticed at the next late step";

    wide.GetSceneObject().SetActive(false);
    Frames(2);
    // The width stays at the authored 400, while the height falls from 250 back to Narrow's 120.
    EXPECT_EQ(Size(holder), glm::vec2(400, 120)) << "a deactivated child no longer counts";
}

TEST_F(LayoutElements, EncapsulatingElementMeasuresATextAtTheWidthReachedSoFar) {
    RectTransform& holder = AddRect("Holder", &Column());
    auto& wrap = holder.GetSceneObject().AddComponent<EncapsulatingLayoutElement>();
    wrap.SetMaximumWidth(400);
    // This child comes first and brings the width to 400 before the caption is measured. Its
    // height of 10 is too small to decide the result.
    Item(holder, "Wide", {400, 10});
    RectTransform& caption = AddRect("Caption", &holder);
    auto& text = caption.GetSceneObject().AddComponent<Engine::TextLabel>();
    text.SetFontSize(40);
    text.SetWrap(true);
    text.SetText("A caption long enough to wrap onto several lines at four hundred units");
    Frames(2);
    const float wrapped = text.GetPreferredHeight(400);
    // Guards the test itself: if the text fitted on one line, both heights would agree and the
    // last check would prove nothing.
    EXPECT_GT(wrapped, text.GetPreferredHeight(4000)) << "it wraps at 400";
    EXPECT_FLOAT_EQ(Size(holder).y, wrapped);
}

TEST_F(LayoutElements, EncapsulatingElementEasesToItsNewSize) {
    RectTransform& column = Column();
    RectTransform& holder = AddRect("Holder", &column);
    // Inactive while the component is added, so the duration is already set when the element is
    // enabled.
    holder.GetSceneObject().SetActive(false);
    auto& wrap = holder.GetSceneObject().AddComponent<EncapsulatingLayoutElement>();
    wrap.SetSmoothResizeDuration(0.25f);
    holder.GetSceneObject().SetActive(true);
    Item(holder, "Short", {100, 100});
    RectTransform& tall = Item(holder, "Tall", {100, 400});
    // 30 frames are 0.5 s, twice the easing time, so the first growth to 400 is finished before
    // the shrinking starts.
    Frames(30);
    ASSERT_FLOAT_EQ(Size(holder).y, 400);

    tall.GetSceneObject().SetActive(false);
    std::vector<float> heights;
    for (int i = 0; i < 20; ++i) {
        Frame();
        heights.push_back(Size(holder).y);
    }
    EXPECT_EQ(heights[0], 400) << "the easing starts from the size reported last";
    // Five frames in, the height must lie clearly between 400 and 100, which rules out both a jump
    // and a standstill.
    EXPECT_GT(heights[4], 150) << "it eases";
    EXPECT_LT(heights[4], 350);
    // Read backwards the heights must ascend, so forwards they never increase; equal neighbours
    // are allowed.
    EXPECT_TRUE(std::is_sorted(heights.rbegin(), heights.rend())) << "down, never back up";
    // The change is seen at the first late step; 0.25 s later, at 60 frames a second, it is exact.
    EXPECT_EQ(heights[16], 100);
}

} // namespace Torvane::Ui::Testing
