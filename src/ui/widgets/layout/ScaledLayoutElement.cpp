/*
 * Supplies layout sizes that are scaled when read, either by a reference rectangle, by the
 * canvas's scale factor or by screen density as well. The authored numbers are never overwritten,
 * so a changed scale needs no conversion, only a new layout pass. Point elements depend on
 * OnEnabled to fetch the device's density before their sizes mean points.
 */
#include "ui/widgets/layout/ScaledLayoutElement.h"

#include "data/device/DeviceHelper.h"
#include "engine/types/Register.h"

VANTREL_ENUM(Torvane::Ui::IPhoneXNotchLayoutElement::Placement, Top, Bottom)
VANTREL_ENUM(Torvane::Ui::IPhoneXNotchLayoutElement::Orientation, Portrait, Landscape)
VANTREL_REGISTER(Torvane::Ui::ScaledLayoutElement)
VANTREL_REGISTER(Torvane::Ui::PixelLayoutElement)
VANTREL_REGISTER(Torvane::Ui::PointLayoutElement)
VANTREL_REGISTER(Torvane::Ui::IPhoneXNotchLayoutElement)

namespace Torvane::Ui {

void ScaledLayoutElement::Describe(Engine::TypeBuilder<ScaledLayoutElement>& type) {
    type.Field("referenceTransform", &ScaledLayoutElement::referenceTransform)
        .Field("mode", &ScaledLayoutElement::mode)
        .Field("targetSize", &ScaledLayoutElement::targetSize);
}

void ScaledLayoutElement::SetReference(Engine::RectTransform* reference, ScaleMode scaleMode, float size) {
    referenceTransform = Engine::Ref<Engine::RectTransform>(reference);
    mode = scaleMode;
    targetSize = size;
    SetDirty();
}

void PixelLayoutElement::Describe(Engine::TypeBuilder<PixelLayoutElement>& type) {
    type.Field("canvas", &PixelLayoutElement::canvas);
}

void PointLayoutElement::Describe(Engine::TypeBuilder<PointLayoutElement>& type) {
    type.Field("devicePointDpi", &PointLayoutElement::devicePointDpi);
}

// A screen of 320 dots per inch with a point density of 160 gives 2. Before the first enable
// devicePointDpi is 0 by default, and the scale is 1.
float PointLayoutElement::PointScale() const {
    return devicePointDpi > 0 ? DeviceHelper::ScreenDpi() / devicePointDpi : 1.0f;
}

void PointLayoutElement::OnEnabled() {
    // Read before the base class is enabled, so that a size read from there on uses this device's
    // density; it replaces a value loaded through the described field.
    devicePointDpi = static_cast<float>(DeviceHelper::PointDpi());
    PixelLayoutElement::OnEnabled();
}

void IPhoneXNotchLayoutElement::Describe(Engine::TypeBuilder<IPhoneXNotchLayoutElement>& type) {
    type.Field("placement", &IPhoneXNotchLayoutElement::placement)
        .Field("orientation", &IPhoneXNotchLayoutElement::orientation);
}

} // namespace Torvane::Ui
