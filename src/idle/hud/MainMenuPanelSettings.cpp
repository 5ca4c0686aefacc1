// The HUD's settings menu, the language list and the support e-mails.

#include "core/config/ApplicationHelper.h"
#include "data/device/DeviceHelper.h"
#include "data/device/DeviceLinks.h"
#include "data/localisation/LocalisationHelper.h"
#include "idle/hud/MainMenuPanel.h"
#include "services/adverts/AdvertManager.h"
#include "template/config/RuntimeConfiguration.h"
#include "template/data/TemplateDataManager.h"
#include "template/save/TemplateSaveGameManager.h"
#include "template/webview/WebView.h"

namespace Template {

// Decides which rows the settings menu offers, wires the row buttons and gives the sound and
// haptic selectors their starting look. The presses that flip sound and haptics are wired
// separately, in SetupSoundAndHaptics. PanelData is dereferenced at once, so the panel has to be
// bound first.
void IdleTemplateGameManager::MainMenuPanel::SetupSettings() {
    IdleTemplateGameManager& manager = GameManager();
    UiDataPanelIdleMainMenu& data = *PanelData;
    data.settingSelector->SetState(SettingFlag(SettingsLayout::Haptic));
    if (manager.SupportsSound())
        data.settingSelector->SetState(SettingFlag(SettingsLayout::Sound));
    if (Torvane::Utilities::Adverts::AdvertManager* adverts = manager.AdvertManager()) {
        // RegisterActivatedAction is handed no owner token, so the lambda carries its own copy and
        // checks it before touching this, which may be gone when the action runs. GDPR and CCPA
        // are read inside the callback, so the answer is the one at activation and not the one at
        // setup.
        adverts->RegisterActivatedAction([this, alive = lifetime.Token()] {
            if (!alive.IsAlive())
                return;
            IdleTemplateGameManager& owner = GameManager();
            if (!owner.GdprApplicable() && !owner.CcpaApplicable())
                return;
            PanelData->settingSelector->SetState(SettingFlag(SettingsLayout::Gdpr));
            PanelData->gdprButton->pressedAction.Subscribe(lifetime.Token(), [this] { ShowGdpr(); });
            // CCPA wins the labels when both regimes apply: with GDPR and CCPA both true the
            // button reads CCPA, while a press still leads to the same ShowGdpr.
            if (owner.CcpaApplicable()) {
                PanelData->reviewGdprText->text.SetValue(IdleKey("review_ccpa"));
                PanelData->gdprButtonText->text.SetValue("CCPA");
            }
        });
    }
    // The flag follows the URL, because OpenDiscord makes no check of its own before it opens the
    // page.
    data.settingSelector->SetState(SettingFlag(SettingsLayout::Discord),
                                   !manager.RuntimeConfiguration().discordUrl.empty());
    const Engine::OwnerToken token = lifetime.Token();
    data.languageButton->pressedAction.Subscribe(token, [this] { OpenLanguage(); });
    data.supportButton->pressedAction.Subscribe(token, [this] { OpenSupport(); });
    data.discordButton->pressedAction.Subscribe(token, [this] { OpenDiscord(); });
    data.supportSaveGameButton->pressedAction.Subscribe(token, [this] { OnSupportSaveGame(); });
    data.soundEnabledSelector->SetCurrentBooleanState(manager.SoundEnabled());
    data.hapticEnabledSelector->SetCurrentBooleanState(manager.HapticEnabled());
    // The save-game row has two ways in: the hidden menu is enabled already, or it becomes enabled
    // later while this panel lives.
    if (manager.HiddenMenuEnabled())
        data.settingSelector->SetState(SettingFlag(SettingsLayout::SaveGame));
    else
        manager.OnHiddenMenuEnabled.Subscribe(
            token, [this] { PanelData->settingSelector->SetState(SettingFlag(SettingsLayout::SaveGame)); });
}

// Each press negates the manager's value and then reads it back for the selector, so the picture
// follows what the manager holds even if it does not take the change.
void IdleTemplateGameManager::MainMenuPanel::SetupSoundAndHaptics() {
    const Engine::OwnerToken token = lifetime.Token();
    PanelData->soundButton->pressedAction.Subscribe(token, [this] {
        IdleTemplateGameManager& manager = GameManager();
        manager.SetSoundEnabled(!manager.SoundEnabled());
        PanelData->soundEnabledSelector->SetCurrentBooleanState(manager.SoundEnabled());
    });
    PanelData->hapticButton->pressedAction.Subscribe(token, [this] {
        IdleTemplateGameManager& manager = GameManager();
        manager.SetHapticEnabled(!manager.HapticEnabled());
        PanelData->hapticEnabledSelector->SetCurrentBooleanState(manager.HapticEnabled());
    });
}

void IdleTemplateGameManager::MainMenuPanel::SetupNotifications() {
    PanelData->showNotificationsSelector->SetCurrentBooleanState(true);
    UpdateNotificationsButton();
    PanelData->notificationsButton->pressedAction.Subscribe(lifetime.Token(), [this] {
        IdleTemplateGameManager& manager = GameManager();
        manager.SetNotificationsEnabled(!manager.NotificationsEnabled());
        UpdateNotificationsButton();
    });
}

// Used at setup and again after a press, so both draw the value from the same place.
void IdleTemplateGameManager::MainMenuPanel::UpdateNotificationsButton() {
    PanelData->notificationsEnabledSelector->SetCurrentBooleanState(GameManager().NotificationsEnabled());
}

void IdleTemplateGameManager::MainMenuPanel::ShowGdpr() {
    GameManager().ShowGdprSettings({});
    SetCurrentMenuState(MenuState::None);
}

void IdleTemplateGameManager::MainMenuPanel::SetupLanguage() {
    UiDataPanelIdleMainMenu& data = *PanelData;
    const Engine::OwnerToken token = lifetime.Token();
    data.languageButton->pressedAction.Subscribe(token, [this] { SetCurrentMenuState(MenuState::Language); });
    TemplateDataManager& languages = DataManager();
    for (const std::string& code : languages.SupportedLanguages()) {
        auto& cell =
            Ui().CloneListElement<Torvane::Ui::UiDataStorageNodeCell>(*this, *data.languageList, code);
        auto* text = cell.FindNode<Torvane::Ui::UiDataStorageNodeRawText>(data.languageCellText.Get());
        auto* button = cell.FindNode<Torvane::Ui::UiDataStorageNodeButton>(data.languageCellButton.Get());
        // The throw ends the setup at this cell, so the languages after it would not be listed.
        if (!text || !button)
            throw Engine::InvalidOperationError("The language cell has no text or no button");
        // The code itself is the fallback name. If the map pairs "de" with "Deutsch" the cell
        // shows "Deutsch"; with no such pair it shows "de".
        std::string name = code;
        for (const auto& [each, shown] : languages.LanguageNameMap())
            if (each == code)
                name = shown;
        text->text.SetValue(name);
        // The code is captured by value, because the loop's variable is out of scope by the time
        // of a press.
        button->pressedAction.Subscribe(token, [this, code] {
            GameManager().SetLanguage(code);
            SetCurrentMenuState(MenuState::None);
        });
    }
}

void IdleTemplateGameManager::MainMenuPanel::OpenDiscord() {
    WebView::OpenWebView(GameManager().RuntimeConfiguration().discordUrl, ProductName(), "Close", true, true,
                         -1, false, "");
    SetCurrentMenuState(MenuState::None);
}

// The support page takes priority over e-mail. With no URL the press goes straight to
// supportEmail, and with neither set it does nothing.
void IdleTemplateGameManager::MainMenuPanel::OpenSupport() {
    const Template::RuntimeConfiguration& configuration = GameManager().RuntimeConfiguration();
    if (configuration.supportUrl.empty()) {
        if (!configuration.supportEmail.empty())
            SendSupportEmail(configuration.supportEmail);
        return;
    }
    WebView& view =
        WebView::OpenWebView(configuration.supportUrl, ProductName(), "Close", true, true, -1, true, "");
    // Held as a Ref so that the later events can ask whether the view still exists before using
    // it.
    supportView = Engine::Ref<WebView>(&view);
    // The close and mail handlers are attached once the page has opened. The handler removes
    // itself first, so a second opened event does not attach them twice.
    supportOpenedSubscription = view.HasOpened.Subscribe(lifetime.Token(), [this](const std::string&) {
        WebView* live = supportView.Get();
        if (!live)
            return;
        live->HasOpened.Unsubscribe(supportOpenedSubscription);
        supportClosedSubscription = live->HasClosed.Subscribe(lifetime.Token(), [this](const std::string&) {
            if (WebView* closing = supportView.Get()) {
                closing->HasClosed.Unsubscribe(supportClosedSubscription);
                closing->MailToHasOpened.Unsubscribe(supportMailSubscription);
            }
        });
        supportMailSubscription = live->MailToHasOpened.Subscribe(
            lifetime.Token(), [this](const std::string& target) { OnSupportMailTo(target); });
    });
}

// Turns a mail link from the support page into an e-mail with the support subject. For
// "mailto:abc" the seven-character scheme is cut off and "abc" goes on as the address; a bare
// "mailto:" fails the size test, and targets with another scheme are ignored.
void IdleTemplateGameManager::MainMenuPanel::OnSupportMailTo(const std::string& target) {
    static constexpr std::string_view Scheme = "mailto:";
    if (target.size() > Scheme.size() && target.starts_with(Scheme))
        SendSupportEmail(target.substr(Scheme.size()));
}

// Takes the device and version from the panel's nodes, unlike SupportSaveGameEmailSubject, which
// asks ApplicationHelper and ApplicationInfo. The result has the form "Support for Name on Device
// (version)".
std::string IdleTemplateGameManager::MainMenuPanel::SupportEmailSubject() const {
    return "Support for " + ProductName() + " on " + PanelData->deviceSelector->CurrentStateString() + " (" +
           PanelData->versionText->AssignedText() + ")";
}

void IdleTemplateGameManager::MainMenuPanel::SendSupportEmail(const std::string& address) {
    Torvane::EmailHelper::SendEmail(address, SupportEmailSubject(), "");
}

std::string IdleTemplateGameManager::MainMenuPanel::SupportSaveGameEmailSubject() const {
    const std::string version =
        "v" + Torvane::ApplicationHelper::BundleVersion() + Torvane::ApplicationInfo::BuildNumberSuffix();
    return "Save Game Support for " + ProductName() + " on " +
           Torvane::ApplicationHelper::CurrentPlatformName() + " (" + version + ")";
}

// The exported save travels in the argument that SendSupportEmail leaves empty, which is why this
// does not go through that method.
void IdleTemplateGameManager::MainMenuPanel::OnSupportSaveGame() {
    IdleTemplateGameManager& manager = GameManager();
    Torvane::EmailHelper::SendEmail(manager.RuntimeConfiguration().supportEmail,
                                    SupportSaveGameEmailSubject(),
                                    manager.TemplateSaveGameManager().Export("Save Game Support"));
}

std::string IdleTemplateGameManager::MainMenuPanel::ProductName() const {
    // The game's name as the player reads it, from the game's texts.
    return DataManager().ConvertLocalisationText(
        Torvane::LocalisationHelper::FormatLocalisationKey("GameName"));
}

} // namespace Template
