#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/UiMeshBuilder.h"
#include "engine/ui/layout/LayoutInterfaces.h"

#include <functional>
#include <string>

namespace Engine {

struct Sprite;

/// A sprite in a rectangle: stretched, sliced (borders kept, centre stretched), tiled or filled
/// part way, optionally keeping the sprite's shape. Without a sprite it is a plain rectangle in its
/// colour. Its preferred size is the sprite's.
class UiImage : public Graphic, public ILayoutElement, public ICanvasRaycastFilter {
    VANTREL_TYPE(UiImage, Graphic)
public:
    enum class ImageType : std::uint8_t { Simple, Sliced, Tiled, Filled };
    /// Sprites are drawn at this many pixels a unit, over the canvas's reference.
    static constexpr float SpritePixelsPerUnit = 100;

    [[nodiscard]] const Sprite* GetSprite() const;
    void SetSprite(const Sprite* value);
    /// Finds the sprite by name in the screen's atlas; an empty name clears it.
    void SetSprite(std::string_view name);
    [[nodiscard]] ImageType GetImageType() const { return type; }
    void SetImageType(ImageType value);
    [[nodiscard]] bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);
    [[nodiscard]] bool FillCentre() const { return fillCentre; }
    void SetFillCentre(bool value);
    [[nodiscard]] FillMethod GetFillMethod() const { return fillMethod; }
    /// Also sets the origin back to 0.
    void SetFillMethod(FillMethod value);
    [[nodiscard]] float FillAmount() const { return fillAmount; }
    /// Clamped to 0 to 1.
    void SetFillAmount(float value);
    [[nodiscard]] bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value);
    [[nodiscard]] int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value);
    [[nodiscard]] float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier; }
    /// At least 0.01.
    void SetPixelsPerUnitMultiplier(float value);
    /// Presses on texels with less alpha than this pass through; 0 takes the whole rectangle.
    [[nodiscard]] float AlphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold = value; }

    /// Sprite pixels per layout unit.
    [[nodiscard]] float PixelsPerUnit() const;
    [[nodiscard]] bool HasBorder() const;
    void SetNativeSize() override;
    [[nodiscard]] UiTextureSlot MainTexture() const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    [[nodiscard]] float MinWidth() const override { return 0; }
    [[nodiscard]] float PreferredWidth() const override;
    [[nodiscard]] float FlexibleWidth() const override { return -1; }
    [[nodiscard]] float MinHeight() const override { return 0; }
    [[nodiscard]] float PreferredHeight() const override;
    [[nodiscard]] float FlexibleHeight() const override { return -1; }
    [[nodiscard]] int LayoutPriority() const override { return 0; }
    [[nodiscard]] bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* camera) const override;

    void OnCreated() override;

    /// The sprite's whole texture rectangle, from its lower left to its upper right.
    [[nodiscard]] static Rect OuterUv(const Sprite& sprite);
    /// The part inside its slice borders.
    [[nodiscard]] static Rect InnerUv(const Sprite& sprite, float pageSize);
    /// The sprite pixel (from the sprite's lower left) under `local`, a point of the graphic's space,
    /// where `sprite` fills `area` as `type` draws it, `pixelsPerUnit` sprite pixels to a unit of its
    /// borders and tiles.
    [[nodiscard]] static glm::vec2 SpritePixelUnder(glm::vec2 local, const Rect& area, const Sprite& sprite,
                                                    ImageType type, float pixelsPerUnit);
    /// The alpha hit test of a picture graphic that shows `sprite`: every press counts at a threshold
    /// of 0 or with no sprite, none above 1, otherwise those on texels whose alpha reaches the
    /// threshold. `pixelUnder` gives the sprite pixel under a point of the graphic's space.
    [[nodiscard]] static bool AlphaHit(const Graphic& graphic, const Sprite* sprite, float threshold,
                                       glm::vec2 screenPoint, const Camera* camera,
                                       const std::function<glm::vec2(glm::vec2 local)>& pixelUnder);

protected:
    void OnPopulateMesh(UiMesh& target) override;
    /// The rectangle that simple and filled pictures fill: the whole one, or the sprite's shape in it.
    [[nodiscard]] Rect DrawingRect() const;
    /// The slice borders in layout units (left, bottom, right, top).
    [[nodiscard]] glm::vec4 BorderUnits() const;
    [[nodiscard]] float SpritePageSize() const;

private:
    static void Describe(TypeBuilder<UiImage>& type);
    [[nodiscard]] float PreferredAlong(int axis) const;

    std::string spriteName;
    mutable const Sprite* sprite = nullptr;
    mutable bool spriteResolved = false;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCentre = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    bool fillClockwise = true;
    int fillOrigin = 0;
    float pixelsPerUnitMultiplier = 1;
    float alphaHitTestMinimumThreshold = 0;
};

} // namespace Engine
