#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/core/UiBehaviour.h"
#include "engine/ui/core/UiGeometry.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace Engine {

struct Camera;
class Graphic;
class Raycaster;
struct UiDrawList;
class ViewCamera;

/// Overlay canvases cover the screen, one unit a pixel times the scale factor, drawn over the
/// world; world-space canvases are rectangles in the scene seen through a camera; camera canvases
/// cover what their camera draws into, one unit a pixel of its target, and are drawn only when that
/// camera draws, never on the screen, and take no presses.
enum class RenderMode : std::uint8_t { Overlay, WorldSpace, Camera };

/// The root of a screen: the graphics below it are batched and drawn together, in the order of the
/// hierarchy, and canvases are drawn and hit in their sort order (higher on top). A canvas nested
/// in another draws with its root, in the hierarchy's order, unless it overrides sorting: then what
/// is below it draws, and takes presses, in its own sort order among its root's canvases (the root's
/// own graphics have the root's order; equal orders keep the hierarchy's order).
class Canvas : public UiBehaviour {
    VANTREL_TYPE(Canvas, UiBehaviour)
public:
    [[nodiscard]] RenderMode GetRenderMode() const { return renderMode; }
    void SetRenderMode(RenderMode value);
    [[nodiscard]] int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);
    /// Whether a nested canvas sorts by its own order instead of drawing in its root's hierarchy order.
    [[nodiscard]] bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value);
    /// Layout units to screen pixels of an overlay canvas; the scaler sets it.
    [[nodiscard]] float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float value);
    /// Sprite pixels that make one layout unit at scale 1.
    [[nodiscard]] float ReferencePixelsPerUnit() const { return referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value);
    /// Pixel snapping is not done: positions stay as laid out.
    [[nodiscard]] bool PixelPerfect() const { return false; }

    /// The camera of a world-space canvas; null draws and hits as if world x and y were pixels.
    [[nodiscard]] const Camera* WorldCamera() const { return worldCamera; }
    void SetWorldCamera(const Camera* camera) { worldCamera = camera; }
    /// The camera through which screen points reach this canvas: null for overlays.
    [[nodiscard]] const Camera* EventCamera() const;
    /// The camera that draws a camera canvas; null draws it with no camera.
    [[nodiscard]] ViewCamera* RenderCamera() const;
    void SetRenderCamera(ViewCamera* camera);
    /// Lays a camera canvas out over a target of `pixels`, as its camera is about to draw into it.
    void FitToCameraTarget(glm::vec2 pixels);

    [[nodiscard]] bool IsRootCanvas() const;
    [[nodiscard]] Canvas& RootCanvas();
    /// The screen area in pixels: all of it for an overlay.
    [[nodiscard]] Rect PixelRect() const;

    /// The live graphics below this canvas in drawing order, made again after any change.
    [[nodiscard]] const std::vector<Graphic*>& Graphics();
    /// Drawing order or the set of graphics changed.
    void MarkGraphicsChanged();
    /// Something drawn changed: a mesh, a colour, a pose, a mask.
    void MarkBatchDirty() { batchDirty = true; }
    [[nodiscard]] bool IsBatchDirty() const { return batchDirty; }
    void ClearBatchDirty() { batchDirty = false; }

    /// This canvas's triangles, batched again when something drawn changed.
    [[nodiscard]] const UiDrawList& DrawList();

    Canvas();
    ~Canvas() override;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnTransformParentChanged() override;

private:
    friend class UiSystem;
    static void Describe(TypeBuilder<Canvas>& type);
    void FitToScreen(glm::vec2 screen);
    void Fit(glm::vec2 pixels);
    void SortByOrders();
    /// The sort order that a graphic on `object` below this root canvas draws in.
    [[nodiscard]] int SortOrderOf(const SceneObject& object) const;
    void NotifyHierarchy();
    void SortingChanged();

    RenderMode renderMode = RenderMode::Overlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1;
    float referencePixelsPerUnit = 100;
    const Camera* worldCamera = nullptr;
    Ref<ViewCamera> renderCamera;
    glm::vec2 cameraTargetSize{0};
    std::vector<Graphic*> graphics;
    std::unique_ptr<UiDrawList> drawList;
    bool graphicsDirty = true;
    bool batchDirty = true;
    bool registered = false;
};

} // namespace Engine
