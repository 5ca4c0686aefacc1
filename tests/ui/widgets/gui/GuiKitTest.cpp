/*
 * Runs the GUI kit's elements through frames of a GuiHost and checks their layout, their answers
 * to the pointer and the painted pixels. A frame goes over the tree twice: CalculateBounds finds
 * the root's rectangle within the space offered, then Render draws into it and returns whether an
 * element reports a change. Both passes run between BeginFrame and EndFrame. Clicks are aimed at
 * the rectangles a group keeps from its last layout, so a frame has to run before the first click.
 */
#include "ui/widgets/gui/GuiElements.h"
#include "ui/widgets/gui/GuiHost.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

namespace Torvane::Gui {

namespace {

// A label exactly 20 units high with no padding of its own.
const GuiStyle TallLabel{GuiStyle::Kind::Label, {0, 0}, 20};

class GuiKit : public ::testing::Test {
protected:
    /// One frame: lays the tree out at the top left of the screen and renders it.
    bool Frame(BaseGuiElementGroup& root, glm::vec2 pointer = {-1, -1}, bool pressed = false) {
        // The default pointer of (-1, -1) is off the screen, so a plain frame hovers over nothing.
        host.BeginFrame(1.0 / 60, pointer, pressed);
        lastBounds = root.CalculateBounds(GuiPositioning(10, 10, 300, 400));
        const bool changed = root.Render(lastBounds);
        host.EndFrame();
        return changed;
    }
    /// A press and release near the left end of `rectangle`, where a toggle has its box, over three
    /// frames.
    bool Click(BaseGuiElementGroup& root, const GuiRect& rectangle) {
        // Only y is centred. A toggle can be as wide as its column, and its middle may be far from
        // the box, so x stays 8 units in from the left.
        const glm::vec2 centre(rectangle.x + 8, rectangle.y + rectangle.height / 2);
        // The pointer first arrives without pressing, then is down for one frame and up in the
        // next. The click counts on release, so the last frame's result is the one returned.
        Frame(root, centre, false);
        Frame(root, centre, true);
        return Frame(root, centre, false);
    }

