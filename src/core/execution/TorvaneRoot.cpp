/*
 * Allows one framework root at a time and finds it by searching the scenes, with no stored
 * pointer. A root counts only once `OnCreated` has set `isInstance`, so the search made inside
 * that hook does not mistake a root still being created for a live one.
 */
#include "core/execution/TorvaneRoot.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/object/Scene.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::TorvaneRoot)

namespace Torvane {

namespace {

TorvaneRoot* FindInstance(const std::vector<Engine::SceneObject*>& roots) {
    for (Engine::SceneObject* root : roots) {
        std::vector<TorvaneRoot*> found;
        root->GetComponentsInChildren(found, true);
        for (TorvaneRoot* candidate : found)
            if (candidate->IsAlive() && candidate->IsInstance())
                return candidate;
    }
    return nullptr;
}

} // namespace

TorvaneRoot* TorvaneRoot::Instance() {
    if (!Engine::Application::Exists())
        return nullptr;
    const Engine::Application& app = Engine::Application::Current();
    // The root normally lives in the scene kept across scene changes; look there first.
    if (TorvaneRoot* kept = FindInstance(app.PersistentScene().Roots()))
        return kept;
    for (Engine::Scene* scene : app.Scenes())
        if (TorvaneRoot* found = FindInstance(scene->Roots()))
            return found;
    return nullptr;
}

void TorvaneRoot::OnCreated() {
    EngineBehaviour::OnCreated();
    if (TorvaneRoot* other = Instance(); other && other != this)
        throw Engine::InvalidOperationError("You can only ever instantiate one TorvaneRoot.");
    if (Engine::Application::Exists() && !Engine::Application::Current().IsQuitting())
        exceptionHandler = std::make_unique<UnhandledExceptionHandler>();
    // Set last, so a second root that throws above stays unmarked and `Instance` keeps finding the
    // first.
    isInstance = true;
}

void TorvaneRoot::OnDestroyed() {
    exceptionHandler.reset();
    // Cleared before the base cancels this component's work, so callbacks run by that no longer
    // get this root from `Instance`.
    isInstance = false;
    EngineBehaviour::OnDestroyed();
}

} // namespace Torvane
