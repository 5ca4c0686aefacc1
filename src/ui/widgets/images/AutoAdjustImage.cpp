/*
 * Fits a sprite's borders to a small rectangle by working out the pixels-per-unit multiplier from
 * the two sizes just before the base class builds the mesh.
 */
#include "ui/widgets/images/AutoAdjustImage.h"

#include "engine/app/Application.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/types/Register.h"
#include "engine/ui/core/UiSystem.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::AutoAdjustImage)

namespace Torvane::Ui {

void AutoAdjustImage::Describe(Engine::TypeBuilder<AutoAdjustImage>& type) {
    type.Field("autoPixelsPerUnit", &AutoAdjustImage::autoPixelsPerUnit);
}

void AutoAdjustImage::SetAutoPixelsPerUnit(bool value) {
    if (value == autoPixelsPerUnit)
        return;
    autoPixelsPerUnit = value;
    // The multiplier is worked out during the geometry update, so the mesh has to be marked for
    // one.
    SetVerticesDirty();
}

Engine::Rect AutoAdjustImage::GetUv() const { return GetSprite() ? OuterUv(*GetSprite()) : Engine::Rect{}; }

Engine::Rect AutoAdjustImage::GetInnerUv() const {
    return GetSprite() ? InnerUv(*GetSprite(), SpritePageSize()) : Engine::Rect{};
}

void AutoAdjustImage::UpdatePixelsPerUnit() {
    const Engine::Sprite* sprite = GetSprite();
    // While switched off or without a sprite, the multiplier keeps the value it last had.
    if (!autoPixelsPerUnit || !sprite)
        return;
    const Engine::Rect r = GetPixelAdjustedRect();
    const float tall = static_cast<float>(sprite->rect.height) / r.height;
    const float wide = static_cast<float>(sprite->rect.width) / r.width;
    // A 100 by 40 sprite in a 50 by 40 rectangle gives 2; in 200 by 80 both ratios are 0.5 and the
    // result is 1.
    const float multiplier = tall > 1 || wide > 1 ? std::max(tall, wide) : 1.0f;
    // Setting the multiplier marks the mesh again, so only a new value is set.
    if (multiplier != PixelsPerUnitMultiplier())
        SetPixelsPerUnitMultiplier(multiplier);
}

void AutoAdjustImage::UpdateGeometry() {
    // Has to run first, so that the mesh is built with the new multiplier.
    UpdatePixelsPerUnit();
    UiImage::UpdateGeometry();
}

} // namespace Torvane::Ui
