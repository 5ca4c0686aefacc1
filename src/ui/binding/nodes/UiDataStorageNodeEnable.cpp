/*
 * Registers the node types that show, hide and picture screen elements, and gives the type builder
 * the fields of the enable, canvas and image nodes.
 */
#include "ui/binding/nodes/UiDataStorageNodeEnable.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeEnable)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeCanvas)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeImage)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeSpriteValue)

namespace Torvane::Ui {

void UiDataStorageNodeEnable::Describe(Engine::TypeBuilder<UiDataStorageNodeEnable>& type) {
    // True means shown here, while the flags of the canvas and image mean hidden, so a value
    // carried between them must be inverted.
    type.Field("enabledSelf", &UiDataStorageNodeEnable::enabledSelf);
}

void UiDataStorageNodeCanvas::Describe(Engine::TypeBuilder<UiDataStorageNodeCanvas>& type) {
    type.Field("disabled", &UiDataStorageNodeCanvas::disabled);
}

void UiDataStorageNodeImage::Describe(Engine::TypeBuilder<UiDataStorageNodeImage>& type) {
    type.Field("sprite", &UiDataStorageNodeImage::sprite)
        .Field("colour", &UiDataStorageNodeImage::colour)
        .Field("disabled", &UiDataStorageNodeImage::disabled);
}

} // namespace Torvane::Ui
