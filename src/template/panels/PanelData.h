#pragma once

#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/nodes/UiDataStorageNodeImage.h"
#include "ui/binding/nodes/UiDataStorageNodeList.h"
#include "ui/binding/nodes/UiDataStorageNodeText.h"
#include "ui/binding/nodes/UiDataStorageNodeToggle.h"
#include "ui/binding/selectors/UiDataStorageNodeEnable.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"
#include "ui/binding/text/UiDataStorageNodeNumberText.h"
#include "ui/binding/text/UiDataStorageNodeRawText.h"

namespace Template {

class UiDataStorageNodeSelectorDebugMenuMode;

/// The busy screen: a blocker over everything, with an optional message.
class UiDataPanelBusy : public Torvane::Ui::UiDataStorageNodePanel {
    VANTREL_TYPE(UiDataPanelBusy, Torvane::Ui::UiDataStorageNodePanel)
public:
    Engine::Ref<Torvane::Ui::UiDataStorageNodeCanvas> rootCanvas;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeImage> backgroundImage;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeText> messageText;

private:
    static void Describe(Engine::TypeBuilder<UiDataPanelBusy>& type);
};

/// The overlay screen: the banner's place and background, the simulated-advert marker and a message
/// box, which also shows the changelog.
class UiDataPanelOverlay : public Torvane::Ui::UiDataStorageNodePanel {
    VANTREL_TYPE(UiDataPanelOverlay, Torvane::Ui::UiDataStorageNodePanel)
public:
    Engine::Ref<Torvane::Ui::UiDataStorageNodeEnable> bannerEnable;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeImage> bannerBackgroundImage;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeEnable> debugBannerEnable;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeEnable> messageEnable;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeText> messageTitleText;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeRawText> messageBodyText;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeText> messageButtonText;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeButton> messageButton;

private:
    static void Describe(Engine::TypeBuilder<UiDataPanelOverlay>& type);
};

/// A debug-menu screen: its mode, a list of debug buttons, read-outs, and a text entry and a slider
/// for values, each with cancel and accept buttons. The screen is authored; no code opens it.
class UiDataPanelDebugMenu : public Torvane::Ui::UiDataStorageNodePanel {
    VANTREL_TYPE(UiDataPanelDebugMenu, Torvane::Ui::UiDataStorageNodePanel)
public:
    Engine::Ref<UiDataStorageNodeSelectorDebugMenuMode> modeSelector;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeCell> debugButtonCell;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeList> debugButtonList;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeButton> debugButton;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeRawText> debugButtonText;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeRawText> debugFPSText;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeRawText> debugTestText;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeRawText> debugInfoText;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeButton> debugCloseButton;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeSelectorToggle> debugInputToggle;
    /// The text typed in place; any node kind, as the screen's input node is authored.
    Engine::Ref<Torvane::Ui::UiDataStorageNode> debugInput;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeRawText> debugInputText;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeButton> debugInputCancelButton;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeButton> debugInputAcceptButton;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeSelectorToggle> debugSliderToggle;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeSlider> debugInputSlider;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeNumberText> debugSliderMin;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeNumberText> debugSliderMax;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeNumberText> debugSliderProgress;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeButton> debugSliderCancelButton;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeButton> debugSliderAcceptButton;

private:
    static void Describe(Engine::TypeBuilder<UiDataPanelDebugMenu>& type);
};

} // namespace Template
