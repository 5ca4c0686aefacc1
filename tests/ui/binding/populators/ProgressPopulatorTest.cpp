/*
 * Checks how progress nodes drive a filled image and a progress bar: inverted, eased, eased in one
 * direction only, and paired with a number. The tests set a progress, run frames of a chosen
 * length and read the resulting fill. With a smoothing of 0.1, a tenth of the distance is left
 * after each second, and the expected fills follow from that.
 */
#include "engine/ui/graphics/UiImage.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/populators/UiProgressPopulator.h"
#include "ui/binding/text/UiDataStorageNodeProgress.h"
#include "ui/widgets/images/ProgressBarScaler.h"

#include <cmath>

namespace BindingTest {

namespace {

using namespace Torvane::Ui;

// Plain starts at a fill of 0.5, which is neither the 0.75 set later nor the 0.25 expected, so a
// bar that ignores its node is noticed.
constexpr const char* ProgressPanel = R"(nodes:
  Plain: UiDataStorageNodeProgress
  Eased: UiDataStorageNodeProgress
  Rising: UiDataStorageNodeProgress
  Made: { class: UiDataStorageNodeProgressNumber, numberText: Units, lowValue: 100, highValue: 200 }
  Units: UiDataStorageNodeNumberText
objects:
  - name: Plain
    components:
      RectTransform: { sizeDelta: [400, 40] }
      UiImage: { type: filled, fillAmount: 0.5 }
      ProgressBarScaler: {}
      UiProgressPopulator: { progressData: Plain, progressBar: ., filledImage: ., inverted: true }
  - name: Eased
    components:
      RectTransform: { sizeDelta: [400, 40] }
      UiImage: { type: filled, fillAmount: 0 }
      UiProgressPopulator: { progressData: Eased, filledImage: ., smoothing: 0.1 }
  - name: Rising
    components:
      RectTransform: { sizeDelta: [400, 40] }
      UiImage: { type: filled, fillAmount: 0 }
      UiProgressPopulator: { progressData: Rising, filledImage: ., smoothing: 0.1, smoothingDirection: Positive }
  - name: Made
    components:
      RectTransform: { sizeDelta: [400, 40] }
      UiImage: { type: filled }
      UiProgressPopulator: { progressData: Made, filledImage: . }
)";

class Progress : public PanelFixture<> {
protected:
    Progress() {
        folder.Write("panels/progress.yaml", ProgressPanel);
        app.UseContent(folder.root);
        manager = &StartManager();
        panel = LoadPanel(*manager, "uiscene_progress");
        Frame();
    }
    [[nodiscard]] float Fill(const std::string& path) const {
        return Find(path).GetComponent<Engine::UiImage>()->FillAmount();
    }
    /// Frames of `step` seconds, `seconds` long.
    void Run(double seconds, double step) {
        // The count is rounded because a quotient such as 1 / (1.0 / 60) may come out just under
        // the whole number, and cutting it off would lose a frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / step)); ++i)
            app.RunFrame(step);
    }
};

} // namespace

TEST_F(Progress, AnInvertedBarAndItsImageShowTheSameFraction) {
    Node<UiDataStorageNodeProgress>("Plain").SetProgress(0.75f);
    Frame();
    EXPECT_FLOAT_EQ(Find("Plain").GetComponent<ProgressBarScaler>()->Progress(), 0.25f);
    EXPECT_FLOAT_EQ(Fill("Plain"), 0.25f);
}

TEST_F(Progress, SmoothingClosesTheSameShareOfTheDistanceEachSecondAtAnyFrameRate) {
    for (double step : {1.0 / 60, 1.0 / 20}) {
        auto& eased = Node<UiDataStorageNodeProgress>("Eased");
        eased.SetProgress(0);
        Run(2, 1.0 / 60);
        Run(5, 1.0 / 60); // settle at 0
        eased.SetProgress(1);
        Run(1, step);
        // One frame keeps about 0.962 of the distance at 60 per second and about 0.891 at 20; over
        // the whole second both come to 0.1, hence 0.9.
        EXPECT_NEAR(Fill("Eased"), 0.9f, 0.01) << step;
        eased.SetProgress(0);
        // Thirty seconds leave nothing measurable of the distance, so the second step length
        // starts from 0 as the first did.
        Run(30, 1.0 / 60);
    }
}

TEST_F(Progress, PositiveSmoothingEasesRisesAndJumpsOnFalls) {
    auto& rising = Node<UiDataStorageNodeProgress>("Rising");
    rising.SetProgress(1);
    Run(0.5, 1.0 / 60);
    // Half a second leaves 0.1 to the power 0.5, about 0.316, so the fill is near 0.684.
    const float halfway = Fill("Rising");
    EXPECT_GT(halfway, 0.6f);
    EXPECT_LT(halfway, 0.75f);
    rising.SetProgress(0.2f);
    Frame();
    // A single eased frame would still read about 0.67.
    EXPECT_FLOAT_EQ(Fill("Rising"), 0.2f);
}

TEST_F(Progress, AProgressNumberWritesItsNumberEachTimeTheBarReadsIt) {
    Node<UiDataStorageNodeProgress>("Made").SetProgress(0.25f);
    Frame();
    EXPECT_FLOAT_EQ(Fill("Made"), 0.25f);
    // The test writes only Made. The number follows from its range: 100 + 0.25 × (200 - 100) =
    // 125.
    EXPECT_DOUBLE_EQ(Node<UiDataStorageNodeNumberText>("Units").Number(), 125);
}

} // namespace BindingTest
