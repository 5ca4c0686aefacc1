#include "core/scenes/SceneInitialiser.h"
#include "engine/base/Errors.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderTarget.h"
#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/world/CameraCapture.h"
#include "engine/world/ModelAsset.h"
#include "engine/world/ModelRenderer.h"
#include "engine/world/ViewCamera.h"
#include "ui/binding/BindingFixture.h"
#include "ui/binding/media/UiRenderTextureManager.h"

namespace BindingTest {

class RenderTextureInitialiser final : public Torvane::Hierarchy::SceneInitialiser {
    VANTREL_TYPE(RenderTextureInitialiser, Torvane::Hierarchy::SceneInitialiser)
public:
    [[nodiscard]] Torvane::BaseManager* GetSaveGameManager() const override { return nullptr; }

protected:
    void OnInitialise() override {
        SceneInitialiser::OnInitialise();
        AcquireManager<Torvane::Ui::UiRenderTextureManager>();
    }
};

} // namespace BindingTest

VANTREL_REGISTER(BindingTest::RenderTextureInitialiser)

namespace BindingTest {

namespace {

using Torvane::Ui::UiRenderTexture;
using Torvane::Ui::UiRenderTextureManager;

class RenderTextures : public BindingFixture {
protected:
    UiRenderTextureManager& Start() {
        Engine::Scene& scene = app.CreateScene("Main");
        app.SetActiveScene(scene);
        auto& made = Engine::SceneObject::Create("Initialiser").AddComponent<RenderTextureInitialiser>();
        for (int frame = 0; frame < 10 && !made.Activated(); ++frame)
            Frame();
        EXPECT_TRUE(made.Activated());
        UiRenderTextureManager* manager = made.GetManager<UiRenderTextureManager>();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }

    /// A template: a box of `colour`, a metre on each side, with an inactive child below it.
    Engine::SceneObject& Box(const char* colour) {
        Engine::MeshBuilder builder;
        const std::optional<Engine::Rgba8> parsed = Engine::ParseColour(colour);
        EXPECT_TRUE(parsed) << colour;
        builder.SetColour(parsed.value_or(Engine::Rgba8{}));
        builder.Box(glm::vec3(1));
        Engine::Model model;
        model.nodes.push_back({"box", -1, glm::vec3(0), glm::quat(1, 0, 0, 0), glm::vec3(1),
                               std::make_shared<const Engine::Mesh>(builder.Build())});
        auto& asset =
            static_cast<Engine::ModelAsset&>(*app.Objects().Adopt(std::make_unique<Engine::ModelAsset>()));
        asset.Set(std::move(model));
        Engine::SceneObject& root = Engine::SceneObject::Create(std::string("Box ") + colour);
        root.AddComponent<Engine::ModelRenderer>().SetModel(&asset);
        Engine::SceneObject& child = Engine::SceneObject::Create("Hidden");
        child.GetTransform().SetParent(&root.GetTransform(), false);
        child.SetActive(false);
        return root; // on the default layer, which the private camera does not see
    }

    /// A piece of UI that fills what it is put in: a card with a red square of 24 units at its
    /// lower left corner and a label along its top.
    static Engine::SceneObject& Card() {
        Engine::SceneObject& root = Engine::SceneObject::Create("Card");
        auto& rect = root.AddComponent<Engine::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        Engine::SceneObject& square = Engine::SceneObject::Create("Square");
        auto& place = square.AddComponent<Engine::RectTransform>();
        place.SetParent(&rect, false);
        place.SetAnchors({0, 0}, {0, 0});
        place.SetPivot({0, 0});
        place.SetSizeDelta({24, 24});
        square.AddComponent<Engine::UiImage>().SetColour(*Engine::Colour::Parse("#E8553F"));
        Engine::SceneObject& label = Engine::SceneObject::Create("Label");
        auto& line = label.AddComponent<Engine::RectTransform>();
        line.SetParent(&rect, false);
        line.SetAnchors({0, 1}, {1, 1});
        line.SetPivot({0.5f, 1});
        line.SetSizeDelta({0, 40});
        auto& text = label.AddComponent<Engine::TextLabel>();
        text.SetText("Ready");
        text.SetFontSize(32);
        text.SetColour(*Engine::Colour::Parse("#22304A"));
        return root;
    }

