#pragma once

#include "engine/ui/graphics/UiImage.h"

#include <cstdint>
#include <glm/vec2.hpp>

namespace Torvane::Ui {

/// An image sheared along one axis: one edge stays and the opposite one moves by skewAngle / 45 of
/// the image's size (or both move by half, in opposite directions).
class SkewImage : public Engine::UiImage {
    VANTREL_TYPE(SkewImage, Engine::UiImage)
public:
    enum class SkewMode : std::int32_t { Horizontal = 0, Vertical = 1 };
    enum class UniformSide : std::int32_t { Center = 0, SideOne = 1, SideTwo = 2 };

    [[nodiscard]] float SkewAngle() const { return skewAngle; }
    /// Degrees.
    void SetSkewAngle(float value);
    void SetSkewingMode(SkewMode value);
    void SetUniformSide(UniformSide value);

    void OnCreated() override;

protected:
    void OnPopulateMesh(Engine::UiMesh& target) override;

private:
    static void Describe(Engine::TypeBuilder<SkewImage>& type);
    [[nodiscard]] float Distance(float p, float min, float max) const;

    float maxSkewAngle = 45; // for the authoring tools
    SkewMode skewingMode = SkewMode::Horizontal;
    UniformSide uniformSide = UniformSide::Center;
    float skewAngle = 0;
    glm::vec2 maxDimensions{0}; // the rectangle's size when created
};

} // namespace Torvane::Ui
