/*
 * Passes straight through its scene: start-up runs the base class's step and then acquires the
 * advert manager and the save store, and the end of loading requests the first scene by name.
 */
#include "template/restart/RestartInitialiser.h"

#include "engine/types/Register.h"
#include "template/initialiser/TemplateAdvertAcquisition.h"
#include "template/save/TemplateSaveGameManager.h"

VANTREL_REGISTER(Template::RestartInitialiser)

namespace Template {

// Null until OnInitialise has acquired the store or the setter has supplied one.
Torvane::BaseManager* RestartInitialiser::GetSaveGameManager() const { return templateSaveGameManager.Get(); }

Template::TemplateSaveGameManager* RestartInitialiser::TemplateSaveGameManager() const {
    return templateSaveGameManager.Get();
}

void RestartInitialiser::SetTemplateSaveGameManager(Template::TemplateSaveGameManager* manager) {
    templateSaveGameManager = Engine::Ref(manager);
}

void RestartInitialiser::OnInitialise() {
    SceneInitialiser::OnInitialise();
    AcquireTemplateAdvertManager(*this);
    templateSaveGameManager = AcquireManager<Template::TemplateSaveGameManager>();
}

void RestartInitialiser::OnLoadingComplete() {
    Torvane::SceneManager* scenes = GetSceneManager();
    scenes->LoadScene(scenes->FirstSceneName());
}

} // namespace Template
