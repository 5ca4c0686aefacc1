#pragma once

#include "engine/base/Colour.h"
#include "engine/ui/core/UiBehaviour.h"
#include "engine/ui/graphics/UiMesh.h"

#include <glm/vec2.hpp>
#include <memory>

namespace Engine {

struct Camera;
class Material;

/// A component that decides where a press on its object counts, asked before the press may hit.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    [[nodiscard]] virtual bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* camera) const = 0;
};

/// A component that changes a graphic's finished mesh, on the same object.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(UiMesh& mesh) = 0;
};

/// Something drawn on a canvas. Subclasses fill the mesh and may answer colour, material, texture
/// and hit test in their own way. Changes mark what they spoil: the layout, the vertices or the
/// material; the toolkit rebuilds marked graphics once, at the layout stage. Setting a value equal
/// to the present one marks nothing. A graphic takes presses on its whole rectangle, also when it
/// draws nothing.
class Graphic : public UiBehaviour {
    VANTREL_TYPE(Graphic, UiBehaviour)
public:
    [[nodiscard]] virtual Colour GetColour() const { return colour; }
    virtual void SetColour(Colour value);
    /// The material assigned; null draws with the screen's own.
    [[nodiscard]] virtual const Material* GetMaterial() const { return material.get(); }
    virtual void SetMaterial(std::shared_ptr<Material> value);
    /// The material assigned, as shared with others; null for the screen's own.
    [[nodiscard]] const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    [[nodiscard]] virtual const Material* MaterialForRendering() const { return GetMaterial(); }
    /// What the mesh samples: by default the white sprite, so that plain rectangles batch with pictures.
    [[nodiscard]] virtual UiTextureSlot MainTexture() const;

    [[nodiscard]] bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    virtual void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    [[nodiscard]] bool VerticesDirty() const { return verticesDirty; }
    [[nodiscard]] bool MaterialDirty() const { return materialDirty; }

    /// Builds what was marked; the toolkit calls it.
    virtual void Rebuild();
    /// Whether a press at `screenPoint` may hit this graphic: inside its rectangle, and allowed by
    /// every filter, mask and group on its object and above.
    [[nodiscard]] virtual bool Raycast(glm::vec2 screenPoint, const Camera* camera) const;

    /// The rectangle, in local units.
    [[nodiscard]] Rect GetPixelAdjustedRect() const;
    /// Sizes the rectangle to the picture's own size, where it has one.
    virtual void SetNativeSize() {}
    [[nodiscard]] Canvas* GetCanvas() const;
    [[nodiscard]] const UiMesh& Mesh() const { return mesh; }
    /// Place in its canvas's drawing order; -1 when not on a canvas.
    [[nodiscard]] int Depth() const { return depth; }

    /// A multiplier that transitions apply without rebuilding the mesh.
    [[nodiscard]] Colour Tint() const { return tint; }
    void SetTint(Colour value);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;
    void OnCanvasHierarchyChanged() override;
    void OnDidApplyAnimationProperties() override { SetAllDirty(); }

protected:
    virtual void UpdateGeometry();
    virtual void UpdateMaterial();
    /// Fills the mesh, in the rectangle's local units; by default the rectangle in the colour.
    virtual void OnPopulateMesh(UiMesh& target);
    /// The canvas's reference pixels per unit, 100 without a canvas.
    [[nodiscard]] float CanvasReferencePixelsPerUnit() const;
    [[nodiscard]] float CanvasScaleFactor() const;

    Colour colour;

private:
    friend class Canvas;
    friend class UiSystem;
    static void Describe(TypeBuilder<Graphic>& type);
    void TouchCanvas() const;

    std::shared_ptr<Material> material;
    bool raycastTarget = true;
    Colour tint;
    UiMesh mesh;
    bool verticesDirty = true;
    bool materialDirty = true;
    int depth = -1;
    bool queued = false;
};

} // namespace Engine
