#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "ui/widgets/layout/ReferenceScale.h"

#include <cstdint>

namespace Torvane::Ui {

/// A layout element whose minimum and preferred sizes follow a reference rectangle: the authored
/// sizes are kept as written and multiplied by the reference scale when read. Flexible sizes are
/// not scaled; an unset (negative) size stays unset.
class ScaledLayoutElement : public Engine::LayoutElement {
    VANTREL_TYPE(ScaledLayoutElement, Engine::LayoutElement)
public:
    [[nodiscard]] float Scale() const { return ReferenceScale(referenceTransform.Get(), mode, targetSize); }
    void SetReference(Engine::RectTransform* reference, ScaleMode scaleMode, float size);

    [[nodiscard]] float MinWidth() const override { return Scaled(LayoutElement::MinWidth()); }
    [[nodiscard]] float MinHeight() const override { return Scaled(LayoutElement::MinHeight()); }
    [[nodiscard]] float PreferredWidth() const override { return Scaled(LayoutElement::PreferredWidth()); }
    [[nodiscard]] float PreferredHeight() const override { return Scaled(LayoutElement::PreferredHeight()); }

private:
    static void Describe(Engine::TypeBuilder<ScaledLayoutElement>& type);
    [[nodiscard]] float Scaled(float authored) const { return authored < 0 ? -1 : authored * Scale(); }

    Engine::Ref<Engine::RectTransform> referenceTransform;
    ScaleMode mode = ScaleMode::Unscaled;
    float targetSize = 1080;
};

/// A layout element written in screen pixels: its minimum and preferred sizes are divided by the
/// canvas's scale factor. Needs its canvas set.
class PixelLayoutElement : public Engine::LayoutElement {
    VANTREL_TYPE(PixelLayoutElement, Engine::LayoutElement)
public:
    [[nodiscard]] Engine::Canvas* GetCanvas() const { return canvas.Get(); }
    void SetCanvas(Engine::Canvas* value) { canvas = Engine::Ref<Engine::Canvas>(value); }
    /// Layout units per authored number.
    [[nodiscard]] virtual float Scale() const { return 1 / canvas->ScaleFactor(); }

    [[nodiscard]] float MinWidth() const override { return Scaled(LayoutElement::MinWidth()); }
    [[nodiscard]] float MinHeight() const override { return Scaled(LayoutElement::MinHeight()); }
    [[nodiscard]] float PreferredWidth() const override { return Scaled(LayoutElement::PreferredWidth()); }
    [[nodiscard]] float PreferredHeight() const override { return Scaled(LayoutElement::PreferredHeight()); }

private:
    static void Describe(Engine::TypeBuilder<PixelLayoutElement>& type);
    [[nodiscard]] float Scaled(float authored) const { return authored < 0 ? -1 : authored * Scale(); }

    Engine::Ref<Engine::Canvas> canvas;
};

/// A layout element written in device points: pixels times the screen's density over the density
/// of one point per pixel (read from the device each time the element is enabled).
class PointLayoutElement : public PixelLayoutElement {
    VANTREL_TYPE(PointLayoutElement, PixelLayoutElement)
public:
    [[nodiscard]] float Scale() const override { return PixelLayoutElement::Scale() * PointScale(); }
    /// Screen dots per inch over `devicePointDpi`; 1 when that is not positive.
    [[nodiscard]] float PointScale() const;
    [[nodiscard]] float DevicePointDpi() const { return devicePointDpi; }

    void OnEnabled() override;

private:
    static void Describe(Engine::TypeBuilder<PointLayoutElement>& type);

    float devicePointDpi = 0;
};

/// A point element marked for the edge of a notched screen it pads; the marks are for authors.
class IPhoneXNotchLayoutElement : public PointLayoutElement {
    VANTREL_TYPE(IPhoneXNotchLayoutElement, PointLayoutElement)
public:
    enum class Placement : std::int32_t { Top = 0, Bottom = 1 };
    enum class Orientation : std::int32_t { Portrait = 0, Landscape = 1 };

    Placement placement = Placement::Top;
    Orientation orientation = Orientation::Portrait;

private:
    static void Describe(Engine::TypeBuilder<IPhoneXNotchLayoutElement>& type);
};

} // namespace Torvane::Ui
