// A cut-scene drawn as the player sees it, half-way in: the bars have slid onto the screen, the shade
// has darkened the picture by half, and the caption is typed in white over it. The picture is kept
// (VANTREL_CUTSCENE_PNG names the file) to be looked at.

#include "engine/base/Errors.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/draw/UiRenderer.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"
#include "support/HeadlessDevice.h"
#include "ui/widgets/timeline/TimelineClips.h"

#include <cstdlib>
#include <filesystem>

namespace TimelineTest {
namespace {

using namespace Torvane::Timeline;

// Lends the test two layout helpers. The images it lays out are flat colours, so that a pixel read
// back can be worked out by hand.
class CutscenePicture : public Engine::Testing::UiFixture {
protected:
    /// A full-width strip along the top (`top`) or bottom edge.
    Engine::RectTransform& Bar(const char* name, Engine::RectTransform& parent, bool top) {
        // Both vertical anchors lie on one edge, so the 240 of the size delta is the bar's height,
        // while the horizontal anchors span the parent and a width delta of 0 means exactly its
        // width. The pivot on the same edge makes the bar reach inwards from it.
        Engine::RectTransform& bar = AddRect(name, &parent);
        bar.SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
        bar.SetPivot({0.5f, top ? 1.0f : 0.0f});
        bar.SetSizeDelta({0, 240});
        bar.GetSceneObject().AddComponent<Engine::UiImage>().SetColour({0, 0, 0, 1});
        return bar;
    }
    // Gives the same rect back, so that a call can be chained onto it.
    static Engine::RectTransform& Fill(Engine::RectTransform& rect) {
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        return rect;
    }
};

TEST_F(CutscenePicture, HalfWayInTheBarsStandTheShadeHalvesThePictureAndTheCaptionShows) {
    const std::unique_ptr<Engine::GraphicsDevice> device = TestSupport::HeadlessDevice(540, 960);
    if (!device)
        GTEST_SKIP() << "this machine cannot draw";
    // The interface is laid out at the device's own size, so the rows and columns sampled below
    // are pixels of the picture.
    ui.SetScreenSize(glm::vec2(device->Size()));

    // The base's grass behind it all.
    Fill(AddRect("Grass"))
        .GetSceneObject()
        .AddComponent<Engine::UiImage>()
        .SetColour({0.55f, 0.78f, 0.34f, 1});
    Engine::SceneObject& intro = Engine::SceneObject::Create("Intro");
    auto& director = intro.AddComponent<TimelineDirector>();
    // Shade, bars and caption are made after the grass and in this order, back to front: the shade
    // has to darken the grass but leave the caption white.
    Engine::RectTransform& shade = Fill(AddRect("Shade"));
    shade.GetSceneObject().AddComponent<Engine::UiImage>();
    Engine::RectTransform& bars = Fill(AddRect("Bars"));
    Engine::RectTransform& topBar = Bar("Top", bars, true);
    Bar("Bottom", bars, false);
    (void)topBar;
    Engine::RectTransform& caption = AddRect("Caption", nullptr, {900, 200});
    auto& label = caption.GetSceneObject().AddComponent<Engine::TextLabel>();
    label.SetFontSize(72);
    label.SetAlignment(Engine::TextAnchor::MiddleCentre);
    // Starts out transparent, so white pixels can appear only if the caption's clip raises the
    // alpha.
    label.SetColour({1, 1, 1, 0});
    // The names join two sides: a clip below carries the same name in its exposedName and reaches
    // its object through the director.
    director.SetBinding("shade", &shade.GetSceneObject());
    director.SetBinding("bars", &bars.GetSceneObject());
    director.SetBinding("caption", &caption.GetSceneObject());

    // The unnamed pointer only carries the type T, as a lambda's template argument is awkward to
    // spell at the call. It is null and is not read.
    const auto clip = [&intro]<typename T>(T*, double start, double duration) -> T& {
        Engine::SceneObject& object = Engine::SceneObject::Create("Clip");
        object.GetTransform().SetParent(&intro.GetTransform());
        T& made = object.AddComponent<T>();
        made.start = start;
        made.duration = duration;
        return made;
    };
    // The shade goes from clear to black over 4 s, so at 2 s its alpha is 0.5.
    auto& fade = clip(static_cast<FadeToBlackPlayableAsset*>(nullptr), 0, 4);
    fade.fadeUi.exposedName = "shade";
    fade.sourceColor = {0, 0, 0, 0};
    fade.destinationColor = {0, 0, 0, 1};
    auto& slide = clip(static_cast<CutsceneBarsPlayableAsset*>(nullptr), 0, 4);
    slide.barsRoot.exposedName = "bars";
    auto& words = clip(static_cast<FadeTypewritePlayableAsset*>(nullptr), 0, 4);
    words.textUi.exposedName = "caption";
    // At 0.05 s a letter the seven characters take 0.35 s, and the fade in takes 0.2 s. The wait
    // of 3 s keeps the caption at full alpha when the picture is taken at 2 s.
    words.parameters = {0.05f, 0.2f, 3.0f, 0.2f, 1.0f};
    words.SetLocalisedText("Day one");

    director.Play();
    // Two seconds are 120 frames of 1/60 s; the limit of 200 ends the loop if the director stands
    // still.
    for (int frame = 0; frame < 200 && director.Time() < 2.0; ++frame)
        Frame();
    Frame();
    Engine::UiRenderer renderer(app, *device);
    device->BeginFrame();
    device->Bind(nullptr);
    // Magenta is no colour of the scene, so ground left undrawn would stand out: at the grass
    // sample it would read red 255 and green 0.
    device->Clear({1, 0, 1, 1});
    renderer.Draw(ui.BuildDrawLists(), glm::vec2(device->Size()));
    const Engine::Image shot = device->ReadPixels();
    const char* keep = std::getenv("VANTREL_CUTSCENE_PNG");
    Engine::SavePng(shot, keep ? keep : (std::filesystem::temp_directory_path() / "cutscene.png").string());

    // Rows run from the top. The bars are black, the grass between them half as bright.
    for (const int row : {20, 940})
        EXPECT_LT(shot.Pixel(270, row).g, 10) << row;
    const Engine::Rgba8 grass = shot.Pixel(40, 300);
    // Black at half alpha leaves half of the grass: 198.9 / 2 = 99.5 green and 140.3 / 2 = 70.1
    // red. The margin of 12 takes in the frame or so past half-way.
    EXPECT_NEAR(grass.g, 0.78 * 255 / 2, 12);
    EXPECT_NEAR(grass.r, 0.55 * 255 / 2, 12);
    // The area is 300 x 100 pixels around the centre (270, 480). Both channels must pass 200,
    // which shaded grass with green near 99 does not.
    int white = 0;
    for (int x = 120; x < 420; ++x)
        for (int y = 430; y < 530; ++y)
            white += shot.Pixel(x, y).r > 200 && shot.Pixel(x, y).g > 200;
    EXPECT_GT(white, 200) << "the caption is written over the middle";
}

} // namespace
} // namespace TimelineTest
