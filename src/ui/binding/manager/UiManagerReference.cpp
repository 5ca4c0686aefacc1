/*
 * Looks through the root objects of the loaded scenes for an initialiser and takes the first
 * IUiManager from it, at once if it has already activated and otherwise when it signals
 * activation.
 */
#include "ui/binding/manager/UiManagerReference.h"

#include "core/managers/Initialiser.h"
#include "engine/app/Application.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::Ui::UiManagerReference)

namespace Torvane::Ui {

void UiManagerReference::OnCreated() {
    EngineBehaviour::OnCreated();
    Initialiser* found = nullptr;
    // Only root objects are asked, and the first initialiser in scene order wins.
    for (Engine::Scene* scene : App().Scenes())
        for (Engine::SceneObject* root : scene->Roots())
            if (!found)
                found = root->GetComponent<Initialiser>();
    if (!found)
        throw Engine::InvalidOperationError("UiManagerReference needs a loaded scene with an initialiser");
    initialiser = Engine::Ref<Initialiser>(found);
    if (found->Activated()) {
        Take(*found);
        return;
    }
    // The handler needs the id to unsubscribe itself, but Subscribe returns it only after the
    // handler has been built, so both share it through this pointer.
    auto id = std::make_shared<Engine::SubscriptionId>();
    *id = found->InitialiserHasActivated.Subscribe(Token(), [this, id] {
        if (Initialiser* live = initialiser.Get()) {
            live->InitialiserHasActivated.Unsubscribe(*id);
            Take(*live);
        }
    });
}

void UiManagerReference::Take(Initialiser& found) {
    const std::vector<IUiManager*> managers = found.GetManagerImplementerList<IUiManager>();
    uiManager = managers.empty() ? nullptr : managers.front();
}

} // namespace Torvane::Ui
