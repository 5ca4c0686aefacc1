/*
 * Shears the mesh that the base image builds, by shifting each vertex along one axis according to
 * its place on the other. The setters mark the vertices dirty only on a real change, and the shear
 * is then applied afresh to a newly built mesh, so it does not accumulate.
 */
#include "ui/widgets/images/SkewImage.h"

#include "engine/base/Errors.h"
#include "engine/types/Register.h"
#include "engine/ui/core/RectTransform.h"

#include <algorithm>
#include <string>

VANTREL_ENUM(Torvane::Ui::SkewImage::SkewMode, Horizontal, Vertical)
VANTREL_ENUM(Torvane::Ui::SkewImage::UniformSide, Center, SideOne, SideTwo)
VANTREL_REGISTER(Torvane::Ui::SkewImage)

namespace Torvane::Ui {

void SkewImage::Describe(Engine::TypeBuilder<SkewImage>& type) {
    type.Field("maxSkewAngle", &SkewImage::maxSkewAngle)
        .Field("skewingMode", &SkewImage::skewingMode)
        .Field("uniformSide", &SkewImage::uniformSide)
        .Field("skewAngle", &SkewImage::skewAngle);
}

void SkewImage::OnCreated() {
    UiImage::OnCreated();
    // The shear is scaled by this size, which is taken once here; a later resize does not alter
    // it.
    maxDimensions = GetPixelAdjustedRect().Size(); // the whole rectangle, whatever the fill
}

void SkewImage::SetSkewAngle(float value) {
    if (value == skewAngle)
        return;
    skewAngle = value;
    SetVerticesDirty();
}

void SkewImage::SetSkewingMode(SkewMode value) {
    if (value == skewingMode)
        return;
    skewingMode = value;
    SetVerticesDirty();
}

void SkewImage::SetUniformSide(UniformSide value) {
    if (value == uniformSide)
        return;
    uniformSide = value;
    SetVerticesDirty();
}

float SkewImage::Distance(float p, float min, float max) const {
    // For a range of -50 to 50, Center gives 50 and -50 at the ends, SideOne gives 0 at the top
    // and 100 at the bottom, and SideTwo the reverse.
    switch (uniformSide) {
    case UniformSide::Center:
        return p > 0 ? (max + p) * 0.5f : (min + p) * 0.5f;
    case UniformSide::SideOne:
        return max - p;
    case UniformSide::SideTwo:
        return max + p;
    }
    throw Engine::NotSupportedError("No such state was found: " +
                                    std::to_string(static_cast<int>(uniformSide)));
}

void SkewImage::OnPopulateMesh(Engine::UiMesh& target) {
    UiImage::OnPopulateMesh(target);
    if (target.Empty() || (skewingMode != SkewMode::Horizontal && skewingMode != SkewMode::Vertical))
        return;
    // Horizontal reads y and shifts x; Vertical reads x and shifts y.
    const int measured = skewingMode == SkewMode::Horizontal ? 1 : 0;
    const int moved = 1 - measured;
    const float size = maxDimensions[moved];
    std::vector<Engine::UiVertex>& vertices = target.MutableVertices();
    float min = vertices.front().position[measured], max = min;
    for (const Engine::UiVertex& vertex : vertices) {
        min = std::min(min, vertex.position[measured]);
        max = std::max(max, vertex.position[measured]);
    }
    // Vertices that share one coordinate have no extent to shear over, and the division below
    // would be by zero.
    if (max <= min)
        return;
    // At 45 degrees, a size of 200 and a range of -50 to 50, Center moves the ends by 100 and
    // -100; SideOne moves only the lower end, by 200.
    for (Engine::UiVertex& vertex : vertices)
        vertex.position[moved] +=
            skewAngle / 45 * size * Distance(vertex.position[measured], min, max) / (max - min);
}

} // namespace Torvane::Ui
