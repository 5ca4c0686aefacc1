/*
 * Draws a settings sheet without a window at three screen shapes, saves the pictures as PNG files
 * and checks two pixels in each. The nodes are set once and keep their state from picture to
 * picture; only the screen size changes, and each drawing makes its own graphics device. Where no
 * device can be made, the test is skipped instead of failing.
 */
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/draw/UiRenderer.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/nodes/UiAnimatePopulators.h"
#include "ui/binding/nodes/UiDataStorageNodeToggle.h"
#include "ui/binding/text/UiDataStorageNodeProgress.h"

#include <filesystem>

namespace BindingTest {

namespace {

using namespace Torvane::Ui;

// A settings sheet: a ticked toggle, a volume slider, two progress bars (the second inverted) and a
// shade that an animate node fades in over the lower half.
constexpr const char* SheetPanel = R"(nodes:
  Music: UiDataStorageNodeToggle
  Volume: { class: UiDataStorageNodeSlider, minimumValue: 0, maximumValue: 10 }
  Made: UiDataStorageNodeProgress
  Left: UiDataStorageNodeProgress
  Shade: UiDataStorageNodeAnimate
objects:
  - name: Sheet
    components:
      RectTransform: { anchorMin: [0.05, 0.3], anchorMax: [0.95, 0.9], sizeDelta: [0, 0] }
      UiImage: { colour: "#F4F1EA" }
    children:
      - name: Music
        components:
          RectTransform: { anchorMin: [0.5, 1], anchorMax: [0.5, 1], anchoredPosition: [0, -160], sizeDelta: [160, 160] }
          UiImage: { colour: "#CBD5E1" }
          Toggle: { graphic: Tick, isOn: false }
          UiTogglePopulator: { toggleData: Music }
        children:
          - name: Tick
            components:
              RectTransform: { anchorMin: [0.2, 0.2], anchorMax: [0.8, 0.8], sizeDelta: [0, 0] }
              UiImage: { colour: "#43BF4D", raycastTarget: false }
      - name: Volume
        components:
          RectTransform: { anchorMin: [0.1, 1], anchorMax: [0.9, 1], anchoredPosition: [0, -380], sizeDelta: [0, 60] }
          UiImage: { colour: "#CBD5E1" }
          Slider: { fillRect: Fill, minValue: 0, maxValue: 1, value: 0 }
          UiSliderPopulator: { sliderData: Volume }
        children:
          - name: Fill
            components:
              RectTransform: { anchorMin: [0, 0], anchorMax: [0, 1], sizeDelta: [0, 0] }
              UiImage: { colour: "#2F6FD0", raycastTarget: false }
      - name: Made
        components:
          RectTransform: { anchorMin: [0.1, 1], anchorMax: [0.9, 1], anchoredPosition: [0, -560], sizeDelta: [0, 60] }
          UiImage: { sprite: bar, colour: "#FF9F1C", type: filled, fillMethod: horizontal, fillAmount: 0 }
          UiProgressPopulator: { progressData: Made, filledImage: . }
      - name: Left
        components:
          RectTransform: { anchorMin: [0.1, 1], anchorMax: [0.9, 1], anchoredPosition: [0, -700], sizeDelta: [0, 60] }
          UiImage: { sprite: bar, colour: "#B05CF0", type: filled, fillMethod: horizontal, fillAmount: 0 }
          UiProgressPopulator: { progressData: Left, filledImage: ., inverted: true }
  - name: Shade
    components:
      RectTransform: { anchorMin: [0, 0], anchorMax: [1, 0.5], sizeDelta: [0, 0] }
      UiImage: { colour: "#101820", raycastTarget: false }
      UiAnimatePopulatorAlpha: { animationData: Shade, canvasRenderer: ., curve: { keys: [[0, 0], [1, 0.8]], tangents: Linear } }
)";

// Sheet and Shade are placed by fractions of the screen with no added size, so the same relative
// sample points hold for all three shapes. Sheet spans 5 to 95 percent across and 30 to 90 percent
// up. Shade covers the lower half and, as the later object, lies over the sheet.
class ControlsPicture : public PanelFixture<> {
protected:
    // The sprite must be written before the content is used, because both progress bars name it.
    // Being white, it leaves the image's own colour as the colour seen.
    ControlsPicture() {
        folder.Write("panels/sheet.yaml", SheetPanel);
        // A plain white bar to fill.
        folder.Write(
            "sprites/bar.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="16"><rect width="64" height="16" fill="#FFFFFF"/></svg>)");
        app.UseContent(folder.root);
        manager = &StartManager();
        panel = LoadPanel(*manager, "uiscene_sheet");
        Frame();
    }
    /// Draws the screen at `size` into screens/`name`.png; null when this machine cannot draw.
    std::optional<Engine::Image> Draw(glm::ivec2 size, const std::string& name) {
        Engine::GraphicsOptions options;
        options.width = size.x;
        options.height = size.y;
        options.headless = true;
        options.vsync = false;
        std::unique_ptr<Engine::GraphicsDevice> device;
        // Only IoError is taken to mean that this machine cannot draw; another exception passes
        // through and fails the test. Null goes back to the caller because GTEST_SKIP returns from
        // the function it stands in, so it belongs in the test body.
        try {
            device = std::make_unique<Engine::GraphicsDevice>(options);
        } catch (const Engine::IoError&) {
            return std::nullopt;
        }
        Engine::UiSystem& ui = Engine::UiSystem::Of(app);
        // The UI and the renderer both get the device's size, so layout and drawing agree. The
        // frames that follow let the layout settle at the new size before the draw lists are
        // built.
        ui.SetScreenSize(glm::vec2(device->Size()));
        Frames(2);
        Engine::UiRenderer renderer(app, *device);
        device->BeginFrame();
        device->Bind(nullptr);
        // In bytes this is about 140, 199, 87. Its red is under the test's limit for paper and its
        // green over the limit for shade, so bare background fails both checks.
        device->Clear({0.55f, 0.78f, 0.34f, 1});
        renderer.Draw(ui.BuildDrawLists(), glm::vec2(device->Size()));
        Engine::Image image = device->ReadPixels();
        // The folder is relative to the working directory. The picture is saved before the test
        // checks it, so it can be looked at when a check fails.
        const std::filesystem::path folderOut = "screens";
        std::filesystem::create_directories(folderOut);
        Engine::SavePng(image, folderOut / ("controls-" + name + ".png"));
        return image;
    }
};

} // namespace

TEST_F(ControlsPicture, TheSheetShowsItsNodesAtEveryScreenShape) {
    // The toggle, slider and bars are set for the saved picture; the checks read only the paper
    // and the shade. Left is inverted, so the same 0.6 shows there as 0.4.
    Node<UiDataStorageNodeToggle>("Music").ticked.SetValue(true);
    Node<UiDataStorageNodeSlider>("Volume").value.SetValue(7);
    Node<UiDataStorageNodeProgress>("Made").SetProgress(0.6f);
    Node<UiDataStorageNodeProgress>("Left").SetProgress(0.6f);
    auto& shade = Node<UiDataStorageNodeAnimate>("Shade");
    shade.SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    Frames(30); // half the fade
    // End takes the shade to the curve's last key, alpha 0.8, without waiting for the rest of the
    // fade. Halfway along the linear curve it would be only 0.4.
    shade.SetAnimateState(UiDataStorageNodeAnimate::State::End);
    Frames(2);

    struct Shape {
        const char* name;
        glm::ivec2 size;
    };
    for (const Shape shape :
         {Shape{"9x21", {360, 840}}, Shape{"9x16", {360, 640}}, Shape{"3x4", {480, 640}}}) {
        const std::optional<Engine::Image> image = Draw(shape.size, shape.name);
        // The skip leaves the whole test, not just this shape.
        if (!image)
            GTEST_SKIP() << "no graphics device here";
        // The sheet covers the screen above the shade, over the green behind it.
        const Engine::Rgba8 paper = image->Pixel(shape.size.x * 8 / 100, shape.size.y / 4); // beside the bars
        // At 360 wide the sample is at x = 28, between the sheet's edge at 18 and the bars, which
        // start at about 50. A quarter down is within the sheet, which runs from 10 to 70 percent
        // down, and above the shade. The paper's red is 244.
        EXPECT_GT(paper.r, 200) << shape.name;
        // Seven eighths down is below the sheet, where the shade lies over the green. Blending the
        // byte values directly gives 0.2 × 199 + 0.8 × 24, about 59; at half the fade it would be
        // about 129 and fail.
        EXPECT_LT(image->Pixel(shape.size.x / 2, shape.size.y * 7 / 8).g, 100) << shape.name; // shaded
    }
}

} // namespace BindingTest
