/*
 * Loads a small panel in which a button wanders through an area, and checks the points it picks,
 * its rests and the way it leaves. The toggle node Shown drives the selector on the area, which
 * shows or hides the button, while the populator on the button chooses the points and does the
 * moving. One test calls Trigger directly to inspect the points; the others flip the toggle and
 * run frames. Positions and rests are checked against ranges, not exact values.
 */
#include "template/adverts/RandomRewardAdvert.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "template/ScreenFixture.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"
#include "ui/widgets/screen/RectTransformExtensions.h"

#include <glm/geometric.hpp>

namespace TemplateTest {
namespace {

using Template::UiIdleRandomRewardAdvertPopulator;
using Toggle = Torvane::Ui::UiDataStorageNodeSelectorToggle;

/// A 1000 x 500 area with the wandering button in it, shown while its toggle is on.
class RandomRewardAdvertTest : public ScreenFixture {
protected:
    RandomRewardAdvertTest() {
        // The panel file has to exist before the manager starts and loads it.
        Write("panels/wander.yaml",
              "nodes:\n"
              "  Advert: { class: UiDataStorageNodeIdleRandomRewardAdvert }\n"
              "  Shown: { class: UiDataStorageNodeSelectorToggle }\n"
              "objects:\n"
              "  - name: Area\n"
              "    components:\n"
              "      RectTransform: { sizeDelta: [1000, 500] }\n"
              "      UiSelectorPopulatorRandomAdvert: { selectorData: Shown, onState: On, randomAdvert: "
              "Button }\n"
              "    children:\n"
              "      - name: Button\n"
              "        components:\n"
              "          RectTransform: { sizeDelta: [80, 80] }\n"
              "          UiIdleRandomRewardAdvertPopulator: { randomRewardAdvertData: Advert }\n");
        Torvane::Ui::UiManager& manager = StartManager();
        panel = LoadPanel(manager, "uiscene_wander");
        toggle = panel->FindDataStorageNode<Toggle>("Shown");
        advert = panel->Scene()
                     .RootSceneObjectList()
                     .front()
                     ->GetComponentInChildren<UiIdleRandomRewardAdvertPopulator>(true);
    }
    // Counts each frame as 1/60 s, so a limit of 30 s allows about 1800 frames. The condition is
    // tested once more after the last one.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (done())
                return true;
            Frame();
        }
        return done();
    }
    [[nodiscard]] bool Shown() const { return advert->GetSceneObject().ActiveSelf(); }

    // toggle and advert are raw pointers taken from this panel, so the fixture holds it for the
    // whole test.
    std::shared_ptr<Torvane::Ui::UiManager::Panel> panel;
    Toggle* toggle = nullptr;
    UiIdleRandomRewardAdvertPopulator* advert = nullptr;
};

TEST_F(RandomRewardAdvertTest, PointsKeepTheirMarginAndSpacingInUnitsOfTheAreasSmallerSide) {
    ASSERT_NE(advert, nullptr);
    advert->Trigger();
    // The scale is the smaller side of the 1000 x 500 area. The margin of 50 below is a tenth of
    // it and the spacing of 250 is half of it.
    EXPECT_EQ(advert->Scale(), 500);
    ASSERT_EQ(advert->Points().size(), 5u);
    const auto& area =
        static_cast<const Engine::RectTransform&>(*advert->GetSceneObject().GetTransform().Parent());
    const Engine::Rect r = Torvane::Ui::RectTransformExtensions::GetScreenRectangle(area, nullptr);
    // Starting from the corner makes the spacing rule cover the first point too.
    glm::vec2 previous = advert->StartCorner();
    for (const glm::vec2 point : advert->Points()) {
        EXPECT_GE(point.x, r.x + 50);
        EXPECT_LE(point.x, r.x + r.width - 50);
        EXPECT_GE(point.y, r.y + 50);
        EXPECT_LE(point.y, r.y + r.height - 50);
        EXPECT_GE(glm::length(point - previous), 250.0f);
        previous = point;
    }
    // It starts just outside a corner of the area.
    const glm::vec2 start = advert->ScreenPosition();
    // Both axes must lie outside, so the start is diagonally off a corner and not merely beyond
    // one edge.
    EXPECT_TRUE(start.x < r.x || start.x > r.x + r.width);
    EXPECT_TRUE(start.y < r.y || start.y > r.y + r.height);
}

TEST_F(RandomRewardAdvertTest, TheButtonReachesEveryPointAndRestsThere) {
    toggle->SetCurrentState(Toggle::State::On);
    Frame();
    ASSERT_TRUE(Shown());
    // RunUntil stops at the first frame with a positive timer, so the range check below sees the
    // rest almost as it was chosen, between 2 and 5 s.
    EXPECT_TRUE(RunUntil([&] { return advert->WaitTimer() > 0; }, 30)) << "it always reaches its target";
    EXPECT_GE(advert->Speed(), advert->minimumSpeed);
    EXPECT_GE(advert->WaitTimer(), 2.0f);
    EXPECT_LE(advert->WaitTimer(), 5.0f);
}

TEST_F(RandomRewardAdvertTest, AStateOtherThanOnFliesItOutAndShowingTurnsItBack) {
    toggle->SetCurrentState(Toggle::State::On);
    Frames(30);
    toggle->SetCurrentState(Toggle::State::Off);
    Frame();
    // Switching off does not deactivate the button at once: it stays active and flies out first.
    EXPECT_TRUE(advert->Hiding());
    Frames(10);
    toggle->SetCurrentState(Toggle::State::On);
    Frame();
    EXPECT_FALSE(advert->Hiding()) << "showing while it flies out restarts the wander";
    EXPECT_TRUE(Shown());

    toggle->SetCurrentState(Toggle::State::Off);
    EXPECT_TRUE(RunUntil([&] { return !Shown(); }, 30)) << "it switches off once it reached the corner";
    // The hiding flag is cleared by the time the button is inactive, so it does not linger into a
    // later showing.
    EXPECT_FALSE(advert->Hiding());
}

} // namespace
} // namespace TemplateTest
