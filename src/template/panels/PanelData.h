#pragma once

#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/nodes/UiDataStorageNodeImage.h"
#include "ui/binding/nodes/UiDataStorageNodeText.h"
#include "ui/binding/selectors/UiDataStorageNodeEnable.h"
#include "ui/binding/text/UiDataStorageNodeRawText.h"

namespace Template {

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

} // namespace Template
