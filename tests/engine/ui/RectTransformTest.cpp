/*
 * Checks how anchors, pivots, offsets and sizes turn into world corners, and how screen points map
 * back into rectangles. The parameterised tests build the canvas for several screen sizes, while
 * the plain ones use the fixture's 1080 x 1920, where one layout unit is one pixel. Every test
 * runs a frame first so that the canvas has its scale and size, then adds rectangles and reads
 * them without another frame. Geometry must therefore be current straight after a setter.
 */
#include "UiFixture.h"
#include "engine/ui/core/RectTransformUtility.h"

namespace Engine::Testing {

namespace {

struct ScreenCase {
    const char* name;
    glm::vec2 screen;
    float scale;      // pixels per layout unit, matching the width of 1080
    float unitHeight; // the canvas's height in layout units
    friend void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }
};

class RectOnScreens : public UiFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // GetParam is static and set before the fixture is built, so the screen size reaches UiFixture
    // before it creates the canvas.
    RectOnScreens() : UiFixture(GetParam().screen) {}
};

// Index 0 is the lower left corner and index 2 the upper right, as the expectations below rely on;
// depth is dropped.
glm::vec2 Corner(const RectTransform& rect, int index) { return glm::vec2(rect.GetWorldCorners()[index]); }

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

using RectTransforms = UiFixture;

} // namespace

TEST_P(RectOnScreens, AnchorsPlaceRectanglesInScreenPixelsFromTheLowerLeft) {
    const ScreenCase& c = GetParam();
    Frame();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale);
    // The width fixes the scale, so the height in units varies: the tablet's 1920 pixels at 1440 /
    // 1080 give 1440 units.
    EXPECT_NEAR(CanvasRect().GetRect().height, c.unitHeight, 1e-2f);
    ExpectNear(Corner(CanvasRect(), 0), {0, 0});
    ExpectNear(Corner(CanvasRect(), 2), c.screen);

    // A 200 x 120 badge in the top-right corner, 24 units in from both edges.
    RectTransform& badge = AddRect("Badge", nullptr, {200, 120});
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetPivot({1, 1});
    badge.SetAnchoredPosition({-24, -24});
    // Anchors and pivot share the corner, so the anchored position is the inset itself. On the 540
    // x 960 screen 24 units are 12 pixels, which puts this corner at (528, 948).
    ExpectNear(Corner(badge, 2), c.screen - glm::vec2(24) * c.scale);
    ExpectNear(Corner(badge, 0), c.screen - glm::vec2(224, 144) * c.scale);

    // A bar stretched along the bottom with 24-unit margins and 120 units high.
    RectTransform& bar = AddRect("Bar");
    bar.SetAnchors({0, 0}, {1, 0});
    bar.SetPivot({0.5f, 0});
    bar.SetOffsetMin({24, 24});
    // Both anchors lie on the bottom edge, so the two y offsets are measured from it: 144 - 24
    // gives the height of 120.
    bar.SetOffsetMax({-24, 144});
    ExpectNear(Corner(bar, 0), glm::vec2(24) * c.scale);
    ExpectNear(Corner(bar, 2), glm::vec2(c.screen.x - 24 * c.scale, 144 * c.scale));
    EXPECT_NEAR(bar.GetRect().width, 1080 - 48, 1e-3f);

    // A centred panel stretched to half the height keeps its offsets when the parent grows.
    RectTransform& panel = AddRect("Panel");
    panel.SetAnchors({0, 0.25f}, {1, 0.75f});
    // The size delta is added to the span between the anchors, so -48 narrows the panel by 24
    // units a side and 0 leaves exactly half the height.
    panel.SetSizeDelta({-48, 0});
    EXPECT_NEAR(panel.GetRect().height, c.unitHeight / 2, 1e-2f);
    ExpectNear(Corner(panel, 0), glm::vec2(24 * c.scale, c.screen.y / 4));
}

