/*
 * Builds small trees of rectangles, gives them layout components, runs a frame and compares the
 * resulting sizes and positions with sums worked out by hand. Setters on a group, element or
 * fitter come first, then Frame carries the layout out, and the corners and rectangles are read
 * after that; one test forces the rebuild instead of waiting for a frame. World corners run from
 * the lower left (0) through the upper left (1), and y grows upwards, so distances down from a top
 * edge are taken as top minus corner. The last test reads the counters in ui.Stats() to show that
 * a settled screen costs no further work.
 */
#include "UiFixture.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine::Testing {

namespace {

class Layout : public UiFixture {
protected:
    /// A child of `parent` with a layout element of the given sizes (-1 leaves one unset).
    RectTransform& Item(RectTransform& parent, const char* name, float min, float preferred, float flexible) {
        RectTransform& rect = AddRect(name, &parent);
        auto& element = rect.GetSceneObject().AddComponent<LayoutElement>();
        element.SetMinWidth(min);
        element.SetPreferredWidth(preferred);
        element.SetFlexibleWidth(flexible);
        // Every item gets the same preferred height, because the tests that use Item look at
        // widths and at rebuild counts.
        element.SetPreferredHeight(50);
        return rect;
    }

    HorizontalLayoutGroup& Row(float width) {
        RectTransform& row = AddRect("Row", nullptr, {width, 100});
        auto& group = row.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
        // With forced expansion off, spare width goes by flexible size alone. In the 850 case
        // below, B with flexible 0 therefore stays at its preferred 100.
        group.SetChildForceExpandWidth(false);
        group.SetChildForceExpandHeight(false);
        return group;
    }
};

// Corner 0 is the lower left one, so its x is the rectangle's left edge.
float Left(const RectTransform& rect) { return rect.GetWorldCorners()[0].x; }
float Width(const RectTransform& rect) { return rect.GetRect().width; }

} // namespace

TEST_F(Layout, RowGivesMinimumThenPreferredThenSharesTheRestByFlexibleSize) {
    struct Case {
        float rowWidth;
        float a, b, c; // expected widths
    };
    // Items: (min 100, preferred 200, flexible 1), (min 50, preferred 100, flexible 0), (min 0,
    // preferred 100, flexible 3). Spacing 10, padding 20 on the left and 10 on the right.
    const Case cases[] = {
        {180, 100, 50, 0},    // below the minimum sum: minimums, overflowing
        {325, 150, 75, 50},   // halfway from the minimums (200 with padding and spacing) to 450
        {450, 200, 100, 100}, // exactly preferred
        {850, 300, 100, 400}, // 400 spare shared 1 : 0 : 3
    };
    // The widths follow from two sums, each with 20 of spacing and 30 of padding: minimums 150 +
    // 50 = 200 and preferred 400 + 50 = 450. At 325 the row is (325 - 200) / (450 - 200) = 0.5 of
    // the way, so A gets 100 + 0.5 * 100 = 150 and B 50 + 0.5 * 50 = 75. At 180 nothing shrinks
    // below its minimum, so the items run past the row's edge.
    for (const Case& c : cases) {
        HorizontalLayoutGroup& group = Row(c.rowWidth);
        group.SetSpacing(10);
        // The order is left, right, top, bottom.
        group.SetPadding({20, 10, 0, 0});
        RectTransform& row = *group.GetRectTransform();
        RectTransform& a = Item(row, "A", 100, 200, 1);
        RectTransform& b = Item(row, "B", 50, 100, 0);
        RectTransform& d = Item(row, "C", 0, 100, 3);
        Frame();
        SCOPED_TRACE(c.rowWidth);
        EXPECT_NEAR(Width(a), c.a, 1e-3f);
        EXPECT_NEAR(Width(b), c.b, 1e-3f);
        EXPECT_NEAR(Width(d), c.c, 1e-3f);
        // B starts one spacing after A's right edge, which holds in the overflowing case too.
        EXPECT_NEAR(Left(b) - Left(a), c.a + 10, 1e-3f);
        EXPECT_NEAR(Left(a) - row.GetWorldCorners()[0].x, 20, 1e-3f);
        // Each case builds a row of its own, so the old one goes before the next is made.
        app.DestroyImmediate(row.GetSceneObject());
    }
}

TEST_F(Layout, HigherPriorityElementWinsAndUnsetSizesFallThrough) {
    // The row is far wider than the icon needs, so the icon reaches its full preferred width and
    // the figure checked is the one that won.
    HorizontalLayoutGroup& group = Row(1000);
    RectTransform& icon = AddRect("Icon", group.GetRectTransform());
    icon.GetSceneObject().AddComponent<UiImage>(); // preferred 0 at priority 0
    auto& element = icon.GetSceneObject().AddComponent<LayoutElement>();
    element.SetPreferredWidth(120);
    Frame();
    EXPECT_FLOAT_EQ(Width(icon), 120);
    // The element stays on the object with nothing to say about width, so the query falls through
    // to the image's 0 and does not keep the earlier 120.
    element.SetPreferredWidth(-1); // unset: the image's own answer stands
    Frame();
    EXPECT_FLOAT_EQ(Width(icon), 0);
}

