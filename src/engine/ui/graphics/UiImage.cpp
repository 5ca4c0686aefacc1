/*
 * Turns a sprite into triangles for a rectangle, reports its preferred size to the layout and
 * tests presses against its alpha. Setters store a value and mark the graphic dirty;
 * OnPopulateMesh later reads the fields and hands the geometry to UiMeshBuilder according to the
 * image type. The sprite is held by name and looked up by GetSprite on first use, so the code here
 * goes through that method rather than reading the pointer. Drawing, preferred size and hit
 * testing share PixelsPerUnit, which must stay the same for all three if presses are to match the
 * picture.
 */
#include "engine/ui/graphics/UiImage.h"

#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/core/UiSystem.h"

#include <cmath>

VANTREL_ENUM(Engine::UiImage::ImageType, Simple, Sliced, Tiled, Filled)
VANTREL_ENUM(Engine::FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)
VANTREL_REGISTER(Engine::UiImage)

namespace Engine {

// The "sprite" field is bound to the name, not the pointer, so a described image has no sprite
// until GetSprite resolves it.
void UiImage::Describe(TypeBuilder<UiImage>& type) {
    type.Field("sprite", &UiImage::spriteName)
        .Field("type", &UiImage::type)
        .Field("preserveAspect", &UiImage::preserveAspect)
        .Field("fillCentre", &UiImage::fillCentre)
        .Field("fillMethod", &UiImage::fillMethod)
        .Field("fillAmount", &UiImage::fillAmount)
        .Field("fillClockwise", &UiImage::fillClockwise)
        .Field("fillOrigin", &UiImage::fillOrigin)
        .Field("pixelsPerUnitMultiplier", &UiImage::pixelsPerUnitMultiplier)
        .Field("alphaHitTestMinimumThreshold", &UiImage::alphaHitTestMinimumThreshold);
}

// Described fields are written without going through the setters, so their limits are applied
// again here. The lower bound on the multiplier matters because BorderUnits and the tile size
// divide by it.
void UiImage::OnCreated() {
    fillAmount = Mathf::Clamp01(fillAmount);
    pixelsPerUnitMultiplier = std::max(0.01f, pixelsPerUnitMultiplier);
}

const Sprite* UiImage::GetSprite() const {
    if (!spriteResolved) {
        // Set before the lookup, so a name that finds nothing is not searched for again on each
        // call.
        spriteResolved = true;
        if (!spriteName.empty())
            sprite = UiSystem::Of(App()).FindSprite(spriteName);
    }
    return sprite;
}

void UiImage::SetSprite(const Sprite* value) {
    // An equal pointer counts as no change only once the name was resolved. Before that `sprite`
    // is null while a name may be waiting, and SetSprite(nullptr) must still clear that name.
    if (spriteResolved && value == sprite)
        return;
    sprite = value;
    spriteResolved = true;
    spriteName = value ? value->name : std::string();
    SetAllDirty();
}

void UiImage::SetSprite(std::string_view name) {
    SetSprite(name.empty() ? nullptr : UiSystem::Of(App()).FindSprite(name));
}

void UiImage::SetImageType(ImageType value) {
    if (value == type)
        return;
    type = value;
    SetVerticesDirty();
}

void UiImage::SetPreserveAspect(bool value) {
    if (value == preserveAspect)
        return;
    preserveAspect = value;
    SetVerticesDirty();
}

void UiImage::SetFillCentre(bool value) {
    if (value == fillCentre)
        return;
    fillCentre = value;
    SetVerticesDirty();
}

void UiImage::SetFillMethod(FillMethod value) {
    if (value == fillMethod)
        return;
    fillMethod = value;
    // An origin set earlier is lost here, so call SetFillOrigin after this method. Setting the
    // method already in use returns above and keeps the origin.
    fillOrigin = 0;
    SetVerticesDirty();
}

void UiImage::SetFillAmount(float value) {
    // Clamped before the comparison, so 1.5 on an already full image is no change and rebuilds
    // nothing.
    value = Mathf::Clamp01(value);
    if (value == fillAmount)
        return;
    fillAmount = value;
    SetVerticesDirty();
}

void UiImage::SetFillClockwise(bool value) {
    if (value == fillClockwise)
        return;
    fillClockwise = value;
    SetVerticesDirty();
}

void UiImage::SetFillOrigin(int value) {
    if (value == fillOrigin)
        return;
    fillOrigin = value;
    SetVerticesDirty();
}

void UiImage::SetPixelsPerUnitMultiplier(float value) {
    pixelsPerUnitMultiplier = std::max(0.01f, value);
    SetVerticesDirty();
}

// With a canvas reference of 50 this is 100 / 50 = 2, so a sprite 200 pixels wide prefers 100
// units.
float UiImage::PixelsPerUnit() const { return SpritePixelsPerUnit / CanvasReferencePixelsPerUnit(); }

bool UiImage::HasBorder() const { return GetSprite() && !GetSprite()->border.IsEmpty(); }

float UiImage::SpritePageSize() const {
    return static_cast<float>(UiSystem::Of(App()).Sprites().Pages().PageSize());
}

UiTextureSlot UiImage::MainTexture() const {
    const Sprite* active = GetSprite();
    // The texture stays null because a set texture would win over the atlas page.
    return active ? UiTextureSlot{active->page, nullptr, -1} : Graphic::MainTexture();
}

// The height is negated because v grows downwards in the page while the rectangle's y grows
// upwards. A sprite at v 0.5 with height 0.25 gives y 0.75 and height -0.25, so its lower edge
// comes first.
Rect UiImage::OuterUv(const Sprite& sprite) {
    return {sprite.uv.x, sprite.uv.y + sprite.uv.height, sprite.uv.width, -sprite.uv.height};
}

// Follows OuterUv's flipped v: the bottom border is subtracted from y, and both borders are added
// to the negative height to shrink it. From y 0.75 and height -0.25, borders of 10 on a page of
// 1000 give 0.74 and -0.23.
Rect UiImage::InnerUv(const Sprite& sprite, float pageSize) {
    const Rect outer = OuterUv(sprite);
    const SliceBorder& b = sprite.border;
    return {outer.x + b.left / pageSize, outer.y - b.bottom / pageSize,
            outer.width - (b.left + b.right) / pageSize, outer.height + (b.bottom + b.top) / pageSize};
}

// Dereferences the sprite unchecked, so call it only when there is one; OnPopulateMesh asks
// HasBorder first. A larger multiplier makes the borders thinner.
glm::vec4 UiImage::BorderUnits() const {
    const SliceBorder& b = GetSprite()->border;
    return glm::vec4(b.left, b.bottom, b.right, b.top) / (PixelsPerUnit() * pixelsPerUnitMultiplier);
}

Rect UiImage::DrawingRect() const {
    const Rect area = GetPixelAdjustedRect();
    if (!preserveAspect || !GetSprite())
        return area;
    return UiMeshBuilder::FitAspect(area, GetSprite()->Aspect(), GetRectTransform()->Pivot());
}

void UiImage::OnPopulateMesh(UiMesh& target) {
    const Sprite* active = GetSprite();
    if (!active) {
        Graphic::OnPopulateMesh(target);
        return;
    }
    const Rgba8 tone = GetColour().ToRgba8();
    const Rect outer = OuterUv(*active);
    const Rect area = GetPixelAdjustedRect();
    switch (type) {
    case ImageType::Simple:
        UiMeshBuilder::Simple(target, DrawingRect(), outer, tone);
        break;
    case ImageType::Sliced:
        if (HasBorder())
            UiMeshBuilder::Sliced(target, area, outer, InnerUv(*active, SpritePageSize()), BorderUnits(),
                                  fillCentre, tone);
        else
            UiMeshBuilder::Simple(target, area, outer, tone);
        break;
    case ImageType::Tiled: {
        const Rect inner = InnerUv(*active, SpritePageSize());
        // The inner height is negative, so it is negated to get a positive pixel count.
        const glm::vec2 centrePixels(inner.width * SpritePageSize(), -inner.height * SpritePageSize());
        const glm::vec2 tile = centrePixels / (PixelsPerUnit() * pixelsPerUnitMultiplier);
        // A false result means that the builder enlarged the tiles to limit their number; the
        // error names the object so that it can be found.
        if (!UiMeshBuilder::Tiled(target, area, outer, inner, HasBorder() ? BorderUnits() : glm::vec4(0),
                                  tile, fillCentre, tone))
            App().RecordError("Image", "Too many sprite tiles on Image \"" + GetSceneObject().Name() +
                                           "\"; the tile size was increased");
        break;
    }
    case ImageType::Filled:
        UiMeshBuilder::Filled(target, DrawingRect(), outer, fillMethod, fillAmount, fillOrigin, fillClockwise,
                              tone);
        break;
    }
}

float UiImage::PreferredAlong(int axis) const {
    const Sprite* active = GetSprite();
    if (!active)
        return 0;
    const SliceBorder& b = active->border;
    // Sliced and tiled images prefer just their borders, since the centre can stretch or repeat to
    // any size. The others prefer the sprite's full pixel size.
    const float pixels = type == ImageType::Sliced || type == ImageType::Tiled
                             ? (axis == 0 ? b.left + b.right : b.bottom + b.top)
                             : static_cast<float>(axis == 0 ? active->rect.width : active->rect.height);
    return pixels / PixelsPerUnit();
}

float UiImage::PreferredWidth() const { return PreferredAlong(0); }
float UiImage::PreferredHeight() const { return PreferredAlong(1); }

void UiImage::SetNativeSize() {
    const Sprite* active = GetSprite();
    RectTransform* rect = GetRectTransform();
    if (!active || !rect)
        return;
    // The anchors are joined first, so that the size delta is the whole size and not an addition
    // to a stretched span.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(glm::vec2(active->rect.width, active->rect.height) / PixelsPerUnit());
    SetAllDirty();
}

glm::vec2 UiImage::SpritePixelUnder(glm::vec2 local, const Rect& area, const Sprite& sprite, ImageType type,
                                    float pixelsPerUnit) {
    const glm::vec2 size(static_cast<float>(sprite.rect.width), static_cast<float>(sprite.rect.height));
    const glm::vec2 p = local - area.Min();
    // Simple and filled images map in proportion: a quarter of the way across the area is a
    // quarter of the way across the sprite.
    if (type != ImageType::Sliced && type != ImageType::Tiled)
        return p / area.Size() * size;
    const SliceBorder& b = sprite.border;
    const glm::vec4 pixels(b.left, b.bottom, b.right, b.top);
    // Fitted to the area just as for drawing, so a small rectangle may have borders narrower than
    // their pixels suggest. That is why the edge branches below scale by `low` and `high` instead
    // of using pixelsPerUnit.
    const glm::vec4 units = UiMeshBuilder::FitBorders(pixels / pixelsPerUnit, area.Size());
    glm::vec2 result;
    // Each axis is solved alone: near border, far border, then centre. Take a sprite 30 pixels
    // wide with borders of 10, an area 100 wide and one pixel per unit. Point 95 gives 30 - 5 / 10
    // * 10 = 25. Point 50 gives 10 + 40 / 80 * 10 = 15 when sliced. Point 47 gives 10 + fmod(37,
    // 10) = 17 when tiled. The small minimums keep a zero border, span or centre from dividing by
    // zero.
    for (int i = 0; i < 2; ++i) {
        const float low = units[i], high = units[i + 2], span = area.Size()[i] - low - high;
        const float centre = size[i] - pixels[i] - pixels[i + 2];
        if (p[i] < low)
            result[i] = p[i] / std::max(low, 1e-6f) * pixels[i];
        else if (p[i] > area.Size()[i] - high)
            result[i] = size[i] - (area.Size()[i] - p[i]) / std::max(high, 1e-6f) * pixels[i + 2];
        else if (type == ImageType::Sliced)
            result[i] = pixels[i] + (p[i] - low) / std::max(span, 1e-6f) * centre;
        else
            result[i] = pixels[i] + std::fmod((p[i] - low) * pixelsPerUnit, std::max(centre, 1.0f));
    }
    return result;
}

bool UiImage::AlphaHit(const Graphic& graphic, const Sprite* sprite, float threshold, glm::vec2 screenPoint,
                       const Camera* camera, const std::function<glm::vec2(glm::vec2 local)>& pixelUnder) {
    if (threshold <= 0)
        return true;
    if (threshold > 1)
        return false;
    if (!sprite)
        return true;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*graphic.GetRectTransform(),
                                                                                screenPoint, camera);
    if (!local)
        return false;
    const glm::vec2 pixel = pixelUnder(*local);
    // Clamped because a point on the far edge maps to the full width, one past the last texel.
    const int x = Mathf::Clamp(static_cast<int>(pixel.x), 0, sprite->rect.width - 1);
    const int y = Mathf::Clamp(static_cast<int>(pixel.y), 0, sprite->rect.height - 1);
    const Bitmap& page = UiSystem::Of(graphic.App()).Sprites().Pages().Page(sprite->page);
    // The sprite pixel counts from the bottom but page rows count from the top, so y is flipped:
    // in a sprite 20 high, y 0 reads row 19.
    const std::uint8_t alpha = page.At(sprite->rect.x + x, sprite->rect.y + sprite->rect.height - 1 - y)[3];
    // At a threshold of 0.5, alpha 128 (0.502) takes the press and 127 (0.498) lets it through.
    return alpha / 255.0f >= threshold;
}

bool UiImage::IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* camera) const {
    return AlphaHit(*this, GetSprite(), alphaHitTestMinimumThreshold, screenPoint, camera,
                    [this](glm::vec2 local) {
                        // Dereferencing the sprite is allowed here because AlphaHit calls this
                        // only after its own null check.
                        return SpritePixelUnder(local, GetPixelAdjustedRect(), *GetSprite(), type,
                                                PixelsPerUnit() * pixelsPerUnitMultiplier);
                    });
}

} // namespace Engine
