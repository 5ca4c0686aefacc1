#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/Codecs.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Game {

/// The game's experiment modes; under `BuildingConstruction` areas and hangars are built over time.
enum class ExperimentMode { BuildingConstruction = 0 };

/// Loads the environment scene that an experiment names, or the default one, and keeps its roots.
class EnvironmentLoader : public Engine::Component {
    VANTREL_TYPE(EnvironmentLoader, Engine::Component)
public:
    struct EnvironmentSceneTest {
        ExperimentMode experiment = ExperimentMode::BuildingConstruction;
        std::string gameScene;
        static void Describe(Engine::RecordBuilder<EnvironmentSceneTest>& record) {
            record.Field("experiment", &EnvironmentSceneTest::experiment)
                .Field("gameScene", &EnvironmentSceneTest::gameScene);
        }
    };

    /// Loads over the next frames, then makes the scene active.
    Engine::Routine LoadScene(std::optional<ExperimentMode> mode);
    /// The scene the mode asks for: the first entry listing it, else the default.
    [[nodiscard]] std::string SceneFor(std::optional<ExperimentMode> mode) const;
    [[nodiscard]] const std::vector<Engine::Ref<Engine::SceneObject>>& GetRootObjects() const {
        return rootObjects;
    }

private:
    static void Describe(Engine::TypeBuilder<EnvironmentLoader>& type);

    std::string defaultScene;
    std::vector<EnvironmentSceneTest> scenes;
    std::vector<Engine::Ref<Engine::SceneObject>> rootObjects;
};

} // namespace Game
