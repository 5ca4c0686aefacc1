/*
 * Does the part of panel loading that needs no panel type, and closes panels. `LoadWith` asks
 * `LoadedPanel` first: a hit goes through `Reuse`, where an empty asset group's completion runs
 * the set-up, and a miss loads the scene. `Close` hides a template panel without unloading it, so
 * its next load takes the `Reuse` path.
 */
#include "template/ui/TemplateUiManager.h"

#include "core/reflection/TypeName.h"
#include "engine/types/Register.h"
#include "template/data/TemplateDataManager.h"
#include "template/initialiser/BaseTemplateInitialiser.h"
#include "template/manager/BaseTemplateGameManager.h"

VANTREL_REGISTER(Template::TemplateUiManager)

namespace Template {

BaseTemplateInitialiser* TemplateUiManager::Initialiser() const {
    return dynamic_cast<BaseTemplateInitialiser*>(GetInitialiser());
}

Torvane::Ui::IUiSoundPlayer* TemplateUiManager::SoundManager() const { return soundPlayer; }

void TemplateUiManager::SetDataMananger(TemplateDataManager& dataManager) {
    SetLocalisationConverter(&dataManager);
}

Torvane::Ui::UiManager::Panel* TemplateUiManager::LoadedPanel(const std::string& panelName) const {
    return HasPanel(panelName) ? &GetPanelByName(panelName) : nullptr;
}

std::shared_ptr<Torvane::IAssetHandle>
TemplateUiManager::Reuse(Torvane::IAssetHandle* parentHandle, std::function<void()> finaliseAction,
                         bool persistLoadedScene, std::function<void()> completion,
                         std::shared_ptr<Torvane::IAsynchronousOperationFailure> failures) {
    Torvane::DefaultAsynchronousOperation group;
    group.completionAction.Add(std::move(completion));
    // Each handler holds `failures`, which keeps the caller's receiver alive until the group ends.
    // Success is not forwarded here because `completion` itself reports it.
    group.cancelAction.Add([failures] { failures->OnCancel(); });
    group.failedAction.Add([failures](const Torvane::IError& error) { failures->OnFailed(error); });
    group.exceptionAction.Add([failures](std::exception_ptr error) { failures->OnException(error); });
    return GetAssetManager()->CreateAssetLoadGroup(std::move(group), parentHandle, std::move(finaliseAction),
                                                   persistLoadedScene);
}

std::string TemplateUiManager::MismatchMessage(const Torvane::Ui::UiManager::Panel& loaded,
                                               const std::string& wanted) {
    // `typeid` on the reference gives the panel's real class, not the base it is passed as.
    return "Panel was previously loaded as a: " + Torvane::TypeName::Full(typeid(loaded)) +
           ": but is now being loaded as a: " + wanted;
}

BaseTemplateGameManager& TemplateUiManager::GameManagerOf(const Engine::Ref<Torvane::BaseManager>& manager) {
    // The unchecked cast holds because both `Load` overloads build this reference from a
    // `BaseTemplateGameManager`.
    return static_cast<BaseTemplateGameManager&>(*manager);
}

void TemplateUiManager::Close(Torvane::Ui::UiManager::Panel& panel) {
    if (auto* templatePanel = dynamic_cast<Panel*>(&panel)) {
        // Listeners of `HasClosed` run while the scene is still active, and receive true for a
        // recycled panel.
        templatePanel->OnClose(true);
        templatePanel->SceneSetActive(false);
        return;
    }
    UiManager::Close(panel);
}

} // namespace Template