    /// A headless graphics device with a camera capture service, or null where there is none.
    std::unique_ptr<Engine::GraphicsDevice> MakeDevice() {
        Engine::GraphicsOptions options;
        options.width = 64;
        options.height = 64;
        options.headless = true;
        options.vsync = false;
        std::unique_ptr<Engine::GraphicsDevice> device;
        try {
            device = std::make_unique<Engine::GraphicsDevice>(options);
        } catch (const Engine::IoError&) {
            return nullptr;
        }
        app.GetServices().Set(std::make_shared<Engine::CameraCapture>(app, *device));
        return device;
    }

    static void ExpectOnLayer(const Engine::SceneObject& copy, int layer) {
        copy.ForEachInSubtree(
            [&](const Engine::SceneObject& each) { EXPECT_EQ(each.Layer(), layer) << each.Name(); });
    }
};

// The private scene is made for the first target, shared by the next, and goes with the last; the
// next target after that builds a new one. A persistent target counts like any other.
TEST_F(RenderTextures, ThePrivateSceneLivesAsLongAsItsTargets) {
    UiRenderTextureManager& manager = Start();
    EXPECT_FALSE(manager.Prepared());

    UiRenderTexture& first = manager.CreateRenderTexture(false, false);
    ASSERT_TRUE(manager.Prepared());
    Engine::ViewCamera* camera = manager.RenderCamera();
    ASSERT_NE(camera, nullptr);
    const int layer = manager.RenderLayer();
    EXPECT_EQ(layer, Engine::LayerNames::Of(app).NameToLayer("RenderTexture"));
    EXPECT_FALSE(camera->Enabled()) << "the camera draws only on request";
    EXPECT_EQ(camera->layerMask, std::int64_t{1} << layer);
    EXPECT_EQ(camera->clearColour.a, 0.0f);
    EXPECT_EQ(camera->GetSceneObject().Layer(), layer);
    EXPECT_EQ(manager.RenderCanvas()->GetSceneObject().Layer(), layer);
    EXPECT_EQ(&first.GetTransform().Parent()->GetSceneObject(), &camera->GetSceneObject());
    EXPECT_FALSE(first.GetSceneObject().ActiveSelf());

    UiRenderTexture& second = manager.CreateRenderTexture(true, true);
    EXPECT_EQ(manager.RenderCamera(), camera) << "targets share one scene";
    EXPECT_TRUE(second.Ui());
    EXPECT_EQ(manager.ManagedCount(), 2);

    manager.Release(first);
    EXPECT_TRUE(manager.Prepared());
    manager.Release(second);
    EXPECT_FALSE(manager.Prepared());
    EXPECT_EQ(manager.RenderCamera(), nullptr);
    Frame();

    manager.CreateRenderTexture(false, false);
    ASSERT_TRUE(manager.Prepared());
    EXPECT_NE(manager.RenderCamera(), nullptr);
}

// A set-up places a new copy of the template below the target, on the layer down to inactive
// children, and a new texture; a second set-up replaces both. The target stays inactive.
TEST_F(RenderTextures, ASetupReplacesTheCopyAndTheTexture) {
    UiRenderTextureManager& manager = Start();
    Engine::SceneObject& red = Box("#FF2020");
    Engine::SceneObject& blue = Box("#2020FF");
    UiRenderTexture& target = manager.CreateRenderTexture(false, false);

    target.Setup(32, 16, red, {0, 0, 5}, glm::quat(1, 0, 0, 0), 0.5f, 50, 30);
    Engine::Ref<Engine::SceneObject> firstCopy = *target.PrefabInstance();
    const std::shared_ptr<Torvane::Ui::RenderTexture> firstTexture = target.Texture();
    ASSERT_TRUE(firstTexture);
    EXPECT_EQ(firstTexture->RequestedWidth(), 32);
    EXPECT_EQ(firstTexture->RequestedHeight(), 16);
    EXPECT_EQ(&firstCopy->GetTransform().Parent()->GetSceneObject(), &target.GetSceneObject());
    EXPECT_NEAR(glm::distance(firstCopy->GetTransform().Position(),
                              target.GetTransform().Position() + glm::vec3(0, 0, 5)),
                0.0f, 1e-5f);
    ExpectOnLayer(*firstCopy, manager.RenderLayer());
    EXPECT_FALSE(target.Orthographic());
    EXPECT_EQ(target.Fov(), 30);

    target.SetupOrthographic(8, 8, blue, {}, glm::quat(1, 0, 0, 0), 1, 20, 3);
    EXPECT_FALSE(firstCopy.Get()) << "the old copy is gone at once";
    ASSERT_NE(target.PrefabInstance(), nullptr);
    EXPECT_EQ(target.Prefab(), &blue);
    EXPECT_NE(target.Texture(), firstTexture);
    EXPECT_TRUE(target.Orthographic());
    EXPECT_EQ(target.OrthographicSize(), 3);
    EXPECT_EQ(target.Far(), 20);

    target.Render();
    EXPECT_FALSE(target.GetSceneObject().ActiveSelf()) << "the game's own cameras never see a target";
}

// A set-up of the wrong kind is refused and leaves the target as it was.
TEST_F(RenderTextures, ASetupOfTheWrongKindIsRefused) {
    UiRenderTextureManager& manager = Start();
    Engine::SceneObject& red = Box("#FF2020");
    UiRenderTexture& model = manager.CreateRenderTexture(false, false);
    UiRenderTexture& ui = manager.CreateRenderTexture(true, false);
    const glm::quat identity(1, 0, 0, 0);
    struct Case {
        const char* message;
        std::function<void()> call;
        UiRenderTexture* target;
    };
    const Case cases[] = {
        {"Cannot call Setup() on a UI render texture", [&] { ui.Setup(8, 8, red, {}, identity, 1, 9, 45); },
         &ui},
        {"Cannot call SetupOrthographic() on a UI render texture",
         [&] { ui.SetupOrthographic(8, 8, red, {}, identity, 1, 9, 2); }, &ui},
        {"Cannot call SetupUi() on a non-UI render texture", [&] { model.SetupUi(8, 8, red); }, &model},
    };
    for (const Case& each : cases) {
        try {
            each.call();
            ADD_FAILURE() << "not refused: " << each.message;
        } catch (const Engine::InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), each.message);
        }
        EXPECT_EQ(each.target->PrefabInstance(), nullptr) << each.message;
        EXPECT_FALSE(each.target->Texture()) << each.message;
    }

