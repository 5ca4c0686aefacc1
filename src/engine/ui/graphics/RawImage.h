#pragma once

#include "engine/sprite/Bitmap.h"
#include "engine/ui/graphics/Graphic.h"

#include <memory>

namespace Engine {

/// A picture of its own for the screen, outside the sprite atlas: pixels kept here (straight-alpha
/// RGBA, first row at the top) that the drawing uploads again whenever the revision changes, or a
/// texture that the renderer made (a camera's target).
class UiTexture {
public:
    UiTexture() = default;
    explicit UiTexture(Bitmap rgba) : pixels(std::move(rgba)) {}

    [[nodiscard]] const Bitmap& Pixels() const { return pixels; }
    /// Replaces the pixels; the next frame uploads them.
    void SetPixels(Bitmap rgba);
    [[nodiscard]] int Revision() const { return revision; }
    /// A texture name of the graphics device, used instead of the pixels when not 0.
    [[nodiscard]] unsigned DeviceTexture() const { return deviceTexture; }
    void SetDeviceTexture(unsigned name, int width, int height);
    [[nodiscard]] int Width() const { return deviceTexture ? deviceWidth : pixels.width; }
    [[nodiscard]] int Height() const { return deviceTexture ? deviceHeight : pixels.height; }

private:
    Bitmap pixels;
    int revision = 0;
    unsigned deviceTexture = 0;
    int deviceWidth = 0;
    int deviceHeight = 0;
};

/// Shows a texture in its rectangle, or the part of it that `uvRect` names (from its lower left).
class RawImage : public Graphic {
    VANTREL_TYPE(RawImage, Graphic)
public:
    [[nodiscard]] const std::shared_ptr<UiTexture>& Texture() const { return texture; }
    void SetTexture(std::shared_ptr<UiTexture> value);
    [[nodiscard]] Rect UvRect() const { return uvRect; }
    void SetUvRect(const Rect& value);
    [[nodiscard]] UiTextureSlot MainTexture() const override;
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(UiMesh& target) override;

private:
    static void Describe(TypeBuilder<RawImage>& type);

    std::shared_ptr<UiTexture> texture;
    Rect uvRect{0, 0, 1, 1};
};

} // namespace Engine
