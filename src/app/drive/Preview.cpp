/*
 * Draws one named piece of content off screen and saves it as a PNG. Preview picks the kind from
 * the name and hands over to the function for a panel, a sprite, a template or a model. Sprites
 * are blended on the CPU into a sheet; the other kinds are drawn through a render target, which is
 * bound first, read back, and unbound once drawing is done. Templates and panels live for a while
 * in a scene of the running app and share its UiSystem, so its screen size is put back and the
 * scene unloaded before the function returns.
 */
#include "app/drive/Preview.h"

#include "data/localisation/LocalisationHelper.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/object/Scene.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ModelLoader.h"
#include "engine/render/ModelPose.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/draw/UiBatcher.h"
#include "engine/ui/draw/UiRenderer.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/world/ModelRenderer.h"
#include "ui/binding/manager/UiManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <sstream>

namespace App {

namespace {

constexpr int ViewSize = 480; // pixels of each of the four views
// Blit lays the views out two by two and the sheet is sized as twice ViewSize each way, so another
// count needs both changed.
constexpr int Views = 4;

/// A plain disc of concrete to stand the model on, so that its shadow shows.
std::shared_ptr<const Engine::Mesh> Plinth(float radius) {
    Engine::MeshBuilder builder;
    builder.SetColour(*Engine::ParseColour("concrete"));
    builder.SetTransform(glm::translate(glm::mat4(1), glm::vec3(0, -0.05f, 0)));
    builder.Cylinder(radius, 0.1f, 32);
    return std::make_shared<Engine::Mesh>(builder.Build());
}

// Tries the name as given, then under "models/"; the first that exists wins. The result refers to
// the node ReadYaml points at and is no copy.
const Engine::Content::Node& FindModel(Engine::Resources& resources, const std::string& name) {
    for (const std::string& candidate : {name, "models/" + name})
        if (const Engine::Content::Node* node = resources.ReadYaml(candidate))
            return *node;
    throw Engine::KeyNotFoundError(fmt::format("there is no model '{}'", name));
}

/// Copies one view into its quarter of the sheet.
void Blit(const Engine::Image& view, Engine::Image& sheet, int index) {
    // Index 0 is top left, 1 top right, 2 bottom left; index 3 gives left = 480 and top = 480.
    const int left = (index % 2) * ViewSize, top = (index / 2) * ViewSize;
    for (int y = 0; y < ViewSize; ++y)
        std::copy_n(&view.rgba[static_cast<std::size_t>(y * ViewSize) * 4], ViewSize * 4,
                    &sheet.rgba[(static_cast<std::size_t>(top + y) * (ViewSize * 2) + left) * 4]);
}

} // namespace

void PreviewModel(Engine::Resources& resources, Engine::GraphicsDevice& device, const std::string& name,
                  const std::filesystem::path& file, const std::string& clipName) {
    const Engine::Model model = Engine::LoadModel(FindModel(resources, name));
    // An empty clip name means a still model, while a name the model lacks throws before anything
    // is drawn.
    const Engine::ModelClip* clip = clipName.empty() ? nullptr : model.FindClip(clipName);
    if (!clipName.empty() && !clip)
        throw Engine::KeyNotFoundError(fmt::format("model '{}' has no clip '{}'", name, clipName));
    const glm::vec3 size = model.bounds.Size();
    // Half the diagonal of the bounds, the radius of a sphere around the whole model: a size of 3
    // x 4 x 0 gives 2.5. The floor of 0.5 keeps the camera off a tiny or flat model, whose
    // distance would otherwise shrink towards zero.
    const float radius = std::max(0.5f, glm::length(size) * 0.5f);
    // The long lens of the game: far enough back that the whole model fits with a margin.
    const float distance = radius / std::sin(glm::radians(10.0f)) * 1.15f;
    Engine::Renderer renderer(device);
    Engine::RenderTarget target({ViewSize, ViewSize}, 4);
    Engine::Image sheet{ViewSize * 2, ViewSize * 2, {}};
    // The four Blit calls cover the whole 960 x 960 sheet, so the zeros put here do not reach the
    // file.
    sheet.rgba.resize(static_cast<std::size_t>(sheet.width * sheet.height) * 4);
    const auto plinth = Plinth(radius * 1.2f);
    for (int view = 0; view < Views; ++view) {
        // A looping clip ends where it starts, so its length is split in four and the end left
        // out; another clip is split in three so that its last frame shows. With a length of 1.2
        // the times are 0, 0.3, 0.6, 0.9 when looping, else 0, 0.4, 0.8, 1.2.
        const float time =
            clip ? clip->length * static_cast<float>(view) / (clip->loop ? Views : Views - 1) : 0.0f;
        // Frames of a clip share one angle so that they compare; a still model is seen from 45,
        // 135, 225 and 315 degrees.
        const float yaw = clip ? 45.0f : 45.0f + 90.0f * static_cast<float>(view);
        Engine::Camera camera = Engine::Camera::Diorama(model.bounds.Centre(), distance, 35.0f, yaw);
        camera.target = &target;
        // Made anew for each view, or the items of earlier views would be drawn again.
        Engine::RenderList list;
        list.items.push_back({plinth, glm::mat4(1), nullptr, 0, {}, Engine::ShadowMode::None, false});
        Engine::AddModel(list, model, glm::mat4(1), Engine::ShadowMode::Cast, clip, time);
        device.Bind(&target);
        renderer.Render(camera, list);
        // The four views share one target, so its pixels must be copied out before the next pass
        // draws over them.
        Blit(device.ReadPixels(&target), sheet, view);
    }
    // The target is a local and ends with this function, so the device must not stay bound to it.
    device.Bind(nullptr);
    Engine::SavePng(sheet, file);
}

namespace {

// The loops and the three columns of the sheet in PreviewSprite count on three sizes here.
constexpr int SpriteSizes[] = {48, 96, 192};

// Reads the whole file at once; one that cannot be opened gives an empty string and no error.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Blends one RGBA sprite over the sheet's pixels at `left`, `top`.
void Paste(const Engine::Bitmap& page, const Engine::PixelRect& rect, Engine::Image& sheet, int left,
           int top) {
    // Nothing is clipped: the caller must place the sprite so that it lies wholly inside the
    // sheet.
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x) {
            const std::uint8_t* from =
                &page.pixels[(static_cast<std::size_t>(rect.y + y) * page.width + rect.x + x) * 4];
            std::uint8_t* to = &sheet.rgba[(static_cast<std::size_t>(top + y) * sheet.width + left + x) * 4];
            const float alpha = from[3] / 255.0f;
            // Colour is mixed by the sprite's alpha: 100 at alpha 51 (a fifth) over 255 gives
            // about 224. The sheet's own alpha is left alone, so an opaque ground stays opaque.
            for (int c = 0; c < 3; ++c)
                to[c] = static_cast<std::uint8_t>(from[c] * alpha + to[c] * (1 - alpha));
        }
}

} // namespace