    // A UI target fills the private canvas with its copy.
    ui.SetupUi(8, 8, red);
    auto* rect = dynamic_cast<Engine::RectTransform*>(&ui.GetTransform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->Parent(), &manager.RenderCanvas()->GetTransform());
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(0, 0));
    EXPECT_EQ(ui.Near(), 50);
    EXPECT_EQ(ui.Far(), 150);
    EXPECT_EQ(ui.Fov(), 45);
}

TEST_F(RenderTextures, AProjectWithoutTheLayerGetsNoScene) {
    UiRenderTextureManager& manager = Start();
    Engine::LayerNames& layers = Engine::LayerNames::Of(app);
    layers.Assign(layers.NameToLayer("RenderTexture"), "");
    try {
        manager.CreateRenderTexture(false, false);
        ADD_FAILURE() << "a target was made without the layer";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(),
                     "UiRenderTextureManager requires an assigned layer called \"RenderTexture\"");
    }
    EXPECT_FALSE(manager.Prepared());
    EXPECT_EQ(manager.ManagedCount(), 0);
}

// With a graphics device, the camera draws the copy into the texture: the box in the middle on a
// clear background, and nothing of a model in the game's own world. The texture outlives its
// target when it is handed back, and a raw image shows it.
TEST_F(RenderTextures, ARenderedModelShowsInTheTexture) {
    const std::unique_ptr<Engine::GraphicsDevice> device = MakeDevice();
    if (!device)
        GTEST_SKIP() << "no graphics device";
    UiRenderTextureManager& manager = Start();

    // A green box in the game's world, right where the private camera looks: it must not show.
    Engine::SceneObject& world = Box("#20FF20");
    world.SetActive(true);
    world.GetTransform().SetPosition({0, 0, 5});

    UiRenderTexture& target = manager.CreateRenderTexture(false, false);
    target.Setup(64, 64, Box("#FF2020"), {0, 0, 5}, glm::quat(1, 0, 0, 0), 0.3f, 100, 30);
    const std::shared_ptr<Torvane::Ui::RenderTexture> texture = target.RenderAndRelease();
    EXPECT_FALSE(manager.Prepared()) << "the only target was released";
    ASSERT_TRUE(texture && texture->Target());
    EXPECT_NE(texture->DeviceTexture(), 0u);

    const Engine::Image picture = device->ReadPixels(texture->Target());
    const Engine::Rgba8 centre = picture.Pixel(32, 32);
    const Engine::Rgba8 corner = picture.Pixel(1, 1);
    EXPECT_GT(centre.r, 80) << "the red box, shaded";
    EXPECT_GT(centre.r, 3 * centre.g) << "the world's green box is not drawn";
    EXPECT_EQ(centre.a, 255);
    EXPECT_EQ(corner.a, 0) << "the background is clear";

    Engine::SceneObject& shown = Engine::SceneObject::Create("Picture");
    auto& image = shown.AddComponent<Engine::RawImage>();
    image.SetTexture(texture);
    EXPECT_EQ(image.Texture()->DeviceTexture(), texture->Target()->Texture());
    app.GetServices().Set<Engine::CameraCapture>(nullptr);
}

