#include "template/panels/PanelData.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(Template::UiDataPanelBusy)
VANTREL_REGISTER(Template::UiDataPanelOverlay)

namespace Template {

void UiDataPanelBusy::Describe(Engine::TypeBuilder<UiDataPanelBusy>& type) {
    type.Field("rootCanvas", &UiDataPanelBusy::rootCanvas)
        .Field("backgroundImage", &UiDataPanelBusy::backgroundImage)
        .Field("messageText", &UiDataPanelBusy::messageText);
}

void UiDataPanelOverlay::Describe(Engine::TypeBuilder<UiDataPanelOverlay>& type) {
    type.Field("bannerEnable", &UiDataPanelOverlay::bannerEnable)
        .Field("bannerBackgroundImage", &UiDataPanelOverlay::bannerBackgroundImage)
        .Field("debugBannerEnable", &UiDataPanelOverlay::debugBannerEnable)
        .Field("messageEnable", &UiDataPanelOverlay::messageEnable)
        .Field("messageTitleText", &UiDataPanelOverlay::messageTitleText)
        .Field("messageBodyText", &UiDataPanelOverlay::messageBodyText)
        .Field("messageButtonText", &UiDataPanelOverlay::messageButtonText)
        .Field("messageButton", &UiDataPanelOverlay::messageButton);
}

} // namespace Template