TEST_F(Layout, ColumnStacksFromTheTopAndExpandsAcross) {
    RectTransform& column = AddRect("Column", nullptr, {400, 1000});
    auto& group = column.GetSceneObject().AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(24);
    // The heights wanted come to 374 of the column's 1000. Without forced expansion the remainder
    // stays below the last child. Expansion across is left at its default, which the width check
    // relies on.
    group.SetChildForceExpandHeight(false);
    group.SetPadding({12, 12, 30, 0});
    RectTransform& first = AddRect("First", &column);
    first.GetSceneObject().AddComponent<LayoutElement>().SetPreferredHeight(120);
    RectTransform& second = AddRect("Second", &column);
    second.GetSceneObject().AddComponent<LayoutElement>().SetPreferredHeight(200);
    Frame();
    const float top = column.GetWorldCorners()[1].y;
    EXPECT_NEAR(top - first.GetWorldCorners()[1].y, 30, 1e-3f);
    EXPECT_NEAR(first.GetWorldCorners()[0].y - second.GetWorldCorners()[1].y, 24, 1e-3f);
    EXPECT_NEAR(Width(second), 400 - 24, 1e-3f) << "children fill the width inside the padding";
    EXPECT_NEAR(group.PreferredHeight(), 30 + 120 + 24 + 200, 1e-3f);

    // The child's spacing goes along with its height: 374 - 200 - 24 = 150.
    second.GetSceneObject().SetActive(false); // an inactive child takes no room
    Frame();
    EXPECT_NEAR(group.PreferredHeight(), 30 + 120, 1e-3f);
}

TEST_F(Layout, GridFillsRowsFromTheStartCorner) {
    // Three cells need 3 * 100 + 2 * 10 = 320 of the 330, and a fourth would need 430, so the
    // fourth cell opens the second row.
    RectTransform& grid = AddRect("Grid", nullptr, {330, 400});
    auto& group = grid.GetSceneObject().AddComponent<GridLayoutGroup>();
    group.SetCellSize({100, 50});
    group.SetSpacing({10, 5});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&AddRect("Cell", &grid));
    Frame();
    const glm::vec3 topLeft = grid.GetWorldCorners()[1];
    // Gives a cell's upper left corner relative to the grid's. Rows further down have negative y:
    // one row is 50 + 5 = 55 down.
    const auto at = [&](int i) { return glm::vec2(cells[i]->GetWorldCorners()[1] - topLeft); };
    EXPECT_EQ(at(0), glm::vec2(0, 0));
    EXPECT_EQ(at(2), glm::vec2(220, 0));
    EXPECT_EQ(at(3), glm::vec2(0, -55)) << "three cells fit a row of 330";
    EXPECT_EQ(cells[4]->GetRect().Size(), glm::vec2(100, 50));

    group.SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    group.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // Five cells in two columns make three rows. Counting from the lower right, the first cell is
    // one column across (110) and two rows down (2 * 55 = 110). The block of cells itself still
    // starts at the grid's upper left corner.
    group.SetConstraintCount(2);
    Frame();
    EXPECT_EQ(at(0), glm::vec2(110, -110)) << "the first cell is at the lower right of a 2 x 3 grid";
}

TEST_F(Layout, ContentSizeFitterFollowsTheGroupAndForceRebuildWorksAtOnce) {
    // The starting height of 10 matches no expected result, so a fitter that did nothing would
    // show.
    RectTransform& list = AddRect("List", nullptr, {300, 10});
    list.GetSceneObject().AddComponent<VerticalLayoutGroup>().SetChildForceExpandHeight(false);
    list.GetSceneObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i)
        AddRect("Row", &list).GetSceneObject().AddComponent<LayoutElement>().SetPreferredHeight(100);
    // No Frame has run since the rows were added: the height must be right as soon as this call
    // returns.
    ui.ForceRebuildLayoutImmediate(list);
    EXPECT_FLOAT_EQ(list.GetRect().height, 300);
    AddRect("Row", &list).GetSceneObject().AddComponent<LayoutElement>().SetPreferredHeight(40);
    Frame();
    EXPECT_FLOAT_EQ(list.GetRect().height, 340);
}

TEST_F(Layout, AspectFitterFitsInsideOrCoversItsParent) {
    RectTransform& frame = AddRect("Frame", nullptr, {400, 200});
    RectTransform& picture = AddRect("Picture", &frame);
    auto& fitter = picture.GetSceneObject().AddComponent<AspectRatioFitter>();
    // A ratio of 1 in a parent of 400 x 200 gives a square: the shorter side (200) bounds it when
    // fitting inside, the longer side (400) when covering.
    fitter.SetAspectRatio(1);
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    Frame();
    EXPECT_EQ(picture.GetRect().Size(), glm::vec2(200, 200));
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    Frame();
    EXPECT_EQ(picture.GetRect().Size(), glm::vec2(400, 400));
}

TEST_F(Layout, UnchangedScreenDoesNoLayoutAndBuildsNoMesh) {
    HorizontalLayoutGroup& group = Row(600);
    for (int i = 0; i < 4; ++i)
        Item(*group.GetRectTransform(), "Item", 50, 100, 1).GetSceneObject().AddComponent<UiImage>();
    Frame();
    Frame();
    // Kept as a copy, so these figures stand still while the counters run on. The two frames
    // before it let the first layout and mesh builds finish.
    const UiStats settled = ui.Stats();
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(ui.Stats().layoutRebuilds, settled.layoutRebuilds);
    EXPECT_EQ(ui.Stats().meshRebuilds, settled.meshRebuilds);

    // Writing equal values changes nothing either; a real change lays out once.
    group.SetSpacing(0);
    group.GetRectTransform()->SetSizeDelta({600, 100});
    Frame();
    EXPECT_EQ(ui.Stats().layoutRebuilds, settled.layoutRebuilds);
    // Three gaps of 12 take 36 from the row, so each of the four images loses 9 units of width and
    // needs a new mesh.
    group.SetSpacing(12);
    Frame();
    // A second frame shows that the rebuild does not set off another one.
    Frame();
    EXPECT_EQ(ui.Stats().layoutRebuilds, settled.layoutRebuilds + 1);
    EXPECT_EQ(ui.Stats().meshRebuilds, settled.meshRebuilds + 4) << "each image was resized once";
}

} // namespace Engine::Testing
