/*
 * Picks a scene name for the experiment mode, loads that scene over several frames, then makes it
 * active and keeps its roots for GetRootObjects.
 */
#include "game/world/manager/EnvironmentLoader.h"

#include "engine/app/Application.h"
#include "engine/content/Resources.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Game::EnvironmentLoader)
VANTREL_ENUM(Game::ExperimentMode, BuildingConstruction)

namespace Game {

void EnvironmentLoader::Describe(Engine::TypeBuilder<EnvironmentLoader>& type) {
    type.Field("defaultScene", &EnvironmentLoader::defaultScene).Field("scenes", &EnvironmentLoader::scenes);
}

std::string EnvironmentLoader::SceneFor(std::optional<ExperimentMode> mode) const {
    if (mode)
        for (const EnvironmentSceneTest& each : scenes)
            if (each.experiment == *mode)
                return each.gameScene;
    // Reached without a mode, and also when no entry lists the mode.
    return defaultScene;
}

Engine::Routine EnvironmentLoader::LoadScene(std::optional<ExperimentMode> mode) {
    const std::string name = SceneFor(mode);
    const std::shared_ptr<Engine::LoadRequest> request = App().GetResources().LoadSceneAsync(name);
    // At least one frame passes here, even if the request is done at once.
    co_await Engine::EndOfFrame();
    while (!request->IsDone())
        co_await Engine::EndOfFrame();
    Engine::Scene* scene = request->GetScene();
    // Without a scene, the active scene and the roots of an earlier load stay as they were.
    if (!scene)
        co_return;
    App().SetActiveScene(*scene);
    rootObjects.assign(scene->Roots().begin(), scene->Roots().end());
}

} // namespace Game