void PreviewSprite(Engine::Resources& resources, const std::string& name, const std::filesystem::path& file) {
    const Engine::Content::Resource* found = nullptr;
    for (const std::string& candidate : {name, "sprites/" + name})
        if (!found)
            found = resources.Index().Find(candidate, Engine::Content::ResourceKind::Sprite);
    if (!found)
        throw Engine::KeyNotFoundError(fmt::format("there is no sprite '{}'", name));
    const std::string svg = ReadText(found->path);
    // Each size on a light and on a dark ground, side by side; a picture larger than an icon (a map)
    // widens the cells.
    std::vector<std::unique_ptr<Engine::SpriteAtlas>> atlases;
    // Leaves 16 pixels on either side of a sprite 192 wide. The final size is known once all three
    // are drawn, which is why pasting waits for a second loop.
    int cell = 224;
    for (int i = 0; i < 3; ++i) {
        // One atlas per size, because the three pictures are added and later looked up under the
        // same name.
        atlases.push_back(std::make_unique<Engine::SpriteAtlas>(512));
        const Engine::Sprite& sprite = atlases.back()->AddSvg(name, svg, SpriteSizes[i]);
        cell = std::max({cell, sprite.rect.width, sprite.rect.height});
    }
    const int Cell = cell;
    Engine::Image sheet{Cell * 3, Cell * 2, {}};
    // Fills the sheet with opaque white; the loop below recolours the lower half and keeps its
    // alpha.
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width * sheet.height) * 4, 255);
    for (int y = Cell; y < Cell * 2; ++y)
        for (int x = 0; x < sheet.width; ++x) {
            std::uint8_t* pixel = &sheet.rgba[(static_cast<std::size_t>(y) * sheet.width + x) * 4];
            pixel[0] = 0x22, pixel[1] = 0x30, pixel[2] = 0x4A;
        }
    for (int i = 0; i < 3; ++i) {
        const Engine::SpriteAtlas& atlas = *atlases[static_cast<std::size_t>(i)];
        const Engine::Sprite& sprite = *atlas.TryFind(name);
        const Engine::Bitmap& page = atlas.Pages().Page(sprite.page);
        // Row 0 is the light ground and row 1 the dark. The sprite is centred in its cell: 48
        // pixels in a cell of 224 start 88 in.
        for (int row = 0; row < 2; ++row)
            Paste(page, sprite.rect, sheet, i * Cell + (Cell - sprite.rect.width) / 2,
                  row * Cell + (Cell - sprite.rect.height) / 2);
    }
    Engine::SavePng(sheet, file);
}

