#pragma once

#include "engine/ui/graphics/UiImage.h"

#include <cstdint>
#include <memory>

namespace Torvane::Ui {

/// An image blended from a primary tint into a secondary one across its rectangle, vertically (top
/// to bottom) or horizontally (left to right). Each image has its own copy of the gradient
/// material, carrying "_Color", "_SecondaryColor", "_Orientation" and "_Rectangle".
class GradientImage : public Engine::UiImage {
    VANTREL_TYPE(GradientImage, Engine::UiImage)
public:
    enum class Orientation : std::int32_t { Vertical = 0, Horizontal = 1 };
    static constexpr const char* BaseMaterialName = "material_ui_defaultgradient";

    [[nodiscard]] Engine::Colour PrimaryTint() const { return primaryTint; }
    void SetPrimaryTint(Engine::Colour value) { primaryTint = value; }
    [[nodiscard]] Engine::Colour SecondaryTint() const { return secondaryTint; }
    void SetSecondaryTint(Engine::Colour value) { secondaryTint = value; }
    [[nodiscard]] Orientation GetOrientation() const { return orientation; }
    void SetOrientation(Orientation value) { orientation = value; }
    /// Shows tints or an orientation changed from code.
    void UpdateProperties();

    /// The assigned material, else this image's own copy of the gradient material.
    [[nodiscard]] const Engine::Material* GetMaterial() const override;

protected:
    void UpdateGeometry() override;
    void UpdateMaterial() override;
    void OnPopulateMesh(Engine::UiMesh& target) override;

private:
    static void Describe(Engine::TypeBuilder<GradientImage>& type);
    [[nodiscard]] Engine::Material& Clone() const;

    Engine::Colour primaryTint{1, 1, 1, 1};
    Engine::Colour secondaryTint{1, 1, 1, 1};
    Orientation orientation = Orientation::Vertical;
    mutable std::shared_ptr<Engine::Material> clonedMaterial;
};

} // namespace Torvane::Ui
