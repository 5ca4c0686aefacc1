/*
 * Gathers the graphics below a canvas into one ordered list, batches them into triangles and sizes
 * the canvas to its screen or camera target. Both results are cached behind dirty flags: changes
 * only set the flags, and Graphics and DrawList rebuild when next asked. Changes to a nested
 * canvas are passed to its root as well. Enabling and disabling keep the UiSystem's canvas list
 * and its count of sorting overrides in step, and that count decides whether sorting is done at
 * all.
 */
#include "engine/ui/core/Canvas.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/SortingGroup.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/draw/UiBatcher.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/world/ViewCamera.h"

#include <algorithm>
#include <utility>

VANTREL_ENUM(Engine::RenderMode, Overlay, WorldSpace, Camera)
VANTREL_REGISTER(Engine::Canvas)

namespace Engine {

// The header only forward declares UiDrawList, so the constructor and destructor must be defined
// here, where the type is complete for unique_ptr to delete.
Canvas::Canvas() : drawList(std::make_unique<UiDrawList>()) {}
Canvas::~Canvas() = default;

const UiDrawList& Canvas::DrawList() {
    if (batchDirty) {
        UiBatcher::Build(*this, *drawList);
        batchDirty = false;
        ++UiSystem::Of(App()).MutableStats().batchRebuilds;
    }
    return *drawList;
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
}

void Canvas::SetRenderMode(RenderMode value) {
    if (value == renderMode)
        return;
    renderMode = value;
    NotifyHierarchy();
}

void Canvas::SetSortingOrder(int value) {
    if (value == sortingOrder)
        return;
    sortingOrder = value;
    SortingChanged();
}

void Canvas::SetOverrideSorting(bool value) {
    if (value == overrideSorting)
        return;
    overrideSorting = value;
    // The override count covers registered canvases only. One set to override while disabled is
    // counted by OnEnabled; counting it here too would leave the total one too high after
    // OnDisabled takes one off.
    if (!registered)
        return;
    UiSystem::Of(App()).CountSortingOverride(value ? 1 : -1);
    RootCanvas().MarkGraphicsChanged();
}

void Canvas::SortingChanged() {
    // A root's own graphics sort against its overriding canvases by the root's order.
    if (registered && (overrideSorting || IsRootCanvas()))
        RootCanvas().MarkGraphicsChanged();
}

void Canvas::SetScaleFactor(float value) {
    // Fit divides by the scale, so zero and negative values are ignored and the old scale stays.
    if (value == scaleFactor || value <= 0)
        return;
    scaleFactor = value;
    // Refit first, so that the behaviours told below already see the new rectangle.
    if (IsRootCanvas())
        FitToScreen(UiSystem::Of(App()).ScreenSize());
    NotifyHierarchy();
}

void Canvas::SetReferencePixelsPerUnit(float value) {
    if (value == referencePixelsPerUnit)
        return;
    referencePixelsPerUnit = value;
    NotifyHierarchy();
}

const Camera* Canvas::EventCamera() const {
    return renderMode == RenderMode::WorldSpace ? worldCamera : nullptr;
}

ViewCamera* Canvas::RenderCamera() const { return renderCamera.Get(); }

void Canvas::SetRenderCamera(ViewCamera* camera) { renderCamera = Ref<ViewCamera>(camera); }

void Canvas::FitToCameraTarget(glm::vec2 pixels) {
    if (renderMode != RenderMode::Camera)
        return;
    cameraTargetSize = pixels;
    Fit(pixels);
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = GetTransform().Parent();
    return !parent || !parent->GetSceneObject().GetComponentInParent<Canvas>(true);
}

// Walks to the very top without stopping at the first canvas found, and a canvas that is not live
// still counts.
Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (Transform* at = GetTransform().Parent(); at; at = at->Parent())
        if (Canvas* above = at->GetSceneObject().GetComponent<Canvas>())
            root = above;
    return *root;
}

Rect Canvas::PixelRect() const {
    if (renderMode == RenderMode::Overlay)
        return {0, 0, UiSystem::Of(App()).ScreenSize().x, UiSystem::Of(App()).ScreenSize().y};
    if (renderMode == RenderMode::Camera)
        return {0, 0, cameraTargetSize.x, cameraTargetSize.y};
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->GetRect() : Rect{};
}

