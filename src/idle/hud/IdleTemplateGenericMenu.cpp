/*
 * Gives a templated menu its game manager when its node is initialised, found through the UI
 * manager's initialiser.
 */
#include "idle/hud/IdleTemplateGenericMenu.h"

#include "engine/types/Register.h"
#include "idle/initialiser/IdleTemplateInitialiser.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "ui/binding/manager/UiManager.h"

VANTREL_REGISTER(Template::IdleTemplateGenericMenu)

namespace Template {

void IdleTemplateGenericMenu::OnInitialise() {
    UiPrefabInstance::OnInitialise();
    const Torvane::Ui::UiManager* manager = Manager();
    auto* initialiser = manager ? dynamic_cast<IdleTemplateInitialiser*>(manager->GetInitialiser()) : nullptr;
    // Under another kind of initialiser, or with no UI manager, this stores null, so GameManager()
    // can return null. It also replaces a manager set before initialisation.
    SetGameManager(initialiser ? initialiser->GameManager() : nullptr);
}

IdleTemplateGameManager* IdleTemplateGenericMenu::GameManager() const { return gameManager.Get(); }

void IdleTemplateGenericMenu::SetGameManager(IdleTemplateGameManager* value) {
    gameManager = Engine::Ref<IdleTemplateGameManager>(value);
}

} // namespace Template
