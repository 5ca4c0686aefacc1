#pragma once

#include "engine/ui/graphics/UiImage.h"

namespace Torvane::Ui {

/// An image whose nine-sliced borders shrink with a rectangle smaller than the sprite, by setting
/// its pixels-per-unit multiplier before each mesh is built.
class AutoAdjustImage : public Engine::UiImage {
    VANTREL_TYPE(AutoAdjustImage, Engine::UiImage)
public:
    void SetAutoPixelsPerUnit(bool value);
    /// The sprite's outer and inner texture rectangles; zero without a sprite.
    [[nodiscard]] virtual Engine::Rect GetUv() const;
    [[nodiscard]] virtual Engine::Rect GetInnerUv() const;
    /// The larger of the sprite's height and width over the rectangle's, where one exceeds 1; else 1.
    virtual void UpdatePixelsPerUnit();

protected:
    void UpdateGeometry() override;

private:
    static void Describe(Engine::TypeBuilder<AutoAdjustImage>& type);

    bool autoPixelsPerUnit = false;
};

} // namespace Torvane::Ui