void Canvas::FitToScreen(glm::vec2 screen) {
    if (renderMode == RenderMode::Overlay)
        Fit(screen);
}

// Lays out in units and scales back up to pixels. For 1080 by 1920 pixels at scale 2 the size is
// 540 by 960 and the centre sits at (540, 960), so the scaled rectangle spans 0 to 1080 and 0 to
// 1920.
void Canvas::Fit(glm::vec2 pixels) {
    RectTransform* rect = GetRectTransform();
    if (!rect)
        return;
    rect->SetAnchors(glm::vec2(0), glm::vec2(0));
    rect->SetPivot(glm::vec2(0.5f));
    rect->SetSizeDelta(pixels / scaleFactor);
    rect->SetLocalScale(glm::vec3(scaleFactor, scaleFactor, 1));
    rect->SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Must follow the anchors, pivot and size, whose setters write the local position themselves.
    // Refresh then takes this position over as the anchored one.
    rect->SetLocalPosition(glm::vec3(pixels * 0.5f, 0));
    rect->Refresh();
}

const std::vector<Graphic*>& Canvas::Graphics() {
    if (!graphicsDirty)
        return graphics;
    graphics.clear();
    GetSceneObject().GetComponentsInChildren(graphics);
    std::erase_if(graphics, [](const Graphic* graphic) { return !graphic->IsLive(); });
    // With no sorting group or override in use, the hierarchy's order already is the drawing
    // order, and the sort is skipped.
    if (const UiSystem& ui = UiSystem::Of(App()); ui.AnySortingGroup() || ui.AnySortingOverride())
        SortByOrders();
    for (std::size_t i = 0; i < graphics.size(); ++i)
        graphics[i]->depth = static_cast<int>(i);
    graphicsDirty = false;
    return graphics;
}

// Sorts by canvas order, then by group order. With a root of order 0 holding A, B under an
// overriding canvas of order 5, and C, the result is A, C, B. The sort must be stable, since equal
// keys have to keep the hierarchy's order.
void Canvas::SortByOrders() {
    struct Keyed {
        int canvasOrder;
        int groupOrder;
        Graphic* graphic;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(graphics.size());
    for (Graphic* graphic : graphics)
        keyed.push_back({SortOrderOf(graphic->GetSceneObject()),
                         SortingGroup::OrderAt(graphic->GetSceneObject()), graphic});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.canvasOrder != b.canvasOrder ? a.canvasOrder < b.canvasOrder : a.groupOrder < b.groupOrder;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        graphics[i] = keyed[i].graphic;
}

// The nearest live overriding canvas wins: under an order 3 canvas nested in an order 7 one, the
// answer is 3.
int Canvas::SortOrderOf(const SceneObject& object) const {
    for (const Transform* at = &object.GetTransform(); at && at != &GetTransform(); at = at->Parent())
        if (const auto* nested = at->GetSceneObject().GetComponent<Canvas>();
            nested && nested->IsLive() && nested->overrideSorting)
            return nested->sortingOrder;
    return sortingOrder;
}

void Canvas::MarkGraphicsChanged() {
    graphicsDirty = true;
    batchDirty = true;
    // The root is its own root canvas, so this call goes no deeper than one level.
    if (!IsRootCanvas())
        RootCanvas().MarkGraphicsChanged();
}

void Canvas::NotifyHierarchy() {
    MarkGraphicsChanged();
    GetSceneObject().ForEachInSubtree(
        [](SceneObject& object) {
            ForEachUiBehaviour(object, [](UiBehaviour& behaviour) { behaviour.OnCanvasHierarchyChanged(); });
        },
        false);
}

void Canvas::OnEnabled() {
    UiSystem::Of(App()).AddCanvas(*this);
    if (overrideSorting)
        UiSystem::Of(App()).CountSortingOverride(1);
    // Set before any later sorting change, which is ignored while the canvas is unregistered.
    registered = true;
    NotifyHierarchy();
}

void Canvas::OnDisabled() {
    UiSystem::Of(App()).RemoveCanvas(*this);
    if (overrideSorting)
        UiSystem::Of(App()).CountSortingOverride(-1);
    registered = false;
    if (!IsRootCanvas())
        RootCanvas().MarkGraphicsChanged();
    NotifyHierarchy();
}

void Canvas::OnTransformParentChanged() { NotifyHierarchy(); }

} // namespace Engine
