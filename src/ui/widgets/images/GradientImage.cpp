/*
 * Tints an image with a gradient between two colours, from top to bottom or from left to right.
 * The visible blend is multiplied into the vertex colours when the mesh is populated. The same
 * colours, the orientation and the rectangle are also written to a material that each image clones
 * for itself.
 */
#include "ui/widgets/images/GradientImage.h"

#include "engine/app/Application.h"
#include "engine/render/Material.h"
#include "engine/types/Register.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/widgets/images/WidgetMaterials.h"

#include <algorithm>

VANTREL_ENUM(Torvane::Ui::GradientImage::Orientation, Vertical, Horizontal)
VANTREL_REGISTER(Torvane::Ui::GradientImage)

namespace Torvane::Ui {

namespace {

glm::vec4 ToVec4(Engine::Colour c) { return {c.r, c.g, c.b, c.a}; }

} // namespace

void GradientImage::Describe(Engine::TypeBuilder<GradientImage>& type) {
    type.Field("primaryTint", &GradientImage::primaryTint)
        .Field("secondaryTint", &GradientImage::secondaryTint)
        .Field("orientation", &GradientImage::orientation);
}

Engine::Material& GradientImage::Clone() const {
    // Copied from the shared base material on first use, so that the values set on it stay with
    // this image.
    if (!clonedMaterial)
        clonedMaterial =
            std::make_shared<Engine::Material>(*WidgetMaterials::Of(App()).Get(BaseMaterialName));
    return *clonedMaterial;
}

const Engine::Material* GradientImage::GetMaterial() const {
    const Engine::Material* assigned = UiImage::GetMaterial();
    // An assigned material wins, yet the update methods below still write to the clone.
    return assigned ? assigned : &Clone();
}

void GradientImage::UpdateMaterial() {
    UiImage::UpdateMaterial();
    Engine::Material& material = Clone();
    material.SetFloat("_Orientation", static_cast<float>(orientation));
    material.SetColour("_Color", ToVec4(primaryTint));
    material.SetColour("_SecondaryColor", ToVec4(secondaryTint));
}

void GradientImage::UpdateGeometry() {
    UiImage::UpdateGeometry();
    const Engine::Rect rect = GetPixelAdjustedRect();
    const glm::vec2 anchored = GetRectTransform() ? GetRectTransform()->AnchoredPosition() : glm::vec2(0);
    Clone().SetColour("_Rectangle", {rect.x + anchored.x, rect.y + anchored.y, rect.width, rect.height});
}

// To be called after a change of tint or orientation, as both the vertices and the material depend
// on them.
void GradientImage::UpdateProperties() {
    SetVerticesDirty();
    SetMaterialDirty();
}

// The screen draws every picture with one shader, so the blend is carried by the vertices: linear
// across the rectangle, which the quads' own interpolation keeps exact.
void GradientImage::OnPopulateMesh(Engine::UiMesh& target) {
    UiImage::OnPopulateMesh(target);
    const Engine::Rect rect = GetPixelAdjustedRect();
    const bool vertical = orientation == Orientation::Vertical;
    const float extent = vertical ? rect.height : rect.width;
    for (Engine::UiVertex& vertex : target.MutableVertices()) {
        // Measured from the top edge or from the left one, where the primary tint lies. With y
        // from 0 to 40, a vertex at 30 is 10 along, so t is 0.25.
        const float along = vertical ? (rect.YMax() - vertex.position.y) : (vertex.position.x - rect.x);
        // An empty rectangle gets the primary tint throughout instead of a division by zero.
        const float t = extent > 0 ? std::clamp(along / extent, 0.0f, 1.0f) : 0;
        const glm::vec4 tint = ToVec4(primaryTint) + (ToVec4(secondaryTint) - ToVec4(primaryTint)) * t;
        // Multiplies the colour that the base class gave the vertex, so the image's own tint and
        // alpha still count.
        vertex.colour = Engine::Rgba8::FromVec4(vertex.colour.ToVec4() * tint);
    }
}

} // namespace Torvane::Ui
