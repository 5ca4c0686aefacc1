#include "ui/binding/core/UiDataStorageNodeValue.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeBooleanValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeIntegerValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeFloatValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeStringValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeColourValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeVector3Value)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodePrefabValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeRectTransformValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeRectTransformChildValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeStringBoolPairValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeStringIntPairValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeStringFloatPairValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeLocalisationValue)

namespace Torvane::Ui {

void UiDataStorageNodeLocalisationValue::Describe(
    Engine::TypeBuilder<UiDataStorageNodeLocalisationValue>& type) {
    DescribeValue(type);
}

void UiDataStorageNodeLocalisationValue::OnInitialise(UiDataStorageNode* original) {
    UiDataStorageNode::OnInitialise(original);
    if (value)
        value->Initialise(LocalisationConverter());
}

} // namespace Torvane::Ui