namespace {

/// A piece of a screen that its layout would size (a card in a list) gets the width of the screen and
/// the height it asks for, so that it shows as it would in its list.
void FitForPreview(Engine::SceneObject& copy) {
    // The cast is unchecked, so the copy must have a RectTransform; PreviewTemplate calls this in
    // its screen branch, where the template was tested for one.
    auto& rect = static_cast<Engine::RectTransform&>(copy.GetTransform());
    const auto* element = copy.GetComponent<Engine::LayoutElement>();
    if (!element)
        return;
    // An element that asks for no height gets 240, or it would show as nothing.
    const float height = element->PreferredHeight() > 0 ? element->PreferredHeight() : 240.0f;
    // The anchors span the parent's width, so the -48 is taken off that width; they meet in
    // height, so the height counts as it is.
    rect.SetAnchors({0, 0.5f}, {1, 0.5f});
    rect.SetSizeDelta({-48, height});
}

/// Texts written as keys ("loc_idle_ui_news") in the player's language, as the game's screens show
/// them; left as they are before the game has its texts.
void TranslateTextKeys(Engine::Application& app, const std::vector<Engine::SceneObject*>& roots) {
    const auto managers = app.FindAll<Torvane::Ui::UiManager>(true);
    Torvane::ILocalisationConverter* converter =
        managers.empty() ? nullptr : managers.back()->LocalisationConverter();
    if (!converter)
        return;
    for (Engine::SceneObject* root : roots) {
        std::vector<Engine::TextLabel*> labels;
        root->GetComponentsInChildren(labels, true);
        for (Engine::TextLabel* label : labels)
            if (label->Text().starts_with(Torvane::LocalisationHelper::Prefix))
                label->SetText(converter->ConvertLocalisationText(label->Text()));
    }
}

/// The world-space canvases of the copy (signs, countdowns), seen through the preview's camera.
void DrawWorldCanvases(Engine::Application& app, Engine::GraphicsDevice& device,
                       const Engine::SceneObject& copy, const Engine::Camera& camera, glm::vec2 size) {
    Engine::UiSystem& ui = Engine::UiSystem::Of(app);
    // Lays out the freshly made copy before its draw lists are built.
    ui.Update();
    std::vector<const Engine::UiDrawList*> lists;
    // The lists cover the whole app, so canvases outside the copy are dropped here to keep the
    // running game out of the picture.
    for (const Engine::UiDrawList* list : ui.BuildDrawLists())
        if (list->canvas && list->canvas->GetRenderMode() == Engine::RenderMode::WorldSpace &&
            list->canvas->GetTransform().IsChildOf(copy.GetTransform()))
            lists.push_back(list);
    if (!lists.empty())
        Engine::UiRenderer(app, device).Draw(lists, size, &camera);
}

} // namespace

void PreviewTemplate(Engine::Application& app, Engine::GraphicsDevice& device, const std::string& name,
                     const std::filesystem::path& file) {
    Engine::Resources& resources = app.GetResources();
    const Engine::SceneObject* original = resources.LoadTemplate(name);
    if (!original)
        throw Engine::KeyNotFoundError(fmt::format("there is no template '{}'", name));
    // A scene of its own lets one unload at the end remove the root and the copy together.
    Engine::Scene& stage = app.CreateScene("Preview");
    Engine::SceneObject& root = Engine::SceneObject::Create("Preview", &stage);
    // A RectTransform at the template's root marks it as a piece of UI, which needs a canvas above
    // it and no camera.
    const bool screen = dynamic_cast<const Engine::RectTransform*>(&original->GetTransform()) != nullptr;
    Engine::RenderTarget target(screen ? glm::ivec2(540, 960) : glm::ivec2(ViewSize, ViewSize), 4);
    device.Bind(&target);
    if (screen) {
        root.AddComponent<Engine::RectTransform>();
        root.AddComponent<Engine::Canvas>();
        root.AddComponent<Engine::CanvasScaler>();
        Engine::SceneObject& copy = Engine::Instantiate(*original, &root.GetTransform());
        FitForPreview(copy);
        // Comes before the update, so that the layout measures the translated words and not the
        // keys.
        TranslateTextKeys(app, {&copy});
        Engine::UiSystem& ui = Engine::UiSystem::Of(app);
        // The UiSystem belongs to the app, so its size is kept here and restored after the draw.
        const glm::vec2 size = ui.ScreenSize();
        ui.SetScreenSize({540, 960});
        ui.Update();
        std::vector<const Engine::UiDrawList*> lists;
        for (const Engine::UiDrawList* list : ui.BuildDrawLists())
            if (list->canvas && &list->canvas->GetSceneObject() == &root)
                lists.push_back(list);
        device.Clear({0.92f, 0.95f, 0.97f, 1});
        Engine::UiRenderer(app, device).Draw(lists, {540, 960});
        ui.SetScreenSize(size);
    } else {
        Engine::SceneObject& copy = Engine::Instantiate(*original, &root.GetTransform());
        Engine::RenderList list;
        Engine::Bounds bounds;
        std::vector<Engine::ModelRenderer*> renderers;
        copy.GetComponentsInChildren(renderers);
        for (const Engine::ModelRenderer* each : renderers) {
            each->AppendItems(list);
            // A renderer without a model adds nothing to the bounds; if none has one, the camera
            // looks at the origin.
            if (const Engine::ModelAsset* asset = each->GetModel())
                bounds.Include(asset->Get().bounds.Transformed(each->GetTransform().LocalToWorld()));
        }
        const float radius = std::max(0.5f, glm::length(bounds.Size()) * 0.5f);
        // Added after the loop because its width follows from the radius, and left out of the
        // bounds so that it does not push the camera back.
        list.items.push_back(
            {Plinth(radius * 1.2f), glm::mat4(1), nullptr, 0, {}, Engine::ShadowMode::None, false});
        Engine::Camera camera =
            Engine::Camera::Diorama(bounds.IsEmpty() ? glm::vec3(0) : bounds.Centre(),
                                    radius / std::sin(glm::radians(10.0f)) * 1.15f, 42.0f, 45.0f);
        camera.target = &target;
        Engine::Renderer(device).Render(camera, list);
        // Runs after the models are rendered, as it draws onto the same target.
        DrawWorldCanvases(app, device, copy, camera, glm::vec2(ViewSize, ViewSize));
    }
    Engine::SavePng(device.ReadPixels(&target), file);
    device.Bind(nullptr);
    app.UnloadScene(stage);
}

