// The HUD's short popups: the gem shortage, the generic popup, the cloud-save offer, the survey, the
// review prompt and the Discord invitation.

#include "data/save/SaveGameManager.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/config/RuntimeConfiguration.h"
#include "template/data/TemplateDataManager.h"
#include "template/save/Game.h"
#include "template/save/TemplateSaveGameManager.h"
#include "template/webview/WebView.h"

namespace Template {

/// The survey's pending reward and the view it was opened in.
struct IdleTemplateGameManager::MainMenuPanel::SurveyState {
    // Removed when the reward arrives; from then on the same button serves collectButton.
    Engine::SubscriptionId openButton = 0;
    Engine::SubscriptionId collectButton = 0;
    Engine::SubscriptionId collectClosed = 0;
    // Held from OnSurveyReward until it is collected or the menu is left. Whoever releases it
    // takes it out first, so it is released once.
    HardCurrencyChange reward;
    Engine::Ref<WebView> view;
    Engine::SubscriptionId viewClosed = 0;
    Engine::SubscriptionId viewCompleted = 0;
};

void IdleTemplateGameManager::MainMenuPanel::OpenGetStarsPopup() { SetCurrentMenuState(MenuState::GetStars); }

// The generic popup.

bool IdleTemplateGameManager::MainMenuPanel::ShowPopup(const std::string& title, Engine::SceneObject* prefab,
                                                       std::function<void()> onClose) {
    if (CurrentMenuState() != MenuState::None)
        return false;
    PanelData->popupTitle->text.SetValue(DataManager().ConvertLocalisationText(title));
    PanelData->popupPrefab->prefab.SetValue(Engine::Ref<Engine::SceneObject>(prefab));
    SetCurrentMenuState(MenuState::Popup);
    popupOnClose = std::move(onClose);
    // Removes both subscriptions together, since either the close button or a menu state change
    // can end the popup, and the one that comes first must cancel the other.
    auto deregister = [this] {
        PanelData->closeMenuButton->pressedAction.Unsubscribe(popupCloseSubscription);
        MenuStateHasChanged.Unsubscribe(popupStateSubscription);
        popupCloseSubscription = popupStateSubscription = 0;
    };
    auto runOnClose = [this] {
        // The action is moved out of the member before it runs. That limits it to one call, and an
        // action that opens another popup can store a new close action without having it
        // overwritten.
        if (std::function<void()> action = std::exchange(popupOnClose, {}))
            action();
    };
    const Engine::OwnerToken token = lifetime.Token();
    popupCloseSubscription =
        PanelData->closeMenuButton->pressedAction.Subscribe(token, [deregister, runOnClose] {
            deregister();
            runOnClose();
        });
    // The HUD's own close handler runs first and leaves the popup: that change is the close
    // button's, so the caller's close action runs here, once; any other change only deregisters.
    popupStateSubscription = MenuStateHasChanged.Subscribe(token, [this, deregister, runOnClose](MenuState) {
        deregister();
        if (closingByButton)
            runOnClose();
        else
            popupOnClose = {};
    });
    return true;
}

// The cloud-save offer.

void IdleTemplateGameManager::MainMenuPanel::SetupSaveGame() {
    TemplateSaveGameManager().RegisterGameLoadedAction(lifetime.Token(), [this](const Game& game) {
        // The offer is copied because the callback only lends the game by reference, while the
        // player may answer much later.
        saveGameOffer = std::make_shared<const Game>(game);
        PanelData->saveGameName->text.SetValue(game.Name());
        if (ShowSaveGame(game.Name()))
            return;
        // A game loaded while an earlier one still waits replaces the offer. Dropping the old
        // retry first leaves one handler, which reads the newest offer.
        MenuStateHasChanged.Unsubscribe(saveGameRetrySubscription);
        // With the HUD busy, the offer is tried again at each menu state change until ShowSaveGame
        // succeeds, and then the retry removes itself.
        saveGameRetrySubscription = MenuStateHasChanged.Subscribe(lifetime.Token(), [this](MenuState) {
            if (saveGameOffer && ShowSaveGame(saveGameOffer->Name())) {
                MenuStateHasChanged.Unsubscribe(saveGameRetrySubscription);
                saveGameRetrySubscription = 0;
            }
        });
    });
}

// Opens the offer from the plain HUD only; the false result is what makes SetupSaveGame wait and
// try again.
bool IdleTemplateGameManager::MainMenuPanel::ShowSaveGame(const std::string& gameName) {
    (void)gameName;
    if (CurrentMenuState() != MenuState::None)
        return false;
    SetCurrentMenuState(MenuState::SaveGame);
    const Engine::OwnerToken token = lifetime.Token();
    // Handlers are removed by CloseSaveGame, which runs only from the two buttons. If the menu was
    // left another way they are still there, so they are cleared before new ones are added.
    PanelData->saveGameLoadButton->pressedAction.Unsubscribe(saveGameLoadSubscription);
    PanelData->saveGameOverwriteButton->pressedAction.Unsubscribe(saveGameOverwriteSubscription);
    saveGameLoadSubscription = PanelData->saveGameLoadButton->pressedAction.Subscribe(token, [this] {
        // A local owner is taken first because CloseSaveGame resets saveGameOffer; the game must
        // outlive that to be handed to the save manager. The overwrite button does the same.
        const std::shared_ptr<const Game> game = saveGameOffer;
        CloseSaveGame();
        if (game)
            TemplateSaveGameManager().ReplaceGame(*game);
    });
    saveGameOverwriteSubscription =
        PanelData->saveGameOverwriteButton->pressedAction.Subscribe(token, [this] {
            const std::shared_ptr<const Game> game = saveGameOffer;
            CloseSaveGame();
            if (game)
                TemplateSaveGameManager().RejectGame(*game);
        });
    return true;
}

// Shared end of both answers: it returns to the plain HUD, removes both handlers and lets go of
// the offered game.
void IdleTemplateGameManager::MainMenuPanel::CloseSaveGame() {
    SetCurrentMenuState(MenuState::None);
    PanelData->saveGameLoadButton->pressedAction.Unsubscribe(saveGameLoadSubscription);
    PanelData->saveGameOverwriteButton->pressedAction.Unsubscribe(saveGameOverwriteSubscription);
    saveGameLoadSubscription = saveGameOverwriteSubscription = 0;
    saveGameOffer.reset();
}

// The survey.

void IdleTemplateGameManager::MainMenuPanel::SetupSurvey() {
    IdleTemplateGameManager& manager = GameManager();
    // With the reward already given, or without survey widgets, nothing is subscribed and survey
    // stays null. The handlers that use it are reached only through the subscriptions made below.
    if (SaveGameManager().GetBoolean(SurveyRewardGivenKey, false) || !SurveyData)
        return;
    survey = std::make_shared<SurveyState>();
    SurveyData->surveyRewardText->SetNumber(manager.Globals().surveyHardCurrencyReward);
    SurveyData->surveyTitleText->text.SetValue(IdleKey("survey_title"));
    SurveyData->surveyBodyText->text.SetValue(IdleKey("survey_body"));
    SurveyData->surveyButtonText->text.SetValue(IdleKey("survey_button"));
    survey->openButton =
        SurveyData->surveyButton->pressedAction.Subscribe(lifetime.Token(), [this] { OpenSurvey(); });
    manager.SurveyRewardHasCompleted.Subscribe(
        lifetime.Token(), [this](HardCurrencyChange change) { OnSurveyReward(std::move(change)); });
}

// Shows the invitation with the texts last set: those of SetupSurvey at first, and the collect
// texts once OnSurveyReward has replaced them.
bool IdleTemplateGameManager::MainMenuPanel::ShowSurveyDialog() {
    if (CurrentMenuState() != MenuState::None)
        return false;
    SetCurrentMenuState(MenuState::Survey);
    return true;
}

namespace {

/// `url` with "playerid" in its query, before any fragment.
std::string WithPlayerId(const std::string& url, const std::string& playerId) {
    // The parameter has to stand before the fragment, so the address is cut there and joined
    // again. With id 7, "page?a=1#top" becomes "page?a=1&playerid=7#top", and plain "page" becomes
    // "page?playerid=7".
    const std::size_t fragment = url.find('#');
    std::string head = url.substr(0, fragment);
    head += (head.find('?') == std::string::npos ? "?" : "&") + std::string("playerid=") + playerId;
    return fragment == std::string::npos ? head : head + url.substr(fragment);
}

} // namespace

// Opens the survey in a web view and waits for two events: the view closing, which ends the
// special offline handling, and the reward, which closes the view.
void IdleTemplateGameManager::MainMenuPanel::OpenSurvey() {
    IdleTemplateGameManager& manager = GameManager();
    const std::string address = WithPlayerId(manager.RuntimeConfiguration().SurveyUrl(), manager.PlayerId());
    manager.offlineDisabled = true; // offline rewards are credited at once while the survey is open
    WebView& view = WebView::OpenWebView(address, ProductName(), "Close", false, true, -1, false,
                                         manager.RuntimeConfiguration().DeepLinkScheme());
    survey->view = Engine::Ref<WebView>(&view);
    survey->viewClosed = view.HasClosed.Subscribe(lifetime.Token(), [this](const std::string&) {
        // A view closed without a reward must not leave its completion handler behind, or the next
        // opening would add a second one.
        GameManager().SurveyRewardHasCompleted.Unsubscribe(survey->viewCompleted);
        if (WebView* live = survey->view.Get())
            live->HasClosed.Unsubscribe(survey->viewClosed);
        GameManager().offlineDisabled = false;
    });
    survey->viewCompleted =
        manager.SurveyRewardHasCompleted.Subscribe(lifetime.Token(), [this](HardCurrencyChange) {
            // The survey is done, so the button must stop opening it; OnSurveyReward gives the
            // same button its collect handler.
            SurveyData->surveyButton->pressedAction.Unsubscribe(survey->openButton);
            if (WebView* live = survey->view.Get(); live && !live->IsClosed())
                WebView::Close();
        });
    // Back to the plain HUD while the view is open: OnSurveyReward offers the collect dialog only
    // in that state.
    SetCurrentMenuState(MenuState::None);
    manager.AnalyticsManager().LogDesignEvent(static_cast<float>(manager.DaysPlayed()), {"Survey", "Open"});
}

void IdleTemplateGameManager::MainMenuPanel::OnSurveyReward(HardCurrencyChange change) {
    // With another menu open there is no collect dialog; the reward is credited straight away so
    // that it cannot be lost.
    if (CurrentMenuState() != MenuState::None) {
        change->Release();
        return;
    }
    survey->reward = std::move(change);
    SetCurrentMenuState(MenuState::Survey);
    // Subscribed after the change to Survey, so the next change is the one that leaves the dialog.
    // A reward not yet collected is then released anyway: closing the dialog does not forfeit it.
    survey->collectClosed = MenuStateHasChanged.Subscribe(lifetime.Token(), [this](MenuState) {
        MenuStateHasChanged.Unsubscribe(survey->collectClosed);
        SurveyData->surveyButton->pressedAction.Unsubscribe(survey->collectButton);
        if (HardCurrencyChange held = std::exchange(survey->reward, nullptr))
            held->Release();
    });
    SurveyData->surveyRewardText->SetNumber(GameManager().Globals().surveyHardCurrencyReward);
    SurveyData->surveyTitleText->text.SetValue(IdleKey("survey_collect_title"));
    SurveyData->surveyBodyText->text.SetValue(IdleKey("survey_collect_body"));
    SurveyData->surveyButtonText->text.SetValue(IdleKey("survey_collect_button"));
    survey->collectButton =
        SurveyData->surveyButton->pressedAction.Subscribe(lifetime.Token(), [this] { CollectSurvey(); });
}

void IdleTemplateGameManager::MainMenuPanel::CollectSurvey() {
    // The reward is taken out before the menu state changes. The collectClosed handler then finds
    // null and only removes the subscriptions.
    if (HardCurrencyChange held = std::exchange(survey->reward, nullptr))
        held->Release();
    SetCurrentMenuState(MenuState::None);
}

// The review prompt and the Discord invitation.

void IdleTemplateGameManager::MainMenuPanel::SetupReview() {
    // Subscribed once under the panel's lifetime token, not for each showing, so ShowReview only
    // has to change the menu state.
    PanelData->reviewButton->pressedAction.Subscribe(lifetime.Token(), [this] { OnReviewAccepted(); });
}

// Once the player has accepted, the saved flag keeps the prompt from opening again. Leaving it
// without accepting does not set the flag.
bool IdleTemplateGameManager::MainMenuPanel::ShowReview() {
    if (CurrentMenuState() != MenuState::None || AcceptedReview())
        return false;
    SetCurrentMenuState(MenuState::Review);
    return true;
}

void IdleTemplateGameManager::MainMenuPanel::OnReviewAccepted() {
    GameManager().ShowRatePrompt();
    // Records that the button was pressed, not that a rating was given: ShowRatePrompt's outcome
    // is not looked at.
    SetAcceptedReview(true);
    SetCurrentMenuState(MenuState::None);
}

bool IdleTemplateGameManager::MainMenuPanel::AcceptedReview() const {
    // A save without this key counts as not accepted, so a new player can be asked.
    return SaveGameManager().GetBoolean(GameManagerMainMenuPanelAcceptedReviewKey, false);
}

void IdleTemplateGameManager::MainMenuPanel::SetAcceptedReview(bool value) {
    SaveGameManager().SetBoolean(GameManagerMainMenuPanelAcceptedReviewKey, value);
}

// Without a configured invitation address the popup is not offered, and the caller gets the same
// false as for a busy HUD.
bool IdleTemplateGameManager::MainMenuPanel::ShowJoinDiscord() {
    if (CurrentMenuState() != MenuState::None || GameManager().RuntimeConfiguration().discordUrl.empty())
        return false;
    SetCurrentMenuState(MenuState::Discord);
    return true;
}

} // namespace Template
