/*
 * Records what a change spoils and builds the graphic's mesh later, in one go. The setters raise
 * flags and queue the graphic with UiSystem while it is live; Rebuild then refills the mesh, lets
 * modifiers change it and marks the root canvas's batch dirty. Enabling marks everything again,
 * which picks up changes made while the graphic was not live. Raycast is separate from this and
 * reads only the present rectangle, masks, filters and groups.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/app/Application.h"
#include "engine/render/Material.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/core/UiSystem.h"

VANTREL_REGISTER(Engine::Graphic)

namespace Engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("colour", &Graphic::colour).Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::SetColour(Colour value) {
    if (value == colour)
        return;
    colour = value;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> value) {
    if (value == material)
        return;
    material = std::move(value);
    SetMaterialDirty();
}

UiTextureSlot Graphic::MainTexture() const { return {UiSystem::Of(App()).WhiteSprite().page, nullptr, -1}; }

// Only the batch is marked. Neither dirty flag is raised, so the mesh stays as it is.
void Graphic::SetTint(Colour value) {
    if (value == tint)
        return;
    tint = value;
    TouchCanvas();
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

// Unlike vertices and material, layout has no flag to remember it by: a call while not live is
// dropped, and OnEnabled makes up for it.
void Graphic::SetLayoutDirty() {
    if (!IsLive())
        return;
    if (RectTransform* rect = GetRectTransform())
        UiSystem::Of(App()).MarkLayoutForRebuild(*rect);
}

// The flag is raised even when not live, so the change waits for the next time the graphic is
// queued.
void Graphic::SetVerticesDirty() {
    verticesDirty = true;
    if (IsLive())
        UiSystem::Of(App()).MarkGraphicForRebuild(*this);
}

void Graphic::SetMaterialDirty() {
    materialDirty = true;
    if (IsLive())
        UiSystem::Of(App()).MarkGraphicForRebuild(*this);
}

void Graphic::Rebuild() {
    if (verticesDirty)
        UpdateGeometry();
    if (materialDirty)
        UpdateMaterial();
    // Cleared after both updates, so a mark set on this graphic from inside OnPopulateMesh or a
    // modifier is lost and must not be relied on for another rebuild.
    verticesDirty = materialDirty = false;
    TouchCanvas();
}

// Starts from an empty mesh each time. Modifiers come last because they work on the finished
// shape, each receiving what the one before it left; those that are not live are passed over.
void Graphic::UpdateGeometry() {
    mesh.Clear();
    mesh.SetSlot(MainTexture());
    if (GetRectTransform())
        OnPopulateMesh(mesh);
    std::vector<IMeshModifier*> modifiers;
    GetSceneObject().GetComponents(modifiers);
    for (IMeshModifier* modifier : modifiers)
        if (auto* component = dynamic_cast<Component*>(modifier); component && component->IsLive())
            modifier->ModifyMesh(mesh);
    ++UiSystem::Of(App()).MutableStats().meshRebuilds;
}

void Graphic::UpdateMaterial() {}

void Graphic::OnPopulateMesh(UiMesh& target) {
    const Sprite& white = UiSystem::Of(App()).WhiteSprite();
    const glm::vec2 centre(white.uv.x + white.uv.width * 0.5f, white.uv.y + white.uv.height * 0.5f);
    // The texture rectangle has no size, so all four corners sample the middle of the white sprite
    // and filtering cannot pull in its neighbours on the page.
    target.AddRect(GetPixelAdjustedRect(), Rect{centre.x, centre.y, 0, 0}, GetColour().ToRgba8());
}

bool Graphic::Raycast(glm::vec2 screenPoint, const Camera* camera) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera))
        return false;
    if (!CanvasGroup::BlocksRaycastsAt(GetSceneObject()))
        return false;
    // Climbs from the graphic to the top of the tree, since a mask or filter on any ancestor can
    // refuse the point. One refusal is enough.
    for (const Transform* at = rect; at; at = at->Parent()) {
        // What a mask hides cannot be touched either: a list's rows scrolled out of view would
        // otherwise take the taps meant for the header over them.
        if (const auto* mask = at->GetSceneObject().GetComponent<RectMask>(); mask && mask->IsLive())
            if (const auto* masked = dynamic_cast<const RectTransform*>(at);
                masked && !RectTransformUtility::RectangleContainsScreenPoint(*masked, screenPoint, camera))
                return false;
        std::vector<ICanvasRaycastFilter*> filters;
        at->GetSceneObject().GetComponents(filters);
        for (const ICanvasRaycastFilter* filter : filters) {
            const auto* component = dynamic_cast<const Component*>(filter);
            if (component && component->IsLive() && !filter->IsRaycastLocationValid(screenPoint, camera))
                return false;
        }
    }
    return true;
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->GetRect() : Rect{};
}

Canvas* Graphic::GetCanvas() const { return FindCanvas(); }

float Graphic::CanvasReferencePixelsPerUnit() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
}

float Graphic::CanvasScaleFactor() const {
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->RootCanvas().ScaleFactor() : 1.0f;
}

void Graphic::TouchCanvas() const {
    if (Canvas* canvas = GetCanvas())
        canvas->RootCanvas().MarkBatchDirty();
}

void Graphic::OnEnabled() {
    if (Canvas* canvas = GetCanvas())
        canvas->MarkGraphicsChanged();
    SetAllDirty();
}

void Graphic::OnDisabled() {
    if (Canvas* canvas = GetCanvas())
        canvas->MarkGraphicsChanged();
    // Marks the layout directly, as SetLayoutDirty would drop the request if the graphic no longer
    // counts as live.
    if (RectTransform* rect = GetRectTransform())
        UiSystem::Of(App()).MarkLayoutForRebuild(*rect);
    depth = -1;
}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::OnTransformParentChanged() { SetAllDirty(); }

void Graphic::OnCanvasHierarchyChanged() { SetVerticesDirty(); }

} // namespace Engine
