/*
 * Draws a sprite as a plain, sliced, tiled or partly filled mesh, or a flat block of colour when
 * no sprite is active. Sprites are held by name and looked up on first use, with an override and
 * an empty switch taking precedence over the base sprite. Setters compare before they store and
 * mark only the affected parts dirty; OnPopulateMesh later reads the whole state and picks the
 * builder. Slicing, tiling, preferred size and hit testing all rest on the pixels-per-unit rule,
 * so a change there reaches each of them.
 */
#include "ui/widgets/images/TorvaneImage.h"

#include "core/logging/Logger.h"
#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/graphics/UiImage.h"
#include "ui/widgets/images/SetPropertyUtility.h"

#include <algorithm>
#include <cmath>

VANTREL_ENUM(Torvane::Ui::TorvaneImage::ImageType, Simple, Sliced, Tiled, Filled)
VANTREL_ENUM(Torvane::Ui::TorvaneImage::FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)
VANTREL_REGISTER(Torvane::Ui::TorvaneImage)

namespace Torvane::Ui {

using Engine::Rect;
using Engine::Sprite;

namespace {

bool IsZero(float value) { return Engine::Mathf::Approximately(value, 0); }

// Squared distance over all four channels, alpha included. Callers compare it with a squared
// tolerance, which saves the root.
float DistanceSquared(Engine::Colour a, Engine::Colour b) {
    const glm::vec4 d(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a);
    return glm::dot(d, d);
}

glm::vec2 PixelSize(const Sprite& sprite) {
    return {static_cast<float>(sprite.rect.width), static_cast<float>(sprite.rect.height)};
}

} // namespace

void TorvaneImage::Describe(Engine::TypeBuilder<TorvaneImage>& type) {
    // Both sprites are described by name; the pointers are filled in later by Resolve.
    type.Field("sprite", &TorvaneImage::spriteName)
        .Field("overrideSprite", &TorvaneImage::overrideSpriteName)
        .Field("useEmptySprite", &TorvaneImage::useEmptySprite)
        .Field("alpha", &TorvaneImage::alpha)
        .Field("hasOverrideColour", &TorvaneImage::hasOverrideColour)
        .Field("overrideColour", &TorvaneImage::overrideColour)
        .Field("type", &TorvaneImage::type)
        .Field("preserveAspect", &TorvaneImage::preserveAspect)
        .Field("fillCenter", &TorvaneImage::fillCenter)
        .Field("fillMethod", &TorvaneImage::fillMethod)
        .Field("fillAmount", &TorvaneImage::fillAmount)
        .Field("fillClockwise", &TorvaneImage::fillClockwise)
        .Field("fillOrigin", &TorvaneImage::fillOrigin)
        .Field("autoPixelsPerUnit", &TorvaneImage::autoPixelsPerUnit)
        .Field("alphaHitTestMinimumThreshold", &TorvaneImage::alphaHitTestMinimumThreshold)
        .Field("useSpriteMesh", &TorvaneImage::useSpriteMesh)
        .Field("spritePixelScale", &TorvaneImage::spritePixelScale)
        .Field("pixelsPerUnitMultiplier", &TorvaneImage::pixelsPerUnitMultiplier);
}

// Loaded values are brought within their ranges, and an old sprite scale becomes the multiplier.
void TorvaneImage::OnCreated() {
    // Linear fills have two origins and radial ones four: origin 2 is reset to 0 for Horizontal
    // but kept for Radial90.
    const bool linear = fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical;
    if (fillOrigin < 0 || (linear && fillOrigin > 1) || fillOrigin > 3)
        fillOrigin = 0;
    fillAmount = Engine::Mathf::Clamp01(fillAmount);
    // A multiplier that was already set wins. Otherwise a scale of 2 becomes a multiplier of 0.5,
    // and the scale returns to 1 so that it is not converted twice.
    if (!Engine::Mathf::Approximately(spritePixelScale, 1) &&
        Engine::Mathf::Approximately(pixelsPerUnitMultiplier, 1)) {
        pixelsPerUnitMultiplier = 1 / spritePixelScale;
        spritePixelScale = 1;
    }
}

const Sprite* TorvaneImage::Resolve(const std::string& name, const Sprite*& cached, bool& resolved) const {
    // The flag, not the pointer, tells whether the lookup was done, so a null result is remembered
    // too. Code that changes a name must therefore keep the cached pointer in step, as the setters
    // do.
    if (!resolved) {
        resolved = true;
        cached = name.empty() ? nullptr : Engine::UiSystem::Of(App()).FindSprite(name);
    }
    return cached;
}

const Sprite* TorvaneImage::GetSprite() const { return Resolve(spriteName, sprite, spriteResolved); }

const Sprite* TorvaneImage::ActiveSprite() const {
    // The empty switch beats both sprites, so it can force the flat block while they stay
    // assigned.
    if (useEmptySprite)
        return nullptr;
    const Sprite* over = Resolve(overrideSpriteName, overrideSprite, overrideResolved);
    return over ? over : GetSprite();
}

void TorvaneImage::SetSprite(const Sprite* value) {
    // Reading the old sprite first also marks it resolved. Without that, the comparison could run
    // against an unfilled cache, and a later lookup would overwrite the new pointer.
    const Sprite* old = GetSprite();
    if (!SetPropertyUtility::SetClass(sprite, value))
        return;
    const glm::vec2 oldSize = old ? PixelSize(*old) : glm::vec2(0);
    const glm::vec2 newSize = value ? PixelSize(*value) : glm::vec2(0);
    // A swap between two 64 by 64 sprites on different pages skips the layout but not the
    // material. The vertices are dirtied either way, because the texture coordinates change.
    if (old) {
        skippedLayout = oldSize == newSize;
        skippedMaterial = value && value->page == old->page;
    } else {
        // With no old sprite, the layout is skipped only if the new one has practically no size.
        skippedLayout = glm::dot(newSize, newSize) < 1e-10f;
        skippedMaterial = false; // every sprite here has its page
    }
    spriteName = value ? value->name : std::string();
    SetVerticesDirty();
    if (!skippedLayout)
        SetLayoutDirty();
    if (!skippedMaterial)
        SetMaterialDirty();
}

// Makes up for the work the last SetSprite left out. Each flag is cleared as it is read, so a
// second call does nothing more.
void TorvaneImage::DisableSpriteOptimizations() {
    if (std::exchange(skippedLayout, false))
        SetLayoutDirty();
    if (std::exchange(skippedMaterial, false))
        SetMaterialDirty();
}

void TorvaneImage::SetOverrideSprite(const Sprite* value) {
    // Called only to fill the cache, so that the comparison below sees the real current override.
    static_cast<void>(Resolve(overrideSpriteName, overrideSprite, overrideResolved));
    if (!SetPropertyUtility::SetClass(overrideSprite, value))
        return;
    overrideSpriteName = value ? value->name : std::string();
    SetAllDirty();
}

void TorvaneImage::SetOverrideEmptySprite(bool value) {
    if (SetPropertyUtility::SetStruct(useEmptySprite, value))
        SetAllDirty();
}

void TorvaneImage::SetOverrideColour(std::optional<Engine::Colour> value) {
    // Must run before the flag is overwritten. Switching the override on or off counts as a
    // change; between two colours, a red differing by 0.001 gives 1e-6 and counts as well.
    // Clearing the override leaves the last colour stored but unused.
    const bool changed = hasOverrideColour != value.has_value() ||
                         (value && DistanceSquared(*value, overrideColour) >= 1e-10f);
    hasOverrideColour = value.has_value();
    if (value)
        overrideColour = *value;
    if (changed)
        SetAllDirty();
}

void TorvaneImage::SetOverrideMaterial(std::shared_ptr<Engine::Material> value) {
    // Compared by pointer: assigning the same material again marks nothing, even if its contents
    // were edited.
    if (SetPropertyUtility::SetClass(overrideMaterial, std::move(value)))
        SetAllDirty();
}

Engine::Colour TorvaneImage::GetColour() const {
    Engine::Colour result = hasOverrideColour ? overrideColour : colour;
    // The separate alpha multiplies whichever colour is in use: 0.8 with alpha 0.5 draws at 0.4.
    // It works on a copy, so the stored colours stay as set.
    result.a *= alpha;
    return result;
}

const Engine::Material* TorvaneImage::GetMaterial() const {
    return overrideMaterial ? overrideMaterial.get() : Graphic::GetMaterial();
}

Engine::UiTextureSlot TorvaneImage::MainTexture() const {
    const Sprite* active = ActiveSprite();
    return active ? Engine::UiTextureSlot{active->page, nullptr, -1} : Graphic::MainTexture();
}

void TorvaneImage::SetType(ImageType value) {
    if (SetPropertyUtility::SetStruct(type, value))
        SetVerticesDirty();
}

void TorvaneImage::SetPreserveAspect(bool value) {
    if (SetPropertyUtility::SetStruct(preserveAspect, value))
        SetVerticesDirty();
}

void TorvaneImage::SetFillCenter(bool value) {
    if (SetPropertyUtility::SetStruct(fillCenter, value))
        SetVerticesDirty();
}

void TorvaneImage::SetFillMethod(FillMethod value) {
    if (!SetPropertyUtility::SetStruct(fillMethod, value))
        return;
    SetVerticesDirty();
    // An origin number means a different edge or corner under each method, so the old one is not
    // carried over.
    fillOrigin = 0;
}

void TorvaneImage::SetFillAmount(float value) {
    // Clamped before comparing, so setting 1.5 on a full image changes nothing.
    if (SetPropertyUtility::SetStruct(fillAmount, Engine::Mathf::Clamp01(value)))
        SetVerticesDirty();
}

void TorvaneImage::SetFillClockwise(bool value) {
    if (SetPropertyUtility::SetStruct(fillClockwise, value))
        SetVerticesDirty();
}

void TorvaneImage::SetFillOrigin(int value) {
    if (SetPropertyUtility::SetStruct(fillOrigin, value))
        SetVerticesDirty();
}

void TorvaneImage::SetUseSpriteMesh(bool value) {
    if (SetPropertyUtility::SetStruct(useSpriteMesh, value))
        SetVerticesDirty();
}

void TorvaneImage::SetPixelsPerUnitMultiplier(float value) {
    // Zero and negative values become 0.01. There is no comparison here, so each call rebuilds the
    // vertices.
    pixelsPerUnitMultiplier = std::max(0.01f, value);
    SetVerticesDirty();
}

bool TorvaneImage::HasBorder() const {
    const Sprite* active = ActiveSprite();
    if (!active)
        return false;
    const Engine::SliceBorder& b = active->border;
    // A sum of squares, so a single non-zero edge is enough. The three tests below are stricter: a
    // border on the left alone satisfies none of them.
    return glm::dot(glm::vec4(b.left, b.bottom, b.right, b.top),
                    glm::vec4(b.left, b.bottom, b.right, b.top)) > 0;
}

bool TorvaneImage::HorizontalSliced() const {
    const Sprite* active = ActiveSprite();
    if (!active)
        return false;
    const Engine::SliceBorder& b = active->border;
    return !IsZero(b.left) && !IsZero(b.right) && IsZero(b.bottom) && IsZero(b.top);
}

bool TorvaneImage::VerticalSliced() const {
    const Sprite* active = ActiveSprite();
    if (!active)
        return false;
    const Engine::SliceBorder& b = active->border;
    return IsZero(b.left) && IsZero(b.right) && !IsZero(b.bottom) && !IsZero(b.top);
}

bool TorvaneImage::NineSliced() const {
    const Sprite* active = ActiveSprite();
    if (!active)
        return false;
    const Engine::SliceBorder& b = active->border;
    return !IsZero(b.left) && !IsZero(b.right) && !IsZero(b.bottom) && !IsZero(b.top);
}

// The sprite's own pixels per unit over the canvas's reference, remembered for when there is no canvas.
float TorvaneImage::StandardPixelsPerUnit() const {
    if (const Engine::Canvas* canvas = GetCanvas())
        cachedReferencePixelsPerUnit = canvas->ReferencePixelsPerUnit();
    return Engine::UiImage::SpritePixelsPerUnit / cachedReferencePixelsPerUnit;
}

// With the automatic rule, borders keep their proportion to the rectangle across the slice.
float TorvaneImage::PixelsPerUnit() const {
    const Sprite* active = ActiveSprite();
    if (autoPixelsPerUnit && active) {
        const glm::vec2 s = PixelSize(*active);
        const glm::vec2 r = GetPixelAdjustedRect().Size();
        // A sprite 32 high in a rectangle 64 high gives 0.5, so a border of 8 pixels covers 16
        // units, doubled just as the height is.
        if (HorizontalSliced())
            return s.y / r.y;
        if (VerticalSliced())
            return s.x / r.x;
        // Nine-sliced borders are only ever shrunk by this rule: a 100 by 100 sprite in a 50 by 80
        // rectangle gives the larger of 1.25 and 2, halving the borders. In a bigger rectangle the
        // standard value applies.
        if (NineSliced() && (s.y / r.y > 1 || s.x / r.x > 1))
            return std::max(s.y / r.y, s.x / r.x);
    }
    return StandardPixelsPerUnit();
}

TorvaneImage::Uv TorvaneImage::GetUv() const {
    const Sprite* active = ActiveSprite();
    return active ? Engine::UiImage::OuterUv(*active) : Uv{};
}

TorvaneImage::Uv TorvaneImage::GetInnerUv() const {
    const Sprite* active = ActiveSprite();
    if (!active)
        return {};
    return Engine::UiImage::InnerUv(
        *active, static_cast<float>(Engine::UiSystem::Of(App()).Sprites().Pages().PageSize()));
}

float TorvaneImage::PreferredAlong(int axis) const {
    const Sprite* active = ActiveSprite();
    if (!active)
        return 0;
    const Engine::SliceBorder& b = active->border;
    // Sliced and tiled images can shrink to their borders, so only those count: left 10 and right
    // 14 ask for 24 pixels, whatever the sprite's width.
    const float pixels = type == ImageType::Sliced || type == ImageType::Tiled
                             ? (axis == 0 ? b.left + b.right : b.bottom + b.top)
                             : PixelSize(*active)[axis];
    return pixels / PixelsPerUnit();
}

void TorvaneImage::SetNativeSize() {
    const Sprite* active = ActiveSprite();
    Engine::RectTransform* rect = GetRectTransform();
    if (!active || !rect)
        return;
    // The anchors are brought together first, so that the size delta is the whole size and not an
    // addition to a stretched one.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(PixelSize(*active) / PixelsPerUnit());
    SetAllDirty();
}

void TorvaneImage::OnCanvasHierarchyChanged() {
    Graphic::OnCanvasHierarchyChanged();
    const Engine::Canvas* canvas = GetCanvas();
    if (!canvas) {
        // Off any canvas the reference falls back to 100, with nothing marked dirty.
        cachedReferencePixelsPerUnit = 100;
        return;
    }
    if (canvas->ReferencePixelsPerUnit() == cachedReferencePixelsPerUnit)
        return;
    cachedReferencePixelsPerUnit = canvas->ReferencePixelsPerUnit();
    // Only these two types turn borders into units through the reference value, so the others need
    // no rebuild.
    if (type == ImageType::Sliced || type == ImageType::Tiled) {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void TorvaneImage::OnDidApplyAnimationProperties() {
    SetMaterialDirty();
    SetVerticesDirty();
}

glm::vec4 TorvaneImage::BorderUnits() const {
    // Needs an active sprite. The order left, bottom, right, top is relied on by PopulateTiled,
    // which adds x to z and y to w.
    const Engine::SliceBorder& b = ActiveSprite()->border;
    return glm::vec4(b.left, b.bottom, b.right, b.top) / MultipliedPixelsPerUnit();
}

Rect TorvaneImage::DrawingRect() const {
    const Rect area = GetPixelAdjustedRect();
    const Sprite* active = ActiveSprite();
    // Used for the Simple and Filled types; Sliced and Tiled cover the whole rectangle and ignore
    // the aspect setting.
    if (!preserveAspect || !active)
        return area;
    return Engine::UiMeshBuilder::FitAspect(area, active->Aspect(), GetRectTransform()->Pivot());
}

void TorvaneImage::OnPopulateMesh(Engine::UiMesh& target) {
    const Sprite* active = ActiveSprite();
    if (!active) {
        Graphic::OnPopulateMesh(target); // a flat block in the colour
        return;
    }
    const Engine::Rgba8 tone = GetColour().ToRgba8();
    const Uv outer = Engine::UiImage::OuterUv(*active);
    switch (type) {
    case ImageType::Simple:
        // Sprites here are rectangles: drawing the sprite's own mesh is the whole sprite on the quad.
        Engine::UiMeshBuilder::Simple(target, DrawingRect(), useSpriteMesh ? outer : GetUv(), tone);
        break;
    case ImageType::Sliced:
        // Without a border there is nothing to slice, so the sprite is stretched over the full
        // rectangle.
        if (HasBorder())
            Engine::UiMeshBuilder::Sliced(target, GetPixelAdjustedRect(), outer, GetInnerUv(), BorderUnits(),
                                          fillCenter, tone);
        else
            Engine::UiMeshBuilder::Simple(target, GetPixelAdjustedRect(), outer, tone);
        break;
    case ImageType::Tiled:
        PopulateTiled(target, *active);
        break;
    case ImageType::Filled:
        // The cast goes by number, so both fill method enums must keep their values in the same
        // order.
        Engine::UiMeshBuilder::Filled(target, DrawingRect(), outer,
                                      static_cast<Engine::FillMethod>(fillMethod), fillAmount, fillOrigin,
                                      fillClockwise, tone);
        break;
    }
}

// Atlas sprites never repeat by themselves, so tiles are always quads; beyond the vertex limit the
// tiles grow, keeping the count of each axis in proportion.
void TorvaneImage::PopulateTiled(Engine::UiMesh& target, const Sprite& active) {
    const Uv inner = GetInnerUv();
    const float page = static_cast<float>(Engine::UiSystem::Of(App()).Sprites().Pages().PageSize());
    // The centre's size in pixels: 0.125 of a page 1024 wide is 128. The absolute value allows for
    // coordinates that run backwards.
    const glm::vec2 centre(std::abs(inner.width) * page, std::abs(inner.height) * page);
    const bool bordered = HasBorder();
    // Borders are fitted to the rectangle before the span is taken, because the span is what they
    // leave over.
    const glm::vec4 border =
        bordered ? Engine::UiMeshBuilder::FitBorders(BorderUnits(), GetPixelAdjustedRect().Size())
                 : glm::vec4(0);
    const glm::vec2 span =
        GetPixelAdjustedRect().Size() - glm::vec2(border.x + border.z, border.y + border.w);
    glm::vec2 tile = centre / MultipliedPixelsPerUnit();
    // A sprite whose centre has no extent on an axis gets one tile as long as the span there,
    // instead of a zero divisor in the count.
    tile = glm::vec2(tile.x > 0 ? tile.x : span.x, tile.y > 0 ? tile.y : span.y);
    if (const std::optional<glm::vec2> counts = LimitedTileCounts(span, tile, bordered)) {
        // The floor of 1 matters because the limited counts can come out at zero or below. A span
        // of 1000 with 50 tiles allowed gives tiles of 20.
        tile = span / glm::max(*counts, glm::vec2(1));
        if (Logger* logger = Logger::Current())
            logger->LogFormat(
                LogType::Error, this, "{0}",
                {"Too many sprite tiles on Image \"" + GetSceneObject().Name() +
                 "\". The tile size will be increased. To remove the limit on the number of tiles, "
                 "set the Wrap mode to Repeat in the Image Import Settings"});
    }
    static_cast<void>(Engine::UiMeshBuilder::Tiled(target, GetPixelAdjustedRect(),
                                                   Engine::UiImage::OuterUv(active), inner, border, tile,
                                                   fillCenter, GetColour().ToRgba8()));
}

// The tile counts that keep the mesh within the vertex limit, or none when it already is. Four
// vertices a tile, and a ring of border pieces round a bordered image.
std::optional<glm::vec2> TorvaneImage::LimitedTileCounts(glm::vec2 span, glm::vec2 tile,
                                                         bool bordered) const {
    // Part tiles count as whole ones: 250 over 100 gives 3. The small tolerance stops a rounding
    // error such as 3.00001 from adding a fourth.
    const double w = std::ceil(span.x / tile.x - 1e-4), h = std::ceil(span.y / tile.y - 1e-4);
    if (w <= 0 || h <= 0)
        return std::nullopt;
    constexpr double maxTiles = Engine::UiMeshBuilder::MaxVertices / 4.0;
    if (bordered && !fillCenter) {
        // With the centre left out only the ring is drawn: 3 by 2 tiles need (3 + 2 + 2) * 2 = 14
        // pieces of four vertices.
        if ((w + h + 2) * 2 * 4 <= Engine::UiMeshBuilder::MaxVertices)
            return std::nullopt;
        const double q = w / h, across = (maxTiles - 4) / (2 * (1 + q));
        return glm::vec2(std::floor(across), std::floor(across * q));
    }
    // A filled centre adds a border row or column on every side, so 3 by 2 tiles make 5 by 4
    // cells, or 80 vertices.
    const double cells = bordered ? (w + 2) * (h + 2) : w * h;
    if (cells * 4 <= Engine::UiMeshBuilder::MaxVertices)
        return std::nullopt;
    // The count across grows with the ratio of width to height, so that tiles stay their shape.
    const double q = bordered ? (w + 2) / (h + 2) : w / h, across = std::sqrt(maxTiles * q);
    // The limit was shared out over the border cells too, so two are taken off each axis again.
    // Unbordered, 400 by 100 tiles have a ratio of 4, giving twice the root of maxTiles across and
    // half of it down; the product is maxTiles, and rounding down keeps it within the limit.
    const double less = bordered ? 2 : 0;
    return glm::vec2(std::floor(across) - less, std::floor(across / q) - less);
}

bool TorvaneImage::IsRaycastLocationValid(glm::vec2 screenPoint, const Engine::Camera* camera) const {
    using Drawn = Engine::UiImage::ImageType;
    // Filled is looked up as Simple, so the fill amount plays no part in choosing the pixel under
    // the point.
    const Drawn drawn = type == ImageType::Sliced  ? Drawn::Sliced
                        : type == ImageType::Tiled ? Drawn::Tiled
                                                   : Drawn::Simple;
    return Engine::UiImage::AlphaHit(*this, ActiveSprite(), alphaHitTestMinimumThreshold, screenPoint, camera,
                                     [this, drawn](glm::vec2 local) {
                                         return Engine::UiImage::SpritePixelUnder(
                                             local, GetPixelAdjustedRect(), *ActiveSprite(), drawn,
                                             MultipliedPixelsPerUnit());
                                     });
}

} // namespace Torvane::Ui
