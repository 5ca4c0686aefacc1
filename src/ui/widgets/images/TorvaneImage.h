#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/UiMeshBuilder.h"
#include "engine/ui/layout/LayoutInterfaces.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
struct Sprite;
}

namespace Torvane::Ui {

/// The framework's picture: the standard image (simple, sliced, tiled and filled, keeping the
/// sprite's shape, alpha hit testing, layout sizes) with overrides on top that leave the authored
/// fields alone: a sprite drawn instead of the assigned one (or none at all), a colour drawn instead
/// of its own, an alpha multiplier, and a material that wins over every other. Sprites sliced in one
/// or both directions can scale their borders with the rectangle. Subclasses choose the simple
/// quad's texture rectangle through `GetUv`.
class TorvaneImage : public Engine::Graphic,
                     public Engine::ILayoutElement,
                     public Engine::ICanvasRaycastFilter {
    VANTREL_TYPE(TorvaneImage, Engine::Graphic)
public:
    // The image's own `Type` (the name is the engine's type query here).
    enum class ImageType : std::int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : std::int32_t {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };
    enum class OriginHorizontal : std::int32_t { Left = 0, Right = 1 };
    enum class OriginVertical : std::int32_t { Bottom = 0, Top = 1 };
    enum class Origin90 : std::int32_t { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 : std::int32_t { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 : std::int32_t { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    /// Texture rectangles run from the picture's lower left to its upper right.
    using Uv = Engine::Rect;

    [[nodiscard]] const Engine::Sprite* GetSprite() const;
    /// A new sprite of the same size keeps the layout, one on the same atlas page keeps the material.
    void SetSprite(const Engine::Sprite* value);
    /// The sprite drawn: none with the empty override, else the override sprite, else the sprite.
    [[nodiscard]] const Engine::Sprite* ActiveSprite() const;
    /// Reads the active sprite.
    [[nodiscard]] const Engine::Sprite* OverrideSprite() const { return ActiveSprite(); }
    void SetOverrideSprite(const Engine::Sprite* value);
    [[nodiscard]] bool OverrideEmptySprite() const { return useEmptySprite; }
    void SetOverrideEmptySprite(bool value);
    /// Reads the effective colour, always present.
    [[nodiscard]] Engine::Colour OverrideColour() const { return GetColour(); }
    void SetOverrideColour(std::optional<Engine::Colour> value);
    [[nodiscard]] const Engine::Material* OverrideMaterial() const { return GetMaterial(); }
    void SetOverrideMaterial(std::shared_ptr<Engine::Material> value);
    /// The alpha multiplier, applied to whichever colour is drawn.
    [[nodiscard]] float Alpha() const { return alpha; }
    /// Marks the material dirty after the sprite changed with the rebuilds it could skip.
    void DisableSpriteOptimizations();

    /// The override colour when there is one, else the graphic's own; alpha times `Alpha`.
    [[nodiscard]] Engine::Colour GetColour() const override;
    [[nodiscard]] Engine::Colour ActiveColour() const { return GetColour(); }
    /// The override material, else the assigned one, else the screen's own (null).
    [[nodiscard]] const Engine::Material* GetMaterial() const override;
    [[nodiscard]] Engine::UiTextureSlot MainTexture() const override;

    [[nodiscard]] ImageType GetType() const { return type; }
    void SetType(ImageType value);
    [[nodiscard]] bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);
    [[nodiscard]] bool FillCenter() const { return fillCenter; }
    void SetFillCenter(bool value);
    [[nodiscard]] FillMethod GetFillMethod() const { return fillMethod; }
    /// Also sets the origin back to 0.
    void SetFillMethod(FillMethod value);
    [[nodiscard]] float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float value);
    [[nodiscard]] bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value);
    /// Read as the origin enumeration of the fill method.
    [[nodiscard]] int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value);
    [[nodiscard]] bool UseSpriteMesh() const { return useSpriteMesh; }
    void SetUseSpriteMesh(bool value);
    [[nodiscard]] float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier; }
    /// At least 0.01.
    void SetPixelsPerUnitMultiplier(float value);
    [[nodiscard]] float AlphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold = value; }
    [[nodiscard]] float EventAlphaThreshold() const { return 1 - alphaHitTestMinimumThreshold; }
    void SetEventAlphaThreshold(float value) { alphaHitTestMinimumThreshold = 1 - value; }

    [[nodiscard]] bool HasBorder() const;
    [[nodiscard]] bool HorizontalSliced() const;
    [[nodiscard]] bool VerticalSliced() const;
    [[nodiscard]] bool NineSliced() const;
    /// Sprite pixels per layout unit.
    [[nodiscard]] float PixelsPerUnit() const;
    [[nodiscard]] float MultipliedPixelsPerUnit() const { return PixelsPerUnit() * pixelsPerUnitMultiplier; }

    void SetNativeSize() override;
    /// The texture rectangle of the simple quad: the active sprite's whole rectangle; zero without one.
    [[nodiscard]] virtual Uv GetUv() const;
    /// The part inside the active sprite's slice borders; zero without one.
    [[nodiscard]] virtual Uv GetInnerUv() const;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    [[nodiscard]] float MinWidth() const override { return 0; }
    [[nodiscard]] float PreferredWidth() const override { return PreferredAlong(0); }
    [[nodiscard]] float FlexibleWidth() const override { return -1; }
    [[nodiscard]] float MinHeight() const override { return 0; }
    [[nodiscard]] float PreferredHeight() const override { return PreferredAlong(1); }
    [[nodiscard]] float FlexibleHeight() const override { return -1; }
    [[nodiscard]] int LayoutPriority() const override { return 0; }
    [[nodiscard]] bool IsRaycastLocationValid(glm::vec2 screenPoint,
                                              const Engine::Camera* camera) const override;

    void OnCreated() override;
    void OnCanvasHierarchyChanged() override;
    void OnDidApplyAnimationProperties() override;