    GuiHost host{{400, 300}};
    // The root's rectangle from the latest Frame; each call overwrites it.
    GuiRect lastBounds;
};

/// Writes down whether the GUI was greyed while it rendered.
class Probe final : public BaseGuiElement {
public:
    explicit Probe(std::vector<bool>& seen) : BaseGuiElement(GuiFormat::Blank()), log(seen) {}

protected:
    bool RenderElement(const GuiRect&) override {
        // ImGui keeps this flag set between BeginDisabled and EndDisabled. It is internal state,
        // which is why imgui_internal.h is included.
        log.push_back((ImGui::GetCurrentContext()->CurrentItemFlags & ImGuiItemFlags_Disabled) != 0);
        return false;
    }

private:
    // Refers to the test's own vector, which must outlive the probe; the test declares it before
    // the group for that reason.
    std::vector<bool>& log;
};

} // namespace

TEST_F(GuiKit, GroupsStackTheirChildrenInsideTheirPadding) {
    GuiElementVerticalGroup column(GuiFormat(GuiContent{}, nullptr, GuiFormat::defaultPadding, std::nullopt));
    GuiElementLabel::Create(column, GuiFormat("First", &TallLabel, GuiPadding::zero, std::nullopt));
    GuiElementLabel::Create(column, GuiFormat("Second", &TallLabel, GuiPadding::zero, std::nullopt));
    Frame(column);
    // Two labels of 20 and a padding of 1 above and below make 42. The second label starts at 10 +
    // 1 + 20 = 31.
    EXPECT_FLOAT_EQ(lastBounds.height, 42);
    ASSERT_EQ(column.ElementBounds().size(), 2u);
    EXPECT_FLOAT_EQ(column.ElementBounds()[1].y, 10 + 1 + 20);
    EXPECT_FLOAT_EQ(column.ElementBounds()[0].width, 300); // a column's children take its width

    // In a row, a label without alignment takes the rest of the row; a fixed width is exact.
    GuiElementHorizontalGroup row;
    GuiElementLabel::Create(row, "Name");
    GuiElementButton::Create(
        row, GuiFormat("Go", nullptr, GuiFormat::defaultPadding, GuiAlignment::FixedWidth(100)), {});
    // The caption is long on purpose: a fixed width must not grow with the text.
    GuiElementButton::Create(
        row,
        GuiFormat("A rather long caption", nullptr, GuiFormat::defaultPadding, GuiAlignment::FixedWidth(100)),
        {});
    Frame(row);
    const auto& placed = row.ElementBounds();
    // The label takes all 300 units offered and the buttons keep their 100 each, so the row ends
    // 500 units from its start, beyond the width it was given.
    EXPECT_FLOAT_EQ(placed[0].width, 300);
    EXPECT_FLOAT_EQ(placed[1].x, 10 + 300);
    EXPECT_FLOAT_EQ(placed[1].width, 100);
    EXPECT_FLOAT_EQ(placed[2].width, 100);
}

TEST_F(GuiKit, AlignmentsAndIndentsMoveEdgesByTheirRules) {
    struct Case {
        GuiAlignment alignment;
        float in, width, height;
    };
    // A fixed width gives 100 whether 140 or 60 is offered, so it cuts as well as stretches. In
    // the third case 50 is a minimum that lifts 20 to 50, and the zeros set no limit: the height
    // of 7 passes unchanged.
    for (const Case& c :
         {Case{GuiAlignment::FixedWidth(100), 140, 100, 7}, Case{GuiAlignment::FixedWidth(100), 60, 100, 7},
          Case{GuiAlignment({50, 0}, {0, 0}), 20, 50, 7}, Case{GuiAlignment::FixedSize(30, 8), 90, 30, 8}}) {
        EXPECT_FLOAT_EQ(c.alignment.CalculateWidth(c.in), c.width);
        EXPECT_FLOAT_EQ(c.alignment.CalculateHeight(7), c.height);
    }
    GuiPositioning at(0, 0, 200, 100);
    std::vector<float> edges;
    // Going down from 2 to 0 shows that a level replaces the one before it and does not add to it.
    // Each level moves the left edge by 10, and at 0 the full width of 200 is back.
    for (int level : {2, 1, 0}) {
        at.SetIndentLevel(level);
        edges.push_back(at.Position().x);
    }
    EXPECT_EQ(edges, (std::vector<float>{20, 10, 0}));
    EXPECT_FLOAT_EQ(at.Position().width, 200);
}

TEST_F(GuiKit, AButtonReportsItsPressAndAToggleKeepsReportingUntilItsOwnerClearsIt) {
    GuiElementVerticalGroup column(GuiFormat::Box());
    int pressed = 0, changes = 0;
    std::vector<bool> values;
    auto& button = GuiElementButton::Create(column, "Reset", [&] { ++pressed; });
    auto& toggle =
        GuiElementToggle::Create(column, "Wireframe", false, [&](bool on) { values.push_back(on); });
    column.onElementsChanged.Subscribe([&] { ++changes; });
    // Lays the column out once, because Click below needs the rectangles in ElementBounds().
    Frame(column);

    // A button answers through its callback alone: the render result stays false and
    // onElementsChanged is not raised.
    EXPECT_FALSE(Click(column, column.ElementBounds()[0]));
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(changes, 0);

    EXPECT_TRUE(Click(column, column.ElementBounds()[1]));
    EXPECT_TRUE(toggle.Value());
    EXPECT_EQ(values, (std::vector<bool>{true}));
    EXPECT_TRUE(Frame(column)); // still reported, frame after frame
    // The event comes once for each frame that reports a change, not once for each flip: the
    // release frame raised it first and the extra frame again. Clearing valueHasChanged is what
    // ends it.
    EXPECT_EQ(changes, 2);
    toggle.valueHasChanged = false;
    EXPECT_FALSE(Frame(column));
    (void)button;
}

TEST_F(GuiKit, ADisabledElementIsGreyedAndTheNextOneIsNot) {
    std::vector<bool> seen;
    GuiElementVerticalGroup column;
    auto& first = AddTo<Probe>(column, seen);
    AddTo<Probe>(column, seen);
    first.SetEnabled(false);
    Frame(column);
    // The second probe must see false, so the greying has to end with the first element and not
    // spread to its siblings.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(GuiKit, AToolPanelPaintsItsBoxTextsAndControls) {
    GuiElementVerticalGroup panel(
        GuiFormat(GuiContent{"Debug"}, &GuiSkin::Current().box, {22, 6, 6, 6}, std::nullopt));
    GuiElementLabel::Create(panel, "Frame 16.7 ms");
    GuiElementSpacing::CreateDefault(panel);
    auto& row = GuiElementHorizontalGroup::Create(panel);
    GuiElementButton::Create(
        row, GuiFormat("Pause", nullptr, GuiFormat::defaultPadding, GuiAlignment::FixedWidth(90)), {});
    GuiElementButton::Create(
        row, GuiFormat("Step", nullptr, GuiFormat::defaultPadding, GuiAlignment::FixedWidth(90)), {});
    GuiElementToggle::Create(panel, "Show colliders", true, {});
    Frame(panel);
    Frame(panel);
    const Engine::Image image = host.Paint({40, 44, 52, 255});
    // The box's fill differs from the background, and the text is light.
    const auto at = [&](float x, float y) { return image.Pixel(static_cast<int>(x), static_cast<int>(y)); };
    EXPECT_NE(at(lastBounds.x + 3, lastBounds.Top() - 3), (Engine::Rgba8{40, 44, 52, 255}));
    int light = 0;
    // This area covers the start of the title. Counting bright pixels, without comparing them to a
    // stored picture, leaves room for small differences in how glyphs are drawn.
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 60; ++x)
            light += at(static_cast<float>(x), static_cast<float>(y)).r > 200;
    EXPECT_GT(light, 10);
    // The picture is written only when the variable names a folder, so an ordinary run leaves no
    // file behind.
    if (const char* folder = std::getenv("VANTREL_PICTURES"))
        Engine::SavePng(image, std::filesystem::path(folder) / "debug-gui.png");
}

} // namespace Torvane::Gui