// A piece of UI is laid out over the texture, one unit a pixel, and drawn there the first time it
// is asked for: the square keeps its 24 pixels in the corner, the label shows along the top, and
// the rest stays clear. Between drawings nothing of it is on the screen or under a finger.
TEST_F(RenderTextures, AScreenDrawnIntoATextureIsLaidOutOverIt) {
    const std::unique_ptr<Engine::GraphicsDevice> device = MakeDevice();
    if (!device)
        GTEST_SKIP() << "no graphics device";
    UiRenderTextureManager& manager = Start();
    Engine::SceneObject& card = Card();
    UiRenderTexture& target = manager.CreateRenderTexture(true, false);
    target.SetupUi(160, 96, card);
    target.Render();
    const Engine::Image picture = device->ReadPixels(target.Texture()->Target());
    ASSERT_EQ(picture.width, 160);
    const auto red = [](Engine::Rgba8 c) { return c.a == 255 && c.r > 200 && c.g < 120 && c.b < 100; };
    // Rows count from the top of the picture.
    EXPECT_TRUE(red(picture.Pixel(12, 96 - 12))) << "the square in its corner";
    EXPECT_TRUE(red(picture.Pixel(22, 96 - 22)));
    EXPECT_EQ(picture.Pixel(28, 96 - 12).a, 0) << "the square is 24 pixels, not stretched";
    EXPECT_EQ(picture.Pixel(12, 96 - 28).a, 0);
    EXPECT_EQ(picture.Pixel(120, 60).a, 0) << "the middle stays clear";
    int inked = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 160; ++x)
            inked += picture.Pixel(x, y).a > 128 ? 1 : 0;
    EXPECT_GT(inked, 100) << "the label along the top";

    Engine::Canvas& canvas = *manager.RenderCanvas();
    EXPECT_EQ(canvas.PixelRect().width, 160);
    EXPECT_FALSE(target.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(canvas.Graphics().empty()) << "nothing of the card is left to draw or press";

    // The same target drawn again after a change to its copy shows the change.
    target.PrefabInstance()
        ->GetTransform()
        .Find("Square")
        ->GetSceneObject()
        .GetComponent<Engine::UiImage>()
        ->SetColour(*Engine::Colour::Parse("#43BF4D"));
    target.Render();
    const Engine::Rgba8 again = device->ReadPixels(target.Texture()->Target()).Pixel(12, 96 - 12);
    EXPECT_GT(again.g, 150);
    EXPECT_LT(again.r, 120);
    app.GetServices().Set<Engine::CameraCapture>(nullptr);
}

} // namespace
} // namespace BindingTest
