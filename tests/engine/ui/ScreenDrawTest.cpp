#include "SamplePanel.h"
#include "engine/base/Errors.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/text/TextShaper.h"
#include "engine/ui/draw/UiBatcher.h"
#include "engine/ui/draw/UiRenderer.h"
#include "support/HeadlessDevice.h"

#include <cstdlib>
#include <filesystem>

namespace Engine::Testing {

namespace {

using ShopScreen = SamplePanel;

float Distance(Rgba8 a, Rgba8 b) { return glm::length(a.ToVec4() - b.ToVec4()) * 255; }

} // namespace

TEST_F(ShopScreen, UnchangedScreenDoesNoLayoutNoShapingAndNoBatching) {
    Frame();
    Frame();
    static_cast<void>(ui.BuildDrawLists());
    const UiStats settled = ui.Stats();
    const std::size_t shaped = ui.Shaper().ShapeCount();
    const int laidOut = title->LayoutCount();
    for (int i = 0; i < 5; ++i) {
        title->SetText("Hangar"); // bound texts are written every frame
        Frame();
        static_cast<void>(ui.BuildDrawLists());
    }
    EXPECT_EQ(ui.Stats().layoutRebuilds, settled.layoutRebuilds);
    EXPECT_EQ(ui.Stats().meshRebuilds, settled.meshRebuilds);
    EXPECT_EQ(ui.Stats().batchRebuilds, settled.batchRebuilds);
    EXPECT_EQ(ui.Shaper().ShapeCount(), shaped);
    EXPECT_EQ(title->LayoutCount(), laidOut);

    title->SetText("Hangar 2");
    Frame();
    EXPECT_GT(ui.Shaper().ShapeCount(), shaped);
    EXPECT_EQ(title->LayoutCount(), laidOut + 1) << "once for the mesh; the title bar is not laid out";
}

TEST_F(ShopScreen, PicturesAndTextShareDrawCallsWithinAMask) {
    Frame();
    Frame();
    const std::vector<const UiDrawList*> lists = ui.BuildDrawLists();
    ASSERT_EQ(lists.size(), 1u);
    // Outside the list: one run of sprites and glyphs; inside it the cards, clipped; then the footer.
    EXPECT_EQ(ui.Stats().drawCalls, 3);
    int clipped = 0;
    for (const UiBatch& batch : lists[0]->batches)
        clipped += batch.clipped;
    EXPECT_GE(clipped, 1);
}

TEST_F(ShopScreen, DrawsTheSamplePanel) {
    const std::unique_ptr<GraphicsDevice> device = TestSupport::HeadlessDevice(540, 960);
    if (!device)
        GTEST_SKIP() << "this machine cannot draw";
    ui.SetScreenSize(glm::vec2(device->Size()));
    Frame();
    Frame();
    UiRenderer renderer(app, *device);
    device->BeginFrame();
    device->Bind(nullptr);
    device->Clear({0, 0, 0, 1});
    renderer.Draw(ui.BuildDrawLists(), glm::vec2(device->Size()));
    const Engine::Image shot = device->ReadPixels();
    const char* keep = std::getenv("VANTREL_SAMPLE_PNG");
    SavePng(shot, keep ? keep : (std::filesystem::temp_directory_path() / "ui-sample.png").string());
    EXPECT_LE(device->Stats().drawCalls, 4);

    // Rows of the picture run from the top. The title bar is the title colour, the page the panel's.
    EXPECT_LT(Distance(shot.Pixel(20, 10), *ParseColour("title")), 4);
    EXPECT_LT(Distance(shot.Pixel(4, 500), *ParseColour("panel")), 4);
    // The title's letters are white with an ink outline, in the middle of the bar.
    int white = 0, ink = 0;
    for (int x = 200; x < 340; ++x)
        for (int y = 30; y < 70; ++y) {
            white += Distance(shot.Pixel(x, y), *ParseColour("white")) < 30;
            ink += Distance(shot.Pixel(x, y), *ParseColour("ink")) < 40;
        }
    EXPECT_GT(white, 150);
    EXPECT_GT(ink, 50);
    // The footer's first button is green, with a darker lip below its face.
    const Rgba8 face = shot.Pixel(60, 960 - 90), lip = shot.Pixel(60, 960 - 30);
    EXPECT_LT(Distance(face, *ParseColour("buy")), 12);
    EXPECT_LT(lip.g, face.g - 30);
}

} // namespace Engine::Testing
