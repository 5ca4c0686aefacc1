#include "ui/binding/nodes/UiDataStorageNodeImage.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeCanvas)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeImage)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeSpriteValue)

namespace Torvane::Ui {

void UiDataStorageNodeCanvas::Describe(Engine::TypeBuilder<UiDataStorageNodeCanvas>& type) {
    type.Field("disabled", &UiDataStorageNodeCanvas::disabled);
}

void UiDataStorageNodeImage::Describe(Engine::TypeBuilder<UiDataStorageNodeImage>& type) {
    type.Field("sprite", &UiDataStorageNodeImage::sprite)
        .Field("colour", &UiDataStorageNodeImage::colour)
        .Field("disabled", &UiDataStorageNodeImage::disabled)
        .Field("fillAmount", &UiDataStorageNodeImage::fillAmount);
}

} // namespace Torvane::Ui
