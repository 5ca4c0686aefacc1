#include "ui/binding/nodes/UiDataStorageNodeText.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeText)

namespace Torvane::Ui {

void UiDataStorageNodeText::Describe(Engine::TypeBuilder<UiDataStorageNodeText>& type) {
    type.Field("text", &UiDataStorageNodeText::text);
}

} // namespace Torvane::Ui