INSTANTIATE_TEST_SUITE_P(Screens, RectOnScreens,
                         ::testing::Values(ScreenCase{"Tall_9x21", {1080, 2520}, 1.0f, 2520},
                                           ScreenCase{"Portrait_9x16", {1080, 1920}, 1.0f, 1920},
                                           ScreenCase{"Tablet_3x4", {1440, 1920}, 1440.0f / 1080, 1440},
                                           ScreenCase{"SmallPhone", {540, 960}, 0.5f, 1920}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectTransforms, OffsetsAndSizeDeltaAreTwoViewsOfOneRectangle) {
    Frame();
    RectTransform& rect = AddRect("Rect");
    rect.SetAnchors({0.2f, 0.1f}, {0.8f, 0.3f});
    // An off-centre pivot, different on each axis, makes the offsets come out wrong if the pivot
    // is weighted wrongly.
    rect.SetPivot({0.25f, 0.75f});
    rect.SetOffsetMin({10, 20});
    // Writing the upper offset must leave the lower one alone, which reading both back checks.
    rect.SetOffsetMax({-30, -40});
    EXPECT_FLOAT_EQ(rect.OffsetMin().x, 10);
    EXPECT_FLOAT_EQ(rect.OffsetMin().y, 20);
    EXPECT_FLOAT_EQ(rect.OffsetMax().x, -30);
    EXPECT_FLOAT_EQ(rect.OffsetMax().y, -40);
    // The anchors span 648 x 384 units; the offsets take 10 + 30 and 20 + 40 from that, leaving
    // 608 x 324.
    EXPECT_FLOAT_EQ(rect.GetRect().width, 1080 * 0.6f - 40);
    EXPECT_FLOAT_EQ(rect.GetRect().height, 1920 * 0.2f - 60);
    // The world corners follow the offsets from the anchors.
    EXPECT_NEAR(rect.GetWorldCorners()[0].x, 1080 * 0.2f + 10, 1e-3f);
    EXPECT_NEAR(rect.GetWorldCorners()[2].y, 1920 * 0.3f - 40, 1e-3f);
}

TEST_F(RectTransforms, WritingTheLocalPositionMovesTheAnchoredPosition) {
    Frame();
    RectTransform& rect = AddRect("Rect");
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetLocalPosition({-440, -860, 0}); // the canvas's pivot is its centre
    // The centre is at (540, 960), so -440 and -860 from it lie 100 units from the left and bottom
    // edges, where the anchors are.
    EXPECT_NEAR(rect.AnchoredPosition().x, 100, 1e-3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 100, 1e-3f);
    rect.SetPosition({300, 400, 0}); // world units are screen pixels on an overlay
    EXPECT_NEAR(rect.AnchoredPosition().x, 300, 1e-3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 400, 1e-3f);
}

TEST_F(RectTransforms, ScreenPointsMapIntoRectangles) {
    Frame();
    RectTransform& rect = AddRect("Rect", nullptr, {200, 100});
    rect.SetAnchoredPosition({-240, 0});
    const glm::vec2 centre(540 - 240, 960);
    // The rectangle reaches 100 units sideways and 50 up and down from its centre, so 99 and 49
    // are just inside and 101 just outside.
    EXPECT_TRUE(
        RectTransformUtility::RectangleContainsScreenPoint(rect, centre + glm::vec2(99, 49), nullptr));
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(rect, centre + glm::vec2(101, 0), nullptr));
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, centre + glm::vec2(10, -20), nullptr);
    ASSERT_TRUE(local);
    // Local points are measured from the pivot, here the centre, so the screen offset comes back
    // unchanged at scale 1.
    EXPECT_NEAR(local->x, 10, 1e-3f);
    EXPECT_NEAR(local->y, -20, 1e-3f);
    const Rect onScreen = RectTransformUtility::ScreenRect(rect, nullptr);
    EXPECT_NEAR(onScreen.x, centre.x - 100, 1e-3f);
    EXPECT_NEAR(onScreen.height, 100, 1e-3f);
}

} // namespace Engine::Testing
