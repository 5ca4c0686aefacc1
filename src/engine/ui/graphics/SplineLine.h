#pragma once

#include "engine/ui/graphics/Graphic.h"

#include <vector>

namespace Engine {

/// A smooth line through points in its rectangle's local units, of one thickness, in its colour:
/// a curve that passes through every point (Catmull-Rom), cut into short straight pieces.
class SplineLine : public Graphic {
    VANTREL_TYPE(SplineLine, Graphic)
public:
    [[nodiscard]] const std::vector<glm::vec2>& Points() const { return points; }
    void SetPoints(std::vector<glm::vec2> value);
    /// In layout units.
    [[nodiscard]] float Thickness() const { return thickness; }
    void SetThickness(float value);
    /// Straight pieces between two points; 1 draws the points joined by straight lines.
    void SetSegmentsPerSpan(int value);

    /// The curve's point at `t` from 0 (the first point) to the number of points less one.
    [[nodiscard]] glm::vec2 Evaluate(float t) const;

protected:
    void OnPopulateMesh(UiMesh& target) override;

private:
    static void Describe(TypeBuilder<SplineLine>& type);

    std::vector<glm::vec2> points;
    float thickness = 8;
    int segmentsPerSpan = 8;
};

} // namespace Engine
