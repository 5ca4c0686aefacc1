// The tutorial's mask as the player sees it, drawn with the game's own sprites: the hole over a
// rounded button shows the button and nothing of the light card behind its corners.

#include "engine/render/GraphicsDevice.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/draw/UiRenderer.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/tutorial/TutorialActions.h"
#include "game/tutorial/TutorialFixture.h"
#include "game/tutorial/UIBlocker.h"
#include "support/HeadlessDevice.h"

#include <filesystem>
#include <optional>

namespace TutorialTest {

namespace {

using namespace Game::Tutorial;

// Over the white card this leaves about 121, 129 and 139 when blended on the stored values, a sum
// near 388 against 765 for bare white. The limits in the test rest on that gap.
constexpr Engine::Colour MaskColour{0.043f, 0.102f, 0.169f, 0.55f};

// The constructor builds the scene with the mask still hidden, the test then runs a focus action
// on the button, and Draw lays out and renders the result for its pixels to be read.
class TutorialMaskPicture : public Engine::Testing::UiFixture {
protected:
    // Laid out on the screen it is drawn on.
    TutorialMaskPicture() : UiFixture({540, 960}) {
        app.UseContent(std::filesystem::path(VANTREL_SOURCE_DIR) / "content");
        // This flag is static, so a value left by an earlier test would carry over into this one.
        TutorialController::active = false;
        scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
        Frame();
        Image(AddRect("Card", nullptr, {0, 0}), "", Engine::Colour{1, 1, 1, 1})
            .GetRectTransform()
            ->SetAnchors({0, 0}, {1, 1});
        // On this screen a canvas unit is half a pixel: x 300 to 660 becomes 150 to 330. Height
        // counts from the bottom, so y 900 to 1060 becomes 450 to 530, which is 510 to 430 counted
        // from the top as the pixels are.
        button = &AddRect("Button", nullptr, {360, 160});
        button->SetAnchors({0, 0}, {0, 0});
        button->SetPivot({0, 0});
        button->SetAnchoredPosition({300, 900});
        Image(*button, "button", Engine::Colour{0.263f, 0.749f, 0.302f, 1}, true);

        Engine::SceneObject& root = Engine::SceneObject::Create("Tutorial");
        controller = &root.AddComponent<TutorialController>();
        Engine::RectTransform& mask = AddRect("Blocker", nullptr, {0, 0});
        blocker = &mask.GetSceneObject().AddComponent<UIBlocker>();
        for (const char* piece : {"Below", "Above", "Left", "Right"})
            blocker->blockers.emplace_back(
                Image(AddRect(piece, &mask, {0, 0}), "", MaskColour).GetRectTransform());
        Engine::UiImage& rim = Image(AddRect("Rim", &mask, {0, 0}), "tutorial_hole", MaskColour, true);
        // With its centre filled, the rim would lay the mask colour over the button in the hole as
        // well.
        rim.SetFillCentre(false);
        rim.SetRaycastTarget(false);
        blocker->rim = rim.GetRectTransform();
        blocker->hand = &AddRect("Hand", &mask, {10, 10});
        // The mask starts hidden, so the dimmed card in the picture also proves that focusing on
        // the button brought it up.
        mask.GetSceneObject().SetActive(false);
        controller->uiBlocker = blocker;
        controller->Setup(game);
    }

    // The sprite name is read through its pointer and must not be null; an empty one leaves the
    // image without a sprite, as a plain rectangle of its colour.
    Engine::UiImage& Image(Engine::RectTransform& rect, const char* sprite, Engine::Colour colour,
                           bool sliced = false) {
        auto& image = rect.GetSceneObject().AddComponent<Engine::UiImage>();
        if (*sprite)
            image.SetSprite(sprite);
        if (sliced)
            image.SetImageType(Engine::UiImage::ImageType::Sliced);
        image.SetColour(colour);
        return image;
    }

    /// The screen at 540 x 960, when the machine can draw.
    std::optional<Engine::Image> Draw() {
        const std::unique_ptr<Engine::GraphicsDevice> device = TestSupport::HeadlessDevice(540, 960);
        if (!device)
            return std::nullopt;
        // The focus action has just changed the scene, and this frame lets the layout follow
        // before the draw lists are built.
        Frame();
        Engine::UiRenderer renderer(app, *device);
        device->BeginFrame();
        device->Bind(nullptr);
        device->Clear({0, 0, 0, 1});
        renderer.Draw(ui.BuildDrawLists(), glm::vec2(device->Size()));
        Engine::Image image = device->ReadPixels();
        std::filesystem::create_directories("screens");
        // Saved before any pixel is checked, so the picture is there to look at when an
        // expectation fails.
        Engine::SavePng(image, "screens/tutorial-mask.png");
        return image;
    }

    // Runs from 0 to 765, summed as int so that bright pixels do not wrap at 255.
    static int Brightness(Engine::Rgba8 pixel) { return pixel.r + pixel.g + pixel.b; }

    FakeGame game;
    TutorialController* controller = nullptr;
    UIBlocker* blocker = nullptr;
    Engine::RectTransform* button = nullptr;
};

} // namespace

TEST_F(TutorialMaskPicture, TheHoleShowsTheRoundedButtonAndNoSquareOfTheCardBehindIt) {
    game.tagged["Buy"] = button;
    auto& focus = Engine::DataAsset::Create<TutorialActionFocusOnButtonByTag>();
    focus.buttonTag = "Buy";
    focus.Execute(*controller);
    const std::optional<Engine::Image> image = Draw();
    if (!image)
        GTEST_SKIP() << "this machine cannot draw";
    // The button spans pixels 150 to 330 across and 430 to 510 down; the card is white.
    const int masked = Brightness(image->Pixel(60, 200));
    EXPECT_LT(masked, 450) << "the mask dims the card";
    // Each point lies one pixel inside a corner of the button's rectangle, where the rounded
    // sprite leaves the card uncovered. Bare card there would read about 765, far beyond the 45
    // allowed around the masked value.
    for (const auto& [x, y] :
         {std::pair{151, 431}, std::pair{328, 431}, std::pair{151, 508}, std::pair{328, 508}})
        EXPECT_NEAR(Brightness(image->Pixel(x, y)), masked, 45) << "the corner at " << x << ", " << y;
    // The button's green of 0.749 is about 191, and under the mask it would fall to about 100,
    // below the limit of 150.
    const Engine::Rgba8 face = image->Pixel(240, 440);
    EXPECT_GT(face.g, 150) << "the button itself is not dimmed";
    EXPECT_GT(face.g, face.r + 60);
    // Two pixels below the button's top edge and midway along it, clear of the corners. A rim
    // reaching in here would take about 90 off the green, more than the 40 left for the sprite's
    // own shading.
    const Engine::Rgba8 edge = image->Pixel(240, 432);
    EXPECT_GT(edge.g, face.g - 40) << "the rim stays off the button's straight edge";
}

} // namespace TutorialTest
