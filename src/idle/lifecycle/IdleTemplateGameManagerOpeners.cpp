// What game code asks of the idle manager to reach the game's menus and the camera, and the
// debug values it offers to the debug switches.

#include "core/logging/DebugManager.h"
#include "data/save/PreferencesHelper.h"
#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/world/Colliders.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/offers/AdPowerUp.h"
#include "game/offers/AdsController.h"
#include "game/offers/RVVehicle.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/camera/DragCameraController.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/hud/UiDataPanelIdleMainMenu.h"
#include "idle/initialiser/IdleTemplateInitialiser.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "ui/binding/core/UiDataStorageAsset.h"
#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Template {

// Menus of the game.
bool IdleTemplateGameManager::OpenPanel(AreaId area, int userData) {
    auto* buildings = BuildingsController();
    SetCurrentBuilding(buildings ? buildings->GetBuildingById(area) : nullptr);
    auto* menus = GameMenuController();
    return menus && menus->OpenMenu(area == AreaId::Entrance ? Template::Name(AreaId::Entrance) : "Building",
                                    userData);
}

bool IdleTemplateGameManager::OpenPanel(const std::string& panelId, int userData) {
    SetCurrentBuilding<::Game::Building>(nullptr);
    auto* menus = GameMenuController();
    return menus && menus->OpenMenu(panelId, userData);
}

// The offer's popup, with what its vehicle carries for the ferry, the helicopter and the crate.
void IdleTemplateGameManager::OpenVideoRewardPopup(::Game::AdPowerUp& powerUp) {
    auto* menus = GameMenuController();
    if (!menus)
        return;
    using Kind = ::Game::AdPowerUp::OfferType;
    double carried = 0;
    if (powerUp.OfferKind() == Kind::RecruitsCargo && Ferry())
        carried = Ferry()->Amount();
    else if (powerUp.OfferKind() == Kind::Helicopter && Helicopter())
        carried = Helicopter()->Amount();
    else if (powerUp.OfferKind() == Kind::CrateSoft && Crate())
        carried = Crate()->Amount();
    menus->OpenVideoRewardPopup("Video Reward", static_cast<int>(powerUp.OfferKind()), carried);
}

void IdleTemplateGameManager::HideVideoRewardPopup() {
    if (auto* menus = GameMenuController())
        menus->CloseMenu();
}

void IdleTemplateGameManager::OpenRushConstructionPopUp(::Game::Building& building) {
    FocusOnBuilding(building.GetAreaId(), false, nullptr);
    if (auto* menus = GameMenuController())
        menus->OpenRushConstructionPopUp("Rush Construction", building);
}

void IdleTemplateGameManager::FocusOnBuilding(AreaId area, bool showReview, std::function<void()> complete) {
    auto* buildings = BuildingsController();
    auto* camera = CameraController();
    ::Game::Building* building = buildings ? buildings->GetBuildingById(area) : nullptr;
    if (!building || !camera)
        return;
    std::vector<Engine::BoxCollider*> colliders;
    building->GetSceneObject().GetComponentsInChildren(colliders, true);
    // Once the camera has arrived, a building bought from a menu is a moment to try the prompts.
    const Engine::Ref<IdleTemplateGameManager> self(*this);
    for (Engine::BoxCollider* collider : colliders)
        if (collider->GetSceneObject().Layer() == FocusLayer)
            camera->PanToTarget(collider->GetTransform(), FocusDuration, [self, showReview, complete] {
                if (IdleTemplateGameManager* live = self.Get(); live && showReview)
                    live->ShowSocialDialog();
                if (complete)
                    complete();
            });
}

namespace {

/// The HUD's panel data of class T, found in the panels' data storages; null before the HUD loads.
template <typename T>
T* HudPanelData() {
    for (Torvane::Ui::UiDataStorage* storage :
         Engine::Application::Current().FindAll<Torvane::Ui::UiDataStorage>(true))
        for (T* data : storage->GetDataStorage<T>())
            return data;
    return nullptr;
}

} // namespace

// The main-menu HUD; before it loads these do nothing.
void IdleTemplateGameManager::OpenGetStarsPopup() {
    if (mainMenuPanel)
        mainMenuPanel->OpenGetStarsPopup();
}

bool IdleTemplateGameManager::ShowPopup(const std::string& title, Engine::SceneObject* content,
                                        std::function<void()> onClose) {
    return mainMenuPanel && mainMenuPanel->ShowPopup(title, content, std::move(onClose));
}

void IdleTemplateGameManager::ActivateWarButton() {
    if (mainMenuPanel)
        mainMenuPanel->SetWorldMapState(true);
}

bool IdleTemplateGameManager::ShowCampaign() { return mainMenuPanel && mainMenuPanel->ShowCampaign(); }

void IdleTemplateGameManager::DebugForceDiscordDialog() {
    SetSeenJoinDiscord(false);
    SetHasBeenOffline(true);
    ShowSocialDialog();
}

void IdleTemplateGameManager::DebugForceReviewDialog() {
    SetSeenJoinDiscord(true);
    SetReviewLastSeenDay(0);
    ShowSocialDialog();
}

void IdleTemplateGameManager::DebugShowSurveyDialog() {
    if (mainMenuPanel)
        (void)mainMenuPanel->ShowSurveyDialog();
}

void IdleTemplateGameManager::SetSettingsButtonEnabled(bool enabled) {
    if (auto* data = HudPanelData<UiDataPanelIdleMainMenu>(); data && data->settingsButton)
        data->settingsButton->pressEnabled.SetValue(enabled);
}

// The world's advert offers follow once the world has them; the HUD's buttons follow at once.
void IdleTemplateGameManager::SetShowUIButtons(bool show) {
    // The world's offer buttons come and go with the HUD's.
    if (auto* ads = AdsController())
        ads->GetSceneObject().SetActive(show);
    if (auto* data = HudPanelData<UiDataPanelIdleMainMenu>(); data && data->uAButtonsActiveSelector)
        data->uAButtonsActiveSelector->SetCurrentBooleanState(show);
    showUIButtons = show;
}

// Debug values.
std::string IdleTemplateGameManager::DebugInfoText() const {
    const std::optional<Template::ExperimentMode> mode = ExperimentMode();
    if (!mode)
        return BasicTemplateGameManager::DebugInfoText();
    return Torvane::PreferencesHelper::EnumerationText(typeid(Template::ExperimentMode),
                                                       static_cast<std::int64_t>(*mode)) +
           "/" + BasicTemplateGameManager::DebugInfoText() + "." + Initialiser()->CurrentExperiment().Hash();
}

} // namespace Template
