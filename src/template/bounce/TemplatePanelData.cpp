#include "template/bounce/TemplatePanelData.h"

VANTREL_REGISTER(Template::UiDataStorageNodeNamedSpriteValue)
VANTREL_REGISTER(Template::UiDataPanelBonus)
VANTREL_REGISTER(Template::UiDataPanelInGame)

namespace Template {

void UiDataStorageNodeNamedSpriteValue::Describe(
    Engine::TypeBuilder<UiDataStorageNodeNamedSpriteValue>& type) {
    type.Field("spriteName", &UiDataStorageNodeNamedSpriteValue::spriteName);
}

std::string UiDataStorageNodeNamedSpriteValue::GetDisplayName(
    int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const {
    return UiDataStorageNodeSpriteValue::GetDisplayName(index, nodeList) + " (" + spriteName + ")";
}

void UiDataPanelBonus::Describe(Engine::TypeBuilder<UiDataPanelBonus>& type) {
    type.Field("rootCanvas", &UiDataPanelBonus::rootCanvas)
        .Field("bonusAnimate", &UiDataPanelBonus::bonusAnimate)
        .Field("closeButton", &UiDataPanelBonus::closeButton)
        .Field("proceedButton", &UiDataPanelBonus::proceedButton);
}

void UiDataPanelInGame::Describe(Engine::TypeBuilder<UiDataPanelInGame>& type) {
    type.Field("bannerSelector", &UiDataPanelInGame::bannerSelector);
}

} // namespace Template
