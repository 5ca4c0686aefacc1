/*
 * Draws a texture from outside the sprite atlas through the Graphic mesh, and falls back to the
 * plain white rectangle when it has none.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/types/Register.h"
#include "engine/ui/core/RectTransform.h"

VANTREL_REGISTER(Engine::RawImage)

namespace Engine {

void UiTexture::SetPixels(Bitmap rgba) {
    pixels = std::move(rgba);
    ++revision;
}

void UiTexture::SetDeviceTexture(unsigned name, int width, int height) {
    deviceTexture = name;
    deviceWidth = width;
    deviceHeight = height;
    ++revision;
}

void RawImage::Describe(TypeBuilder<RawImage>&) {}

// Compares pointers, not pixels: new pixels in the same UiTexture mark nothing here and are
// noticed by its revision.
void RawImage::SetTexture(std::shared_ptr<UiTexture> value) {
    if (value == texture)
        return;
    texture = std::move(value);
    SetAllDirty();
}

void RawImage::SetUvRect(const Rect& value) {
    if (value == uvRect)
        return;
    uvRect = value;
    SetVerticesDirty();
}

UiTextureSlot RawImage::MainTexture() const {
    return texture ? UiTextureSlot{-1, texture.get(), -1} : Graphic::MainTexture();
}

// The whole texture, {0, 0, 1, 1}, becomes {0, 1, 1, -1}: the bottom edge samples v = 1, the last
// row.
void RawImage::OnPopulateMesh(UiMesh& target) {
    if (!texture) {
        Graphic::OnPopulateMesh(target);
        return;
    }
    // The pixels' first row is the top, so texture v runs downwards.
    const Rect uv{uvRect.x, 1 - uvRect.y, uvRect.width, -uvRect.height};
    target.AddRect(GetPixelAdjustedRect(), uv, GetColour().ToRgba8());
}

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!texture || !rect)
        return;
    // Anchors must meet before the size delta can be the size itself. A 256 by 128 texture with
    // half its width shown gives 128 by 128.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(glm::vec2(texture->Width() * uvRect.width, texture->Height() * uvRect.height));
}

} // namespace Engine
