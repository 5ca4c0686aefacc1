#pragma once

#include "idle/initialiser/IdleTemplateInitialiser.h"

namespace Game {

class GameExperimentManager;
class IdleGameManager;

/// The game's initialiser: the idle template's start with the game's experiment manager in the
/// template's place for it and the game's own idle manager.
class GameIdleTemplateInitialiser : public Template::IdleTemplateInitialiser {
    VANTREL_TYPE(GameIdleTemplateInitialiser, Template::IdleTemplateInitialiser)
public:
    using ExperimentMode = Template::ExperimentMode;

    [[nodiscard]] IdleGameManager* GetIdleGameManager() const;
    [[nodiscard]] GameExperimentManager* GetGameExperimentManager() const {
        return gameExperimentManager.Get();
    }

protected:
    void AcquireGameExperimentManager() override;
    void CreateGameExperimentVariables() override;
    Template::IdleTemplateGameManager& AcquireGameManager() override;

private:
    Engine::Ref<GameExperimentManager> gameExperimentManager;
};

} // namespace Game
