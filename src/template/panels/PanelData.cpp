/*
 * Registers the data types of the three template screens and lists their fields for the type
 * system. Each Describe ties a field name to the member that holds a reference to a node of the
 * screen; BusyPanel and OverlayPanel then reach those nodes through their PanelData. A node added
 * to a screen's class needs its entry here as well as its member.
 */
#include "template/panels/PanelData.h"

#include "engine/types/Register.h"
#include "template/panels/TemplatePanels.h"

VANTREL_REGISTER(Template::UiDataPanelBusy)
VANTREL_REGISTER(Template::UiDataPanelOverlay)
VANTREL_REGISTER(Template::UiDataPanelDebugMenu)

namespace Template {

void UiDataPanelBusy::Describe(Engine::TypeBuilder<UiDataPanelBusy>& type) {
    // BusyPanel uses all three without testing them, so the screen's data has to fill each one.
    type.Field("rootCanvas", &UiDataPanelBusy::rootCanvas)
        .Field("backgroundImage", &UiDataPanelBusy::backgroundImage)
        .Field("messageText", &UiDataPanelBusy::messageText);
}

void UiDataPanelOverlay::Describe(Engine::TypeBuilder<UiDataPanelOverlay>& type) {
    // OverlayPanel::Setup already touches the three banner nodes and the message button, while the
    // title, body and button texts are first needed when a message is shown.
    type.Field("bannerEnable", &UiDataPanelOverlay::bannerEnable)
        .Field("bannerBackgroundImage", &UiDataPanelOverlay::bannerBackgroundImage)
        .Field("debugBannerEnable", &UiDataPanelOverlay::debugBannerEnable)
        .Field("messageEnable", &UiDataPanelOverlay::messageEnable)
        .Field("messageTitleText", &UiDataPanelOverlay::messageTitleText)
        .Field("messageBodyText", &UiDataPanelOverlay::messageBodyText)
        .Field("messageButtonText", &UiDataPanelOverlay::messageButtonText)
        .Field("messageButton", &UiDataPanelOverlay::messageButton);
}

void UiDataPanelDebugMenu::Describe(Engine::TypeBuilder<UiDataPanelDebugMenu>& type) {
    // The selector's class is only forward-declared in PanelData.h; its full type comes with
    // TemplatePanels.h, which is why that header is included here.
    type.Field("modeSelector", &UiDataPanelDebugMenu::modeSelector)
        .Field("debugButtonCell", &UiDataPanelDebugMenu::debugButtonCell)
        .Field("debugButtonList", &UiDataPanelDebugMenu::debugButtonList)
        .Field("debugButton", &UiDataPanelDebugMenu::debugButton)
        .Field("debugButtonText", &UiDataPanelDebugMenu::debugButtonText)
        .Field("debugFPSText", &UiDataPanelDebugMenu::debugFPSText)
        .Field("debugTestText", &UiDataPanelDebugMenu::debugTestText)
        .Field("debugInfoText", &UiDataPanelDebugMenu::debugInfoText)
        .Field("debugCloseButton", &UiDataPanelDebugMenu::debugCloseButton)
        .Field("debugInputToggle", &UiDataPanelDebugMenu::debugInputToggle)
        .Field("debugInput", &UiDataPanelDebugMenu::debugInput)
        .Field("debugInputText", &UiDataPanelDebugMenu::debugInputText)
        .Field("debugInputCancelButton", &UiDataPanelDebugMenu::debugInputCancelButton)
        .Field("debugInputAcceptButton", &UiDataPanelDebugMenu::debugInputAcceptButton)
        .Field("debugSliderToggle", &UiDataPanelDebugMenu::debugSliderToggle)
        .Field("debugInputSlider", &UiDataPanelDebugMenu::debugInputSlider)
        .Field("debugSliderMin", &UiDataPanelDebugMenu::debugSliderMin)
        .Field("debugSliderMax", &UiDataPanelDebugMenu::debugSliderMax)
        .Field("debugSliderProgress", &UiDataPanelDebugMenu::debugSliderProgress)
        .Field("debugSliderCancelButton", &UiDataPanelDebugMenu::debugSliderCancelButton)
        .Field("debugSliderAcceptButton", &UiDataPanelDebugMenu::debugSliderAcceptButton);
}

} // namespace Template
