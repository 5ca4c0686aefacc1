// Members whose behaviour comes with the idle manager's lifecycle, offline earnings, advert
// placements, daily rewards and menu openers. Until those land, each
// does what the base class does, or the neutral answer; each moves to its own family's file then.

#include "engine/base/Errors.h"
#include "game/world/buildings/BuildingsController.h"
#include "idle/manager/IdleTemplateGameManager.h"

namespace Template {

// The economy's own steps of the lifecycle: its tables, the wallet's notices, the product batch.
void IdleTemplateGameManager::OnInitialise() {
    BasicTemplateGameManager::OnInitialise();
    SetupData();
    RegisterCurrencyActions();
}

void IdleTemplateGameManager::OnShutdown() {
    UnregisterCurrencyActions();
    BasicTemplateGameManager::OnShutdown();
}

void IdleTemplateGameManager::OnPause(bool paused) {
    if (paused)
        LogAccumulatedProduct();
    BasicTemplateGameManager::OnPause(paused);
}

void IdleTemplateGameManager::RefreshData() {
    if (::Game::BuildingsController* controller = BuildingsController())
        controller->RefreshData();
}

// The base behaviour, until the lifecycle and the advert placements land.
void IdleTemplateGameManager::OnQuitting() { BasicTemplateGameManager::OnQuitting(); }
void IdleTemplateGameManager::OnLoadSceneAssets(Torvane::IAssetHandle& parentHandle) {
    BasicTemplateGameManager::OnLoadSceneAssets(parentHandle);
}
void IdleTemplateGameManager::OnAssetSceneLoaded(Torvane::IScene& scene,
                                                 Torvane::IAssetHandle& parentHandle) {
    BasicTemplateGameManager::OnAssetSceneLoaded(scene, parentHandle);
}
std::string IdleTemplateGameManager::DebugInfoText() const {
    return BasicTemplateGameManager::DebugInfoText();
}
bool IdleTemplateGameManager::SoundEnabled() const { return true; }
void IdleTemplateGameManager::SetSoundEnabled(bool) {}
void IdleTemplateGameManager::SetupScene(Torvane::IScene* scene) {
    BasicTemplateGameManager::SetupScene(scene);
}
void IdleTemplateGameManager::SetupNotifications() { BasicTemplateGameManager::SetupNotifications(); }
void IdleTemplateGameManager::OnAdvertManagerAdvertAvailable(AdType adType, bool available) {
    BasicTemplateGameManager::OnAdvertManagerAdvertAvailable(adType, available);
}
bool IdleTemplateGameManager::CanShowVideoReward(const std::string& placement) {
    return BasicTemplateGameManager::CanShowVideoReward(placement);
}
bool IdleTemplateGameManager::ShowVideoReward(AdvertServedReason reason, std::function<void()> onComplete,
                                              std::function<void()> onCancelled,
                                              std::function<void()> onFailed, const std::string& placement) {
    return BasicTemplateGameManager::ShowVideoReward(reason, std::move(onComplete), std::move(onCancelled),
                                                     std::move(onFailed), placement);
}
void IdleTemplateGameManager::LoadObjectsFromScene(const std::vector<Engine::SceneObject*>&) {}
IdleTemplateInitialiser* IdleTemplateGameManager::Initialiser() const { return nullptr; }
bool IdleTemplateGameManager::SupportsSurvey() { return false; }

// Offline earnings, daily rewards and the advert placements' rows.
std::shared_ptr<IdleTemplateGameManager::DeferredCurrencyChange>
IdleTemplateGameManager::UpdateOfflineEarnings(double) {
    throw Engine::NotSupportedError("Offline earnings are not built yet");
}
void IdleTemplateGameManager::SetDaily() {}
void IdleTemplateGameManager::SetupRewardedVideoData() {}
void IdleTemplateGameManager::SetupDailyRewards() {}
double IdleTemplateGameManager::GetDailyRewardMultiplier(IdleModifier) { return 1.0; }
double IdleTemplateGameManager::GetDailyRewardMultiplier(IdleUpgrade) { return 1.0; }
double IdleTemplateGameManager::GetDailyRewardMultiplier(const std::string&) { return 1.0; }
int IdleTemplateGameManager::GetDailyRewardOffset(IdleUpgrade) { return 0; }
double IdleTemplateGameManager::GetDailyRewardOffset(const std::string&) { return 0; }

// Menu openers and debug operations.
void IdleTemplateGameManager::OpenPanel(AreaId, int) {}
void IdleTemplateGameManager::OpenVideoRewardPopup(::Game::AdPowerUp&) {}
void IdleTemplateGameManager::OpenRushConstructionPopUp(::Game::Building&) {}
void IdleTemplateGameManager::HideVideoRewardPopup() {}
void IdleTemplateGameManager::OpenPanel(const std::string&, int) {}
void IdleTemplateGameManager::DebugUnlockArea(const std::string&) {}

} // namespace Template