protected:
    void OnPopulateMesh(Engine::UiMesh& target) override;

private:
    static void Describe(Engine::TypeBuilder<TorvaneImage>& type);
    [[nodiscard]] const Engine::Sprite* Resolve(const std::string& name, const Engine::Sprite*& cached,
                                                bool& resolved) const;
    [[nodiscard]] float StandardPixelsPerUnit() const;
    [[nodiscard]] float PreferredAlong(int axis) const;
    [[nodiscard]] Engine::Rect DrawingRect() const;
    [[nodiscard]] glm::vec4 BorderUnits() const;
    void PopulateTiled(Engine::UiMesh& target, const Engine::Sprite& active);
    [[nodiscard]] std::optional<glm::vec2> LimitedTileCounts(glm::vec2 span, glm::vec2 tile,
                                                             bool bordered) const;

    std::string spriteName;
    std::string overrideSpriteName;
    mutable const Engine::Sprite* sprite = nullptr;
    mutable const Engine::Sprite* overrideSprite = nullptr;
    mutable bool spriteResolved = false;
    mutable bool overrideResolved = false;
    bool useEmptySprite = false;
    float alpha = 1;
    bool hasOverrideColour = false;
    Engine::Colour overrideColour{1, 1, 1, 1};
    std::shared_ptr<Engine::Material> overrideMaterial;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    bool fillClockwise = true;
    int fillOrigin = 0;
    bool autoPixelsPerUnit = false;
    float alphaHitTestMinimumThreshold = 0;
    bool useSpriteMesh = false;
    float spritePixelScale = 1; // older content's scale, moved into the multiplier when loaded
    float pixelsPerUnitMultiplier = 1;
    mutable float cachedReferencePixelsPerUnit = 100;
    bool skippedLayout = false;   // by the last sprite change
    bool skippedMaterial = false; // by the last sprite change
};

} // namespace Torvane::Ui
