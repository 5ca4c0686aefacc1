/*
 * Keeps the table of layer names and draws one camera's view into a render target on demand.
 * Render turns the view camera into a plain Camera aimed at the target and has the renderer draw
 * the models; DrawCanvases then lays the matching canvases over them. The models must come first,
 * because the canvases go on top of that picture in the same target.
 */
#include "engine/world/CameraCapture.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderItem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/draw/UiBatcher.h"
#include "engine/ui/draw/UiRenderer.h"
#include "engine/world/ModelRenderer.h"
#include "engine/world/ViewCamera.h"

namespace Engine {

LayerNames::LayerNames() : names(Count) {
    names[0] = "Default";
    names[8] = "RenderTexture";
}

int LayerNames::NameToLayer(std::string_view name) const {
    // Free layers hold an empty name, so without this test an empty query would match the first of
    // them, index 1, instead of giving -1.
    if (name.empty())
        return -1;
    for (int i = 0; i < Count; ++i)
        if (names[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

const std::string& LayerNames::LayerToName(int index) const {
    static const std::string none;
    return index >= 0 && index < Count ? names[static_cast<std::size_t>(index)] : none;
}

void LayerNames::Assign(int index, std::string name) {
    if (index < 0 || index >= Count)
        throw ArgumentError("A layer index runs from 0 to 31");
    names[static_cast<std::size_t>(index)] = std::move(name);
}

LayerNames& LayerNames::Of(Application& app) { return app.GetServices().FindOrCreate<LayerNames>(); }

CameraCapture::CameraCapture(Application& application, GraphicsDevice& graphics)
    : app(application), device(graphics), renderer(std::make_unique<Renderer>(graphics)) {}

CameraCapture::~CameraCapture() = default;

void CameraCapture::Render(const ViewCamera& viewCamera, const RenderTarget& target) {
    Camera camera = viewCamera.ToCamera();
    camera.target = &target;
    RenderList list;
    const WorldRenderables& world = app.GetServices().FindOrCreate<WorldRenderables>();
    for (const ModelRenderer* each : world.renderers)
        each->AppendItems(list); // the renderer keeps only the camera's layers
    renderer->Render(camera, list);
    DrawCanvases(viewCamera, camera, target);
    // The window is bound again here and not in DrawCanvases, which returns early when there is no
    // canvas to draw.
    device.Bind(nullptr);
}

void CameraCapture::DrawCanvases(const ViewCamera& viewCamera, const Camera& camera,
                                 const RenderTarget& target) {
    UiSystem& ui = UiSystem::Of(app);
    const glm::vec2 pixels(target.Size());
    const auto seen = [&](const Canvas& canvas) {
        const int layer = canvas.GetSceneObject().Layer();
        // The range is tested before the shift, since a shift by a negative count, or by the width
        // of the mask or more, is undefined. Layer 8 is seen when the mask holds the bit 0x100.
        return layer >= 0 && layer < 32 && (camera.layerMask >> layer & 1u);
    };
    const auto drawnHere = [&](const Canvas& canvas) {
        return seen(canvas) &&
               (canvas.GetRenderMode() == RenderMode::WorldSpace ||
                (canvas.GetRenderMode() == RenderMode::Camera && canvas.RenderCamera() == &viewCamera));
    };
    // Fitting comes before the update below, so that the layout and the draw lists built from it
    // use the size of this target.
    for (Canvas* canvas : ui.SortedCanvases())
        if (drawnHere(*canvas))
            canvas->FitToCameraTarget(pixels);
    // What was switched on for this drawing has not been through the frame's layout stage yet.
    ui.Update();
    std::vector<const UiDrawList*> lists;
    for (const UiDrawList* each : ui.BuildDrawLists())
        if (each->canvas && drawnHere(*each->canvas))
            lists.push_back(each);
    if (lists.empty())
        return;
    if (!screens)
        screens = std::make_unique<UiRenderer>(app, device);
    device.Bind(&target);
    screens->Draw(lists, pixels, &camera);
}

} // namespace Engine
