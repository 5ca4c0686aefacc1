/*
 * Declares the consent screen in two halves: panel data nodes that hold references to the widgets,
 * and a behaviour class that reacts to them. The behaviour is constructed with a scene and its
 * data storage, and gets its manager and opening mode later, in `Setup`. Its handlers take button
 * presses, switch changes and typed text. The current mode has no field in the behaviour; it is
 * read back from the panel's mode selector, so the widget and the logic share one value.
 */
#pragma once

#include "template/manager/BasicTemplateGameManager.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/binding/nodes/UiDataStorageNodeAnimate.h"
#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/nodes/UiDataStorageNodeImage.h"
#include "ui/binding/nodes/UiDataStorageNodeSwitch.h"
#include "ui/binding/nodes/UiDataStorageNodeText.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"
#include "ui/binding/text/UiDataStorageNodeRawText.h"
#include "ui/binding/textinput/UiTextInputNodes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Template {

/// A selector of the consent screen's modes.
class UiDataStorageNodeSelectorGdprMode
    : public Torvane::Ui::UiDataStorageNodeSelectorEnumeration<BaseTemplateGameManager::GdprMode> {
    // The parent named to the type system is the plain selector, although the C++ base is the
    // enumeration template built on `GdprMode`.
    VANTREL_TYPE(UiDataStorageNodeSelectorGdprMode, Torvane::Ui::UiDataStorageNodeSelector)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorGdprMode>& type) {
        DescribeState(type);
    }
};

/// The consent screen: its mode, its buttons and switches, the data request and the links.
class UiDataPanelGdpr : public Torvane::Ui::UiDataStorageNodePanel {
    VANTREL_TYPE(UiDataPanelGdpr, Torvane::Ui::UiDataStorageNodePanel)
public:
    template <typename T>
    using Node = Engine::Ref<T>;
    using Button = Torvane::Ui::UiDataStorageNodeButton;
    using Switch = Torvane::Ui::UiDataStorageNodeSwitch;
    using Toggle = Torvane::Ui::UiDataStorageNodeSelectorToggle;

    // Holds the screen's mode: `GdprPanel::Mode` reads this selector's current state.
    Node<UiDataStorageNodeSelectorGdprMode> modeSelector;
    Node<Torvane::Ui::UiDataStorageNodeAnimate> fadeAnimate;
    Node<Button> acceptButton, rejectButton, closeButton, settingsButton;
    Node<Switch> ageSwitch, analyticsSwitch, adsSwitch;
    Node<Button> informationButton, forgetButton, accessButton, backButton;
    Node<Torvane::Ui::UiDataStorageNodeText> accessTitleText;
    Node<Torvane::Ui::UiDataStorageNodeTextEntryButton> nameButton, emailButton;
    Node<Torvane::Ui::UiDataStorageNodeRawText> nameText, emailText;
    Node<Button> sendButton;
    Node<Torvane::Ui::UiDataStorageNodeRawText> idfaText;
    Node<Torvane::Ui::UiDataStorageNodeUrlButton> policyButton, partnerButton, iosResetButton,
        androidResetButton;
    Node<Toggle> limitedSelector, attSelector;
    Node<Torvane::Ui::UiDataStorageNodeSelectorDevice> deviceSelector;
    Node<Button> deviceSettingsButton;
    Node<Switch> ccpaAllowSaleSwitch;
    // These English texts are start values and stay in place for a panel whose strings nothing
    // else sets.
    std::string webClose = "Close";
    std::string accessTitle = "Access my data";
    std::string deleteTitle = "Delete my data";

private:
    static void Describe(Engine::TypeBuilder<UiDataPanelGdpr>& type);
};

/// A GDPR banner screen: its canvas and two buttons. Nothing opens it in this game.
class UiDataPanelGdprBanner : public Torvane::Ui::UiDataStorageNodePanel {
    VANTREL_TYPE(UiDataPanelGdprBanner, Torvane::Ui::UiDataStorageNodePanel)
public:
    Engine::Ref<Torvane::Ui::UiDataStorageNodeCanvas> rootCanvas;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeButton> closeButton;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeButton> settingsButton;

private:
    static void Describe(Engine::TypeBuilder<UiDataPanelGdprBanner>& type);
};

/// The mode the consent screen opens in.
struct BasicTemplateGameManager::GdprPanelData {
    // Explicit, so a bare `GdprMode` is not silently converted to panel data at a call.
    explicit GdprPanelData(GdprMode mode) : Mode(mode) {}
    GdprMode Mode;
};

/// The consent screen's behaviour: it stores the player's choices through its manager when it is
/// closed, explains the advertising identifier and composes data requests.
class BasicTemplateGameManager::GdprPanel : public Torvane::Ui::UiManager::Panel {
public:
    GdprPanel(std::shared_ptr<Torvane::IScene> scene, Torvane::Ui::UiDataStorage& data,
              std::vector<Torvane::Ui::UiDataStorage*> secondaryDataList);

    /// `recycled` is not consulted.
    void Setup(bool recycled, BasicTemplateGameManager& ownerGameManager, const GdprPanelData& data);
    void OnShutdown() override;
    void OnPause(bool paused) override;

    void OnClose();
    void OnReject();
    void OnSettings();
    void OnInformation();
    void OnBack();
    // Receives the pressed button, unlike `OnSend` or `OnBack`, so one handler can tell several
    // buttons apart.
    void OnAccess(Torvane::Ui::UiDataStorageNodeButton& button);
    void OnSend();
    // Receives the pressed link, so one handler can serve the four URL buttons of the panel.
    void OnUrl(Torvane::Ui::UiDataStorageNodeUrlButton& link);
    void OnDeviceSettings();
    void OnAgeToggled(bool value);
    void OnAdsToggled(bool value);
    void OnNameChanged(const std::string& text);
    void OnEmailChanged(const std::string& text);

    // Follows two references without a test, so call it only once `PanelData` is set and its mode
    // selector is bound.
    [[nodiscard]] GdprMode Mode() const { return PanelData->modeSelector->CurrentState(); }
    /// The subject and body of the data request, as `OnSend` composes them.
    [[nodiscard]] std::pair<std::string, std::string> RequestEmail() const;

    // A plain pointer that owns nothing. It is null until assigned, and code that runs before then
    // must not follow it.
    UiDataPanelGdpr* PanelData = nullptr;

private:
    // Returns a pointer rather than a reference, so callers have to allow for null.
    [[nodiscard]] Torvane::Utilities::Adverts::AdvertManager* Adverts() const;
    void SetMode(GdprMode mode);
    /// The text itself, or its translation when it is a localisation key.
    [[nodiscard]] std::string Localised(const std::string& text) const;
    void Close(std::function<void()> closeAction);
    void ClearAdvertIdentifier();
    void RefreshAdvertIdentifier();
    void RefreshAvailability();
    void RefreshSend();
    [[nodiscard]] bool SwitchState(const Engine::Ref<Torvane::Ui::UiDataStorageNodeSwitch>& node,
                                   bool fallback) const;

    // A `Ref` can start out empty, which the class needs because the manager arrives in `Setup`
    // and not in the constructor.
    Engine::Ref<BasicTemplateGameManager> gameManager;
    Engine::Lifetime lifetime;
    // Keeps callback ids rather than the callbacks, since an id is what identifies one
    // registration in its list.
    std::vector<Torvane::CallbackList<>::Id> identifierActions;
    // `RequestEmail` is const and takes no arguments, so this flag, the name and the email need
    // their final values before it is called.
    bool deleteRequest = false;
    std::string name;
    std::string email;
};

} // namespace Template