void PreviewPanel(Engine::Application& app, Engine::GraphicsDevice& device, const std::string& name,
                  const std::filesystem::path& file, const std::string& show) {
    Engine::Scene& scene = app.GetResources().LoadScene(name);
    Engine::SceneObject& root = *scene.Roots().front();
    // A look that starts hidden (a message box, a boot error) shows when its path is given.
    if (!show.empty()) {
        Engine::Transform* found = root.GetTransform().Find(show);
        if (!found)
            throw Engine::KeyNotFoundError(fmt::format("panel '{}' has no object '{}'", name, show));
        // An object stays hidden while a parent is inactive, so the chain above it is switched on
        // too. For "Box/Text" that is Text, then Box; the root is left as it is.
        for (Engine::Transform* at = found; at && at != &root.GetTransform(); at = at->Parent())
            at->GetSceneObject().SetActive(true);
    }
    TranslateTextKeys(app, scene.Roots());
    Engine::RenderTarget target(glm::ivec2(540, 960), 4);
    device.Bind(&target);
    Engine::UiSystem& ui = Engine::UiSystem::Of(app);
    const glm::vec2 size = ui.ScreenSize();
    ui.SetScreenSize({540, 960});
    for (int pass = 0; pass < 2; ++pass) // texts laid out in the first pass settle in the second
        ui.Update();
    std::vector<const Engine::UiDrawList*> lists;
    // Takes canvases anywhere in the panel's scene, where PreviewTemplate takes the one on its
    // root.
    for (const Engine::UiDrawList* list : ui.BuildDrawLists())
        if (list->canvas && &list->canvas->GetSceneObject().GetScene() == &scene)
            lists.push_back(list);
    device.Clear({0.55f, 0.78f, 0.34f, 1}); // the grass of the base, which panels lie over
    Engine::UiRenderer(app, device).Draw(lists, {540, 960});
    ui.SetScreenSize(size);
    Engine::SavePng(device.ReadPixels(&target), file);
    device.Bind(nullptr);
    app.UnloadScene(scene);
}

void Preview(Engine::Application& app, Engine::GraphicsDevice& device, const std::string& name,
             const std::filesystem::path& file, const std::string& clip) {
    // Searching backwards from position 0 can match at the very start alone, so this tests for a
    // prefix. For a panel the `clip` argument is the path of the object to show.
    if (name.rfind("uiscene_", 0) == 0)
        return PreviewPanel(app, device, name, file, clip);
    Engine::Resources& resources = app.GetResources();
    const auto has = [&](const std::string& candidate, Engine::Content::ResourceKind kind) {
        return resources.Index().Find(candidate, kind) != nullptr;
    };
    using Kind = Engine::Content::ResourceKind;
    // The order settles names shared between kinds: a sprite wins over a template, and a template
    // over a model. Neither of the first two uses `clip`.
    if (has(name, Kind::Sprite) || has("sprites/" + name, Kind::Sprite))
        return PreviewSprite(resources, name, file);
    if (resources.LoadTemplate(name))
        return PreviewTemplate(app, device, name, file);
    // What is left is taken for a model, so a name of no known kind ends in FindModel's error.
    PreviewModel(resources, device, name, file, clip);
}

} // namespace App
